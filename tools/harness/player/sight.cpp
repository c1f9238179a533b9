#include "tools/harness/player/sight.h"

#include "base/strings.h"
#include "engine/animation/particles.h"
#include "engine/core/scenes.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/shade.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"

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

// Less than this, in canvas units, is rounding, or two edges that touch.
constexpr float Slack = 1;

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > Slack && both.Height() > Slack;
}

// Whether what a graphic draws reaches over a box by more than the slack. A turned graphic draws within its own turned
// rectangle, not within the whole upright box around it: no axis of either may part them.
bool Covers(const StagedGraphic& item, const Rect& box) {
    if (!Overlap(item.VisibleBounds(), box)) return false;
    const Affine& to = item.toScreen;
    if (to.x.y == 0 && to.y.x == 0) return true;
    const Rect rect = item.graphic->GetNode().LocalRect();
    const std::array<Vec2, 4> turned{to * rect.min, to * Vec2(rect.max.x, rect.min.y), to * rect.max,
                                     to * Vec2(rect.min.x, rect.max.y)};
    const std::array<Vec2, 4> upright{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    const auto extent = [](const std::array<Vec2, 4>& points, Vec2 axis) {
        float low = INFINITY, high = -INFINITY;
        for (const Vec2 point : points) {
            low = std::min(low, glm::dot(point, axis));
            high = std::max(high, glm::dot(point, axis));
        }
        return std::pair(low, high);
    };
    for (const Vec2 axis : {Vec2(1, 0), Vec2(0, 1), glm::normalize(to.x), glm::normalize(to.y)}) {
        const auto [lowA, highA] = extent(turned, axis);
        const auto [lowB, highB] = extent(upright, axis);
        if (std::min(highA, highB) - std::max(lowA, lowB) <= Slack) return false;
    }
    return true;
}

// Partly on the screen and partly off it. What is wholly off is not shown at all, such as a panel slid away.
bool IsCutByTheEdge(const Rect& bounds) {
    const Rect inside = bounds.Intersection(CanvasRect);
    if (inside.IsEmpty()) return false;
    return inside.Width() < bounds.Width() - Slack || inside.Height() < bounds.Height() - Slack;
}

bool CoversTheWindow(const Rect& bounds) {
    return bounds.min.x <= CanvasRect.min.x + Slack && bounds.min.y <= CanvasRect.min.y + Slack &&
           bounds.max.x >= CanvasRect.max.x - Slack && bounds.max.y >= CanvasRect.max.y - Slack;
}

// Where a shade lies, one that a screen lays behind a pop-up or a menu, and its place in the drawing order.
struct ShadedArea {
    size_t index;
    Rect bounds;
};

std::vector<ShadedArea> Shades(const std::vector<StagedGraphic>& staged) {
    std::vector<ShadedArea> shades;
    for (size_t i = 0; i < staged.size(); ++i) {
        const StagedGraphic& item = staged[i];
        const Rect bounds = item.VisibleBounds();
        if (item.graphic->GetNode().Find<Shade>() && item.graphic->Alpha() * item.inherited.tint.a > 0 &&
            !bounds.IsEmpty())
            shades.push_back({i, bounds});
    }
    return shades;
}

// Whether a shade drawn after the graphic at this place in the order lies over this part of the screen: what it dims,
// however faintly, or hides is not looked at.
bool IsShaded(const std::vector<ShadedArea>& shades, size_t index, const Rect& area) {
    return std::ranges::any_of(
        shades, [&](const ShadedArea& shade) { return shade.index > index && Overlap(shade.bounds, area); });
}

// Whether it puts anything on the screen that hides what lies beneath: a rim with nothing inside hides nothing
// within it, nor does a faint veil.
bool Hides(const StagedGraphic& item) {
    constexpr float Faint = 0.5f;
    if (dynamic_cast<const HitArea*>(item.graphic) || item.toScreen.Determinant() == 0) return false;
    if (item.graphic->Alpha() * item.inherited.tint.a < Faint || item.VisibleBounds().IsEmpty()) return false;
    const auto* shape = dynamic_cast<const Shape*>(item.graphic);
    return !shape || std::max(shape->Style().fill.top.a, shape->Style().fill.bottom.a) >= Faint;
}

// Where on the screen it hides what lies beneath: all of it, or of a frame clear within, its rim alone.
std::vector<Rect> HidingParts(const StagedGraphic& item) {
    const Rect bounds = item.VisibleBounds();
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    const Rect opening = image ? image->Opening() : Rect{};
    if (opening.IsEmpty()) return {bounds};
    const Rect inner = item.toScreen.Bounds(opening);
    std::vector<Rect> rim{{bounds.min, {bounds.max.x, inner.min.y}},
                          {{bounds.min.x, inner.max.y}, bounds.max},
                          {{bounds.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                          {{inner.max.x, inner.min.y}, {bounds.max.x, inner.max.y}}};
    for (Rect& side : rim) side = side.Intersection(bounds);
    std::erase_if(rim, [](const Rect& side) { return side.IsEmpty(); });
    return rim;
}

// The part of a convex polygon that lies within a rectangle.
std::vector<Vec2> Within(std::vector<Vec2> polygon, const Rect& rect) {
    struct Side {
        int axis;
        float limit;
        bool isInsideBelow;
    };
    for (const auto& [axis, limit, isInsideBelow] : {Side{0, rect.min.x, false}, Side{0, rect.max.x, true},
                                                     Side{1, rect.min.y, false}, Side{1, rect.max.y, true}}) {
        const auto isInside = [&](Vec2 point) { return isInsideBelow ? point[axis] <= limit : point[axis] >= limit; };
        std::vector<Vec2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            if (isInside(from)) kept.push_back(from);
            if (isInside(from) != isInside(to))
                kept.push_back(from + (to - from) * (limit - from[axis]) / (to[axis] - from[axis]));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

float AreaOf(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// The shape on the screen to which a stencil cuts what is drawn within it, such as a manga's panel.
std::vector<Vec2> ShapeOnScreen(const Stencil& stencil) {
    const Node& node = stencil.GetNode();
    const Affine toScreen = LocalToScreen(node);
    std::vector<Vec2> corners;
    for (const Vec2 share : stencil.Points()) corners.push_back(toScreen * node.LocalRect().At(share));
    return corners;
}

// Whether a part of what is drawn hides this much of a glyph, as far as the stencil, if any, lets it be seen.
bool CoversGlyph(const Rect& glyph, const Rect& part, const std::optional<std::vector<Vec2>>& shape) {
    return Overlap(glyph, part) && (!shape || AreaOf(Within(*shape, glyph.Intersection(part))) > Slack * Slack);
}

// The boxes of its characters on the screen, as far as a clip leaves them.
std::vector<Rect> GlyphsOnScreen(const StagedGraphic& item, const Text& text) {
    std::vector<Rect> glyphs;
    for (const Rect& box : text.Laid().CharacterBoxes(text.GetNode().LocalRect())) {
        Rect glyph = item.toScreen.Bounds(box);
        if (item.inherited.clip) glyph = glyph.Intersection(*item.inherited.clip);
        if (!glyph.IsEmpty()) glyphs.push_back(glyph);
    }
    return glyphs;
}

// What a change leaves, after an arrow, below zero: "60 → -440". A difference ("-800") or a step ("-10") is signed
// by nature.
bool ShowsANegativeResult(const std::string& text) {
    const std::u32string characters = Utf8::Decode(text);
    const auto isDigit = [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); };
    const auto isMinus = [](char32_t c) { return c == U'-' || c == U'−' || c == U'－'; };
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        const bool isArrow = characters[i] == U'→' || (characters[i] == U'>' && i > 0 && characters[i - 1] == U'-');
        if (!isArrow) continue;
        size_t next = i + 1;
        while (next < characters.size() && (characters[next] == U' ' || characters[next] == U'\u3000')) ++next;
        if (next + 1 < characters.size() && isMinus(characters[next]) && isDigit(characters[next + 1])) return true;
    }
    return false;
}

// A box too narrow for its text.
bool IsOneCharacterALine(const TextLayout& laid) {
    if (laid.LineCount() < 3) return false;
    for (int line = 0; line < laid.LineCount(); ++line)
        if (Utf8::Decode(laid.LineText(line)).size() > 1) return false;
    return true;
}

// Whether each line ends the text or at a line feed of its own, rather than where the box wrapped it.
std::vector<bool> EndsAParagraph(const std::u32string& plain, const TextLayout& laid) {
    std::vector<bool> ends;
    size_t at = 0;
    for (int line = 0; line < laid.LineCount(); ++line) {
        const std::u32string text = Utf8::Decode(laid.LineText(line));
        while (at < plain.size() && plain.compare(at, text.size(), text) != 0) ++at;
        at += text.size();
        while (at < plain.size() && plain[at] == U' ') ++at;
        ends.push_back(at >= plain.size() || plain[at] == U'\n');
        if (at < plain.size() && plain[at] == U'\n') ++at;
    }
    return ends;
}

// A lone short last line: the end of a word, broken off the line before although that line has room for it, as when a
// text broken by a count of characters is shown in a box wider than the count: "…差し入 / れ。". The breaking of the
// box itself never does so: it breaks inside a word only when the word is longer than the line. Gives the break, as
// "入 / れ。".
std::optional<std::string> LoneEndOfAWord(const Text& text) {
    const TextStyle& style = text.Style();
    const TextLayout& laid = text.Laid();
    // With tags, a line's characters may differ in size from the text's, and a measure of them would guess.
    if (style.vertical || style.icon || laid.LineCount() < 2 || text.GetText() != text.PlainText()) return {};
    TextStyle single = style;
    single.size = laid.FontSize();
    single.minSize = 0;
    single.wrap = false;
    const float room = text.GetNode().LocalRect().Width() + Slack;
    const std::vector<bool> paragraphEnds = EndsAParagraph(Utf8::Decode(text.PlainText()), laid);
    for (int line = 0; line + 1 < laid.LineCount(); ++line) {
        const std::u32string before = Utf8::Decode(laid.LineText(line)), after = Utf8::Decode(laid.LineText(line + 1));
        if (before.empty() || after.empty()) continue;
        // A run of kana is one word to the line breaker, but a writer's own line end often parts its phrases:
        // "差し入れを / してみましょ". Only a run of kanji, katakana or letters, or one and the kana that it takes, is
        // looked at.
        const bool afterKana = before.back() >= U'\u3041' && before.back() <= U'\u309F';
        const std::vector<LineBreak> breaks = FindLineBreaks(before + after);
        if (afterKana || breaks[before.size() - 1] == LineBreak::BetweenWords) continue;
        // The rest of the word, up to where a line may end between words.
        size_t rest = 1;
        while (rest < after.size() && breaks[before.size() + rest - 1] != LineBreak::BetweenWords) ++rest;
        // Only the last line of a paragraph, when it holds nothing but the word's end and that is short, and the line
        // before is a long one: a label set in lines of a word or two each ("一 / 年 / 生", "フレンド / 2/10") is
        // meant so.
        constexpr size_t Short = 2, Long = 6;
        if (rest < after.size() || rest > Short || before.size() < Long ||
            !paragraphEnds[static_cast<size_t>(line + 1)])
            continue;
        const std::u32string word = after.substr(0, rest);
        if (TextLayout(Utf8::Encode(before + word), single).Size().x <= room)
            return fmt::format("{} / {}", Utf8::Encode(before.substr(before.size() - 1)), Utf8::Encode(word));
    }
    return {};
}

bool HoldsADigit(const std::string& text) {
    return std::ranges::any_of(Utf8::Decode(text),
                               [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); });
}

// A mark with words of its own, such as "NEW" or "LEVEL UP!": a text, or a shape that holds one.
bool IsBadge(const StagedGraphic& item) {
    if (const auto* text = dynamic_cast<const Text*>(item.graphic)) return !text->Style().icon;
    if (!dynamic_cast<const Shape*>(item.graphic)) return false;
    const auto hasWords = [](const Node& node) {
        const auto* label = node.Find<Text>();
        return node.IsActiveSelf() && label && !label->Style().icon && !label->GetText().empty();
    };
    return hasWords(item.graphic->GetNode()) || std::ranges::any_of(item.graphic->GetNode().Children(), hasWords);
}

bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\n'; });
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

Node* Sight::PressTargetAt(Vec2 point) const { return PointerRouter::PressTarget(Stage::HitTest(_staged, point)); }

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

std::vector<std::string> Sight::Clashes() const {
    std::vector<std::string> clashes;
    // Only where a shade lies over it: the rest of the screen is in plain sight, whatever is drawn after it.
    const std::vector<ShadedArea> shades = Shades(_staged);
    struct Shown {
        size_t index;
        const Text* text;
        std::vector<Rect> glyphs;
    };
    std::vector<Shown> texts;
    for (size_t i = 0; i < _staged.size(); ++i) {
        const Text* text = ReadableText(_staged[i]);
        if (!text || !Hides(_staged[i])) continue;
        std::vector<Rect> glyphs = GlyphsOnScreen(_staged[i], *text);
        std::erase_if(glyphs, [&](const Rect& glyph) { return IsShaded(shades, i, glyph); });
        if (!glyphs.empty()) texts.push_back({i, text, std::move(glyphs)});
    }

    // Anything drawn over a text and hiding it: a control, a panel, another text that is not a copy of it, the rim of a
    // frame, a picture as far as its stencil shows it. What is beneath it, such as its own panel, does not count, nor
    // do a control's own parts, such as the badge or the cover over its label, nor what a frame holds clear within its
    // rim.
    for (const auto& [index, text, glyphs] : texts) {
        Node& node = text->GetNode();
        Node* const owner = PointerRouter::PressTarget(&node);
        for (size_t j = index + 1; j < _staged.size(); ++j) {
            const StagedGraphic& item = _staged[j];
            Node& over = item.graphic->GetNode();
            Node* const control = PointerRouter::PressTarget(&over);
            const auto* overText = dynamic_cast<const Text*>(item.graphic);
            const bool isText = overText && ReadableText(item);
            // A sparkle that passes is an effect, not a layout. A control's own badge may lie on its face, but not
            // over a number that it shows.
            const bool isOwnPart = control && control == owner && !(HoldsADigit(text->PlainText()) && IsBadge(item));
            if (isOwnPart || node.IsWithin(over) || !Hides(item) || dynamic_cast<const ParticleEmitter*>(item.graphic))
                continue;
            if (isText && overText->PlainText() == text->PlainText()) continue;
            const std::vector<Rect> parts = isText ? GlyphsOnScreen(item, *overText) : HidingParts(item);
            const auto shape =
                item.inherited.stencil ? std::optional(ShapeOnScreen(*item.inherited.stencil)) : std::nullopt;
            const bool covers = std::ranges::any_of(glyphs, [&](const Rect& glyph) {
                // A turned picture draws within its own turned rectangle, not the whole upright box around it.
                if (!isText && !Covers(item, glyph)) return false;
                return std::ranges::any_of(parts, [&](const Rect& part) { return CoversGlyph(glyph, part, shape); });
            });
            if (covers) {
                clashes.push_back(fmt::format("{} \"{}\" is covered by {}", node.Path(), text->PlainText(),
                                              (isText || !control ? &over : control)->Path()));
                break;
            }
        }
        if (std::ranges::any_of(glyphs, IsCutByTheEdge))
            clashes.push_back(fmt::format("{} \"{}\" is cut by the window's edge", node.Path(), text->PlainText()));
        if (IsOneCharacterALine(text->Laid()) && !text->Style().vertical &&
            text->PlainText().find('\n') == std::string::npos)
            clashes.push_back(fmt::format("{} \"{}\" holds one character a line", node.Path(), text->PlainText()));
        if (const auto broken = LoneEndOfAWord(*text))
            clashes.push_back(
                fmt::format("{} \"{}\" ends on a word broken off, \"{}\", that the line before has room for",
                            node.Path(), text->PlainText(), *broken));
        if (ShowsANegativeResult(text->PlainText()))
            clashes.push_back(fmt::format("{} shows a negative result: {}", node.Path(), text->PlainText()));
    }

    // A control whose drawn parts the window's edge cuts. A panel that takes a tap anywhere, or a scrim that covers the
    // whole window, is not cut, though a picture on it may run off the edge.
    std::map<const Node*, Rect> controls;
    for (size_t i = 0; i < _staged.size(); ++i) {
        const StagedGraphic& item = _staged[i];
        const Node* control = PointerRouter::PressTarget(&item.graphic->GetNode());
        if (control && CoversTheWindow(LocalToScreen(*control).Bounds(control->LocalRect()))) continue;
        const Rect bounds =
            item.inherited.clip
                ? item.toScreen.Bounds(item.graphic->GetNode().LocalRect()).Intersection(*item.inherited.clip)
                : item.toScreen.Bounds(item.graphic->GetNode().LocalRect());
        if (!control || !Hides(item) || bounds.IsEmpty() || CoversTheWindow(bounds) || IsShaded(shades, i, bounds))
            continue;
        const auto [place, isNew] = controls.try_emplace(control, bounds);
        if (!isNew) place->second = place->second.Union(bounds);
    }
    for (const auto& [control, bounds] : controls)
        if (IsCutByTheEdge(bounds)) clashes.push_back(control->Path() + " is cut by the window's edge");

    // A tag that shows an icon, such as a currency's, beside an empty label: a price or a count that nothing gave.
    for (size_t i = 0; i < _staged.size(); ++i) {
        const StagedGraphic& item = _staged[i];
        const Node& tag = item.graphic->GetNode();
        if (!dynamic_cast<const Shape*>(item.graphic) || !Hides(item) || IsShaded(shades, i, item.VisibleBounds()))
            continue;
        // A list with nothing to choose from shows no choice; its arrow is no unit of a number.
        if (const auto* list = tag.Find<DropDown>(); list && list->Options().empty()) continue;
        bool hasIcon = false;
        std::vector<const Text*> labels;
        for (const Node& child : tag.Children()) {
            if (!child.IsActiveInHierarchy()) continue;
            if (const auto* label = child.Find<Text>()) {
                if (!label->Style().icon)
                    labels.push_back(label);
                else
                    hasIcon = hasIcon || !label->GetText().empty();
            } else if (const auto* picture = child.Find<Image>()) {
                hasIcon = hasIcon || (picture->GetSprite() && picture->Alpha() > 0);
            }
        }
        // A heading or a card has several labels; a tag has its icon and one.
        if (hasIcon && labels.size() == 1 && IsBlank(labels.front()->GetText()))
            clashes.push_back(tag.Path() + " shows an icon beside an empty label");
    }
    return clashes;
}

}  // namespace Orvane::Testing
