#include "tools/harness/player/sight.h"

#include "base/strings.h"
#include "engine/core/scenes.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace Orvane::Testing {
namespace {

const Text* VisibleText(const StagedGraphic& item) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    if (!text || text->GetText().empty() || text->Alpha() * item.inherited.tint.a <= 0) return nullptr;
    return item.VisibleBounds().IsEmpty() ? nullptr : text;
}

const Text* ReadableText(const StagedGraphic& item) {
    const Text* text = VisibleText(item);
    return text && !text->Style().icon ? text : nullptr;
}

// The last name is the node's own; the others are those of some of its ancestors, in order.
bool MatchesPath(const Node& node, std::vector<std::string> names) {
    if (node.Name() != names.back()) return false;
    for (const Node* outer = &node; outer && !names.empty(); outer = outer->Parent())
        if (outer->Name() == names.back()) names.pop_back();
    return names.empty();
}

}  // namespace

std::vector<std::string> Sight::Texts() const {
    std::vector<std::string> texts;
    for (const StagedGraphic& item : _staged)
        if (const Text* text = ReadableText(item)) texts.push_back(text->PlainText());
    return texts;
}

std::optional<Vec2> Sight::Locate(const Target& target) const {
    if (target.position) return target.position;
    if (target.label.empty()) return target.node ? LocateNode(*target.node) : std::nullopt;
    if (target.label.starts_with('@')) return LocateName(target.label.substr(1));
    const auto exact = LocateText(target.label, true);
    // A covered text that is equal is the one meant: the tap must not stray to a longer one.
    return exact || std::ranges::count(Texts(), target.label) > 0 ? exact : LocateText(target.label, false);
}

// A node is reached where the tap hits it, something in it, or something that it lies on.
std::optional<Vec2> Sight::LocateNode(const Node& node) const {
    if (!node.IsActiveInHierarchy()) return std::nullopt;
    const Affine toScreen = LocalToScreen(node);
    const bool isPressable = PointerRouter::PressTarget(const_cast<Node*>(&node)) == &node;
    for (const float y : {0.5f, 0.85f, 0.15f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 point = toScreen * node.LocalRect().At({x, y});
            if (toScreen.Determinant() == 0 || !CanvasRect.Contains(point)) continue;
            Node* hit = Stage::HitTest(_staged, point);
            if (isPressable ? PointerRouter::PressTarget(hit) == &node
                            : !hit || hit->IsWithin(node) || node.IsWithin(*hit))
                return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Sight::LocateName(const std::string& path) const {
    const std::vector<std::string> names = Split(path, '/');
    std::optional<Vec2> point;
    Scenes::FindNode([&](Node& node) { return MatchesPath(node, names) && (point = LocateNode(node)); });
    return point;
}

std::optional<Vec2> Sight::LocateText(const std::string& wanted, bool isExact) const {
    std::optional<Vec2> onNoControl;
    for (auto item = _staged.begin(); item != _staged.end(); ++item) {
        const Text* text = ReadableText(*item);
        if (!text || (isExact ? text->PlainText() != wanted : text->PlainText().find(wanted) == std::string::npos))
            continue;
        const Vec2 point = item->VisibleBounds().Center();
        if (const Node* control = PointerRouter::PressTarget(&text->GetNode())) {
            if (PointerRouter::PressTarget(Stage::HitTest(_staged, point)) == control) return point;
        } else if (!onNoControl && !Stage::HitTest({item + 1, _staged.end()}, point)) {
            onNoControl = point;
        }
    }
    return onNoControl;
}

std::vector<Sight::Pressable> Sight::Pressables() const {
    std::vector<Pressable> pressables;
    std::set<const Node*> seen;
    for (const StagedGraphic& item : _staged) {
        Node* node = PointerRouter::PressTarget(&item.graphic->GetNode());
        if (!node || item.VisibleBounds().IsEmpty() || !seen.insert(node).second) continue;
        if (const auto* control = node->Find<Control>(); control && !control->IsInteractable()) continue;
        if (const auto point = LocateNode(*node)) pressables.push_back({node, *point});
    }
    return pressables;
}

std::vector<Sight::Pressable> Sight::Draggables() const {
    std::vector<Pressable> draggables;
    std::set<const Node*> seen;
    for (const StagedGraphic& item : _staged) {
        Node* node = PointerRouter::DragTarget(&item.graphic->GetNode());
        if (!node || item.VisibleBounds().IsEmpty() || !seen.insert(node).second) continue;
        if (const auto point = LocateNode(*node)) draggables.push_back({node, *point});
    }
    return draggables;
}

// Where a finger presses each control that it can reach now: the graphics that take the pointer for it, whole,
// however much of them a scrolled list has clipped away.
std::map<const Node*, Rect> Sight::TouchAreas() const {
    std::map<const Node*, Rect> areas;
    for (const StagedGraphic& item : _staged) {
        if (!item.graphic->BlocksPointer() || !item.inherited.blocksPointer || item.inherited.tint.a <= 0) continue;
        Node& node = item.graphic->GetNode();
        const Node* control = PointerRouter::PressTarget(&node);
        // A scroll bar shows where the list is; a finger scrolls the list itself.
        if (!control || control->Find<Scrollbar>()) continue;
        const Rect area = item.toScreen.Bounds(node.LocalRect());
        const auto [place, isNew] = areas.try_emplace(control, area);
        if (!isNew) place->second = place->second.Union(area);
    }
    std::erase_if(areas, [&](const std::pair<const Node* const, Rect>& entry) {
        const auto* control = entry.first->Find<Control>();
        return (control && !control->IsInteractable()) || !LocateNode(*entry.first);
    });
    return areas;
}

std::vector<std::string> Sight::Blemishes() const {
    std::vector<std::string> blemishes;
    for (const auto& [control, area] : TouchAreas())
        if (std::min(area.Width(), area.Height()) < SmallestTouch - 0.5f)
            blemishes.push_back(fmt::format("{} is too small to touch: {:.0f} by {:.0f}", control->Path(), area.Width(),
                                            area.Height()));
    for (const StagedGraphic& item : _staged) {
        const Node& node = item.graphic->GetNode();
        if (const Text* text = VisibleText(item)) {
            if (text->Laid().Overflows())
                blemishes.push_back(fmt::format("{} overflows: {}", node.Path(), text->GetText()));
            if (text->Laid().HasMissingGlyph())
                blemishes.push_back(fmt::format("{} lacks a glyph: {}", node.Path(), text->GetText()));
        }
        const bool isFreeButton = node.Find<Button>() && !item.inherited.clip && item.inherited.tint.a > 0;
        if (isFreeButton && !CanvasRect.Contains(item.toScreen * node.LocalRect().Center()))
            blemishes.push_back(node.Path() + " is off the screen");
    }
    return blemishes;
}

}  // namespace Orvane::Testing
