/*
 * Plays, stops and hides the marks, which are picked by a type number counted from 1. A mark given
 * a loop count watches its animator and fades out by itself; otherwise it runs until stop. Both
 * ways end in the same fade, which finishes by hiding the mark.
 */
#include "ui/bust_up/adv_emotion_view.h"

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"

namespace Orvane::View::Adv {
namespace {

constexpr int FadeFrames = 5;

}  // namespace

void AdvEmotionInfo::setImage(Shared<Sprite> sheet) { _image->SetSprite(std::move(sheet)); }

void AdvEmotionInfo::play(Vec2 position, int loopNum) {
    _routine.Stop();
    _isEnd = false;
    // Compared with the last place given, not with the node's own, so a first (0, 0) leaves the
    // place set by the layout alone.
    if (std::exchange(_pos, position) != position) GetNode().SetAnchoredPosition(position);
    SetActive(true);
    _animator->Play(_animator->StateName());
    // The fade before this froze the animator at speed 0.
    _animator->SetSpeed(1);
    _group->SetAlpha(1);
    if (loopNum > 0) _routine = StartRoutine(waitEnd(loopNum));
}

void AdvEmotionInfo::stop() {
    // A second stop during the fade would start it over.
    if (_isEnd) return;
    _routine.Stop();
    _routine = StartRoutine(end());
}

void AdvEmotionInfo::Hide() {
    _isEnd = false;
    _group->SetAlpha(0);
    SetActive(false);
}

// Stops two frames short of the last loop's end, so that the mark does not fade in the pose of a new one.
Routine AdvEmotionInfo::waitEnd(int loopNum) {
    float time = 0, perFrame = 0;
    // With one loop at 60 frames a second, a frame is about 0.017 of it, so the wait ends once
    // time passes about 0.967.
    while (time + 2 * perFrame <= static_cast<float>(loopNum) && !_skip.IsSet()) {
        perFrame = _animator->NormalizedTime() - time;
        time += perFrame;
        co_await NextFrame();
    }
    co_await end();
}

Routine AdvEmotionInfo::end() {
    _isEnd = true;
    _animator->SetSpeed(0);
    for (int frame = 0; frame < FadeFrames; ++frame) {
        _group->SetAlpha(_group->Alpha() - 1.0f / FadeFrames);
        co_await _skip.Step();
    }
    Hide();
}

void AdvEmotionView::setImage(const Shared<Sprite>& sheet) {
    for (const auto& mark : _marks) mark->setImage(sheet);
}

void AdvEmotionView::scriptPlayEmotion(Vec2 position, int emotionType, int loopNum) {
    if (const auto mark = MarkOf(emotionType)) mark->play(position, loopNum);
}

void AdvEmotionView::scriptStopEmotion(int emotionType) {
    if (const auto mark = MarkOf(emotionType)) mark->stop();
}

void AdvEmotionView::StopAll() {
    for (const auto& mark : _marks) mark->Hide();
}

Ref<AdvEmotionInfo> AdvEmotionView::MarkOf(int emotionType) const {
    // Type 1 is the first mark; 0 or a type past the last gives null, which the callers skip.
    return emotionType >= 1 && emotionType <= std::ssize(_marks) ? _marks.at(emotionType - 1) : nullptr;
}

}  // namespace Orvane::View::Adv
