/*
 * Finds the guide in the active scene by the names of her nodes and reads off her words and her
 * arrow. GuideWatch does so every frame through a hook in the Journey and keeps the words in
 * order, while the free functions look at the moment of the call. PressWhereTheArrowPoints joins
 * them: it waits for a control, checks the arrow against it and taps it.
 */
#include "tests/support/journey/guide_watch.h"

#include "engine/core/scenes.h"
#include "engine/widgets/input.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "tools/harness/game/screens.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {
namespace {

const Node* Guide() { return Scenes::ActiveRoot().FindDescendant("TutorialChara"); }

// Her arrow, while she shows it.
const Node* ShownArrow() {
    const Node* guide = Guide();
    const Node* icon = guide ? guide->FindDescendant("SupportIcon") : nullptr;
    return icon && icon->IsActiveInHierarchy() ? icon : nullptr;
}

// Her words, while she can be seen.
std::optional<std::string> ShownWords() {
    const Node* guide = Guide();
    if (!guide || !guide->IsActiveInHierarchy()) return std::nullopt;
    const Node* area = guide->FindDescendant("TapArea");
    const auto* opacity = area ? area->Find<OpacityGroup>() : nullptr;
    // A faded-out area is still active, so its opacity is checked as well. An area without an
    // opacity group counts as visible.
    if (!area || !area->IsActiveInHierarchy() || (opacity && opacity->Alpha() <= 0)) return std::nullopt;
    const Node* window = area->FindDescendant("Window");
    const Node* text = window ? window->FindDescendant("Text") : nullptr;
    if (!text) return std::nullopt;
    return text->Get<Text>().GetText();
}

}  // namespace

GuideWatch::GuideWatch(Journey& game) : _game(game) {
    _game.EachFrame(this, [this] { Look(); });
}

// An empty function under the same key removes the hook, which holds `this`. The game must
// therefore outlive the watch.
GuideWatch::~GuideWatch() { _game.EachFrame(this, {}); }

void GuideWatch::Look() {
    const std::optional<std::string> words = ShownWords();
    // Words that stay up for many frames are noted once, but they are noted again if others came
    // between: A, A, B, A gives A, B, A.
    if (!words || words->empty() || (!_shown.empty() && _shown.back() == *words)) return;
    _shown.push_back(*words);
}

std::optional<Vec2> ArrowTip() {
    const Node* icon = ShownArrow();
    if (!icon) return std::nullopt;
    // The picture, 96 long, points along its turned node's x axis and sways along it, at most 4 back from the middle:
    // this is the front of its swing.
    constexpr float Reach = 48 - 4;
    return icon->FindDescendant("Turn")->ToWorld() * Vec2(Reach, 0);
}

std::optional<float> ArrowDegrees() {
    const Node* icon = ShownArrow();
    if (!icon) return std::nullopt;
    const Affine& turn = icon->FindDescendant("Turn")->ToWorld();
    // Subtracting the moved origin leaves only the direction, without the node's position. An
    // arrow along (0, 1) gives 90 degrees.
    const Vec2 way = turn * Vec2(1, 0) - turn * Vec2(0, 0);
    return glm::degrees(std::atan2(way.y, way.x));
}

void ExpectArrowTipOn(const Node& control, const std::string& what, std::optional<Vec2> offset) {
    SCOPED_TRACE(what);
    const std::optional<Vec2> tip = ArrowTip();
    ASSERT_TRUE(tip.has_value()) << "no arrow";
    const Rect box = control.WorldBounds();
    // With an offset, the icon itself must sit at that distance from the control, and the tip may
    // lie outside the box, though by less than half the arrow's length. The clamp gives the point
    // of the box nearest to the tip. Without an offset the tip must be inside.
    if (offset) {
        const Node& icon = *Guide()->FindDescendant("SupportIcon");
        const Vec2 place = Vec2(control.WorldPosition()) + *offset, at = Vec2(icon.WorldPosition());
        EXPECT_LT(glm::length(at - place), 0.05f) << "at " << at.x << "," << at.y;
        const Affine& turn = icon.FindDescendant("Turn")->ToWorld();
        // Measured through the node's transform, so that the scale counts: at twice the size, 48
        // becomes 96.
        const float halfLength = glm::length(turn * Vec2(48, 0) - turn * Vec2(0, 0));
        EXPECT_LT(glm::length(*tip - glm::clamp(*tip, box.min, box.max)), halfLength);
        return;
    }
    EXPECT_TRUE(box.Contains(*tip)) << "tip " << tip->x << "," << tip->y << " outside " << box.min.x << "," << box.min.y
                                    << " to " << box.max.x << "," << box.max.y;
}

const Node& Named(const std::string& path) {
    std::vector<std::string> names;
    // "a/b" gives a and b. Because of <=, an empty path still gives one empty name, so
    // names.back() is valid below.
    for (size_t from = 0; from <= path.size();) {
        const size_t to = std::min(path.find('/', from), path.size());
        names.push_back(path.substr(from, to - from));
        from = to + 1;
    }
    const Node* found = nullptr;
    Scenes::ActiveRoot().Visit([&](Node& node) {
        if (found || node.Name() != names.back() || !node.IsActiveInHierarchy()) return;
        // The names before the last are ancestors, in that order.
        const Node* ancestor = node.Parent();
        // Other nodes may lie between the named ones: "Window/Text" finds a Text at any depth
        // below a Window. Stepping to the parent after a match keeps one node from serving for two
        // names.
        for (auto name = names.rbegin() + 1; name != names.rend(); ++name) {
            while (ancestor && ancestor->Name() != *name) ancestor = ancestor->Parent();
            if (!ancestor) return;
            ancestor = ancestor->Parent();
        }
        found = &node;
    });
    if (!found) throw std::runtime_error("nothing shown is named " + path);
    return *found;
}

void PressWhereTheArrowPoints(Journey& game, const std::string& path, std::optional<Vec2> offset,
                              std::optional<float> degrees) {
    const std::string target = "@" + path;
    game.WaitFor(target);
    // It may still be on its way from where it pointed before. Without it the check fails, and the step goes on.
    for (int frames = 0; frames < 90 && !ArrowTip(); ++frames) game.RunFrames(1);
    // The arrow is measured only once things have stopped moving, and before the tap, which may
    // take it away.
    ComeToRest(game);
    ExpectArrowTipOn(Named(path), path, offset);
    // Without an arrow the comparison is with NAN, which fails the check instead of throwing.
    if (degrees) EXPECT_NEAR(ArrowDegrees().value_or(NAN), *degrees, 0.5f) << path;
    if (const char* folder = std::getenv("ORVANE_SHOTS")) {
        std::string name = "arrow-" + path;
        // A slash would be read as a folder, so "Window/Text" is saved as arrow-Window-Text.png.
        std::ranges::replace(name, '/', '-');
        game.Screenshot(std::filesystem::path(folder) / (name + ".png"));
    }
    game.Tap(target);
}

void DoubleTapTheGuide(Journey& game) {
    const Vec2 at = game.WaitFor("@TapArea");
    // Press and release each get a frame of their own, so the two taps take four frames at a place
    // looked up once.
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(at);
        game.RunFrames(1);
        Input::Release(at);
        game.RunFrames(1);
    }
}

}  // namespace Orvane::Testing
