/*
 * Keeps the time played as one growing total and derives the round, the position and the end from
 * it. Advance compares the state before and after a step to find the events in between.
 */
#include "engine/animation/playhead.h"

namespace Orvane {

Playhead::Playhead(Shared<const AnimationClip> clip, float from, float to, int count)
    : _clip(std::move(clip)), _from(from), _length(std::max(to - from, Time::Delta)), _count(count) {}

float Playhead::Rounds() const {
    // Sums of frame times miss whole numbers slightly; snapping lets 1.999999 rounds count as 2,
    // so the end is not a frame late.
    const double rounds = _elapsed / _length, whole = std::round(rounds);
    return static_cast<float>(std::abs(rounds - whole) < 1e-5 ? whole : rounds);
}

float Playhead::Position() const { return HasEnded() ? _length : (Rounds() - std::floor(Rounds())) * _length; }

void Playhead::Seek(float rounds) {
    _elapsed = static_cast<double>(rounds) * _length;
    _isFresh = rounds == 0;
}

std::vector<AnimationEvent> Playhead::Advance(float seconds) {
    constexpr float BeforeStart = -1e-3f;
    const bool hadEnded = HasEnded();
    const float round = std::floor(Rounds());
    const float after = std::exchange(_isFresh, false) ? BeforeStart : Position();
    _elapsed += std::max(seconds, 0.0f);
    if (hadEnded) return {};

    const auto within = [&](float from, float to) { return _clip->EventsWithin(_from + from, _from + to); };
    // An ended play stays in its last round: with a count of 2, Rounds gives 2 but this gives 1,
    // so no new round seems to begin.
    const float roundNow = HasEnded() ? static_cast<float>(_count - 1) : std::floor(Rounds());
    if (roundNow == round) return within(after, Position());
    std::vector<AnimationEvent> events = within(after, _length);
    std::ranges::move(within(BeforeStart, Position()), std::back_inserter(events));
    return events;
}

}  // namespace Orvane
