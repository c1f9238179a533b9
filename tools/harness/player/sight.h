// One look at the screen: what can be read there, and where things can be touched. Good until the next step.
#pragma once

#include <map>

#include "engine/widgets/stage.h"
#include "tools/harness/player/player.h"

namespace Orvane {
class Control;
}

namespace Orvane::Testing {

class Sight {
public:
    struct Pressable {
        Node* node;
        Vec2 position;
    };

    // The screen as it is drawn now, or some of it: what a part of the screen would be without the rest.
    Sight() = default;
    explicit Sight(std::vector<StagedGraphic> staged) : _staged(std::move(staged)) {}

    std::vector<std::string> Texts() const;
    std::optional<Vec2> Locate(const Target& target) const;
    std::vector<Pressable> Pressables() const;
    // The control that a tap at this point would reach, greyed or not; null where it reaches none.
    Node* PressTargetAt(Vec2 point) const;
    // What a finger can take hold of and drag, such as a figure to lead or a list to scroll, and where.
    std::vector<Pressable> Draggables() const;
    // Text that overflows its box or lacks a glyph, a button off the screen, a control smaller than a fingertip.
    std::vector<std::string> Blemishes() const;
    // What a layout got wrong: anything drawn over a text but its own control's parts, where it is seen (a frame by
    // its rim, a picture within the shape that its stencil cuts), and a badge over a number even of its own control, a
    // text or a control that the window's edge cuts, a text too narrow for more than a character a line, a last line
    // that holds only the end of a word which the line before had room for, and a number that nothing holds (a price
    // tag without its price, a balance that a change leaves below zero). What a shade lies over, behind a pop-up or a
    // menu, is left out where it lies.
    std::vector<std::string> Clashes() const;

    // The least width and height, in canvas units, of what a finger can press.
    static constexpr float SmallestTouch = 44;

private:
    std::map<const Node*, Rect> TouchAreas() const;
    std::optional<Vec2> LocateNode(const Node& node) const;
    std::optional<Vec2> LocateName(const std::string& path) const;
    std::optional<Vec2> LocateText(const std::string& wanted, bool isExact) const;

    std::vector<StagedGraphic> _staged = Stage::Collect();
};

}  // namespace Orvane::Testing
