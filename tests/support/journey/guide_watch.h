// What the lessons' guide shows the player, for the journeys that follow her: her words, frame by frame, and where
// her arrow points.
#pragma once

#include "tests/support/journey/journey.h"

namespace Orvane::Testing {

// Records each message the guide shows, once it has stood on screen for a whole frame: what the player can have read.
class GuideWatch {
public:
    explicit GuideWatch(Journey& game);
    ~GuideWatch();

    // In the order shown, each once for as long as it stands.
    const std::vector<std::string>& Shown() const { return _shown; }

private:
    void Look();

    Journey& _game;
    std::vector<std::string> _shown;
};

// Where the tip of the guide's arrow is, at the front of its swing, while she shows it.
std::optional<Vec2> ArrowTip();
// The way it points on the screen while she shows it, in degrees anticlockwise from the right, in (-180, 180].
std::optional<float> ArrowDegrees();

// The guide's arrow is shown and its tip lies on the control, within its box. Or, for a step that places the arrow
// by an offset from the control's place in world units, it stands there and its tip short of the box by less than
// half the arrow's length.
void ExpectArrowTipOn(const Node& control, const std::string& what, std::optional<Vec2> offset = std::nullopt);

// The control of that name in the active scene, found by its path of names below the scene, as "@A/B" finds it.
const Node& Named(const std::string& path);

// A step that waits for a control: the guide's arrow comes to it, its tip on the control, turned that way if one is
// given, and the control is pressed.
void PressWhereTheArrowPoints(Journey& game, const std::string& path, std::optional<Vec2> offset = std::nullopt,
                              std::optional<float> degrees = std::nullopt);

// Two taps on the guide, the second right after the first, as a quick finger gives them.
void DoubleTapTheGuide(Journey& game);

}  // namespace Orvane::Testing
