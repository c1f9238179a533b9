#include "tools/harness/game/lesson_sight.h"

#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/shade.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "features/sdchara/sd_chara_view.h"
#include "master/tables/chara_tables.h"
#include "tools/harness/game/screens.h"
#include "tools/harness/player/sight.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/info_bands.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {
namespace {

// Less than this, in canvas units, is rounding, or two edges that touch.
constexpr float Slack = 1;

bool IsShown(const StagedGraphic& item) {
    return !dynamic_cast<const HitArea*>(item.graphic) && item.toScreen.Determinant() != 0 &&
           item.graphic->Alpha() * item.inherited.tint.a > 0 && !item.VisibleBounds().IsEmpty();
}

// Whether it hides what lies beneath: not a faint veil, nor a rim with nothing inside.
bool Hides(const StagedGraphic& item) {
    constexpr float Faint = 0.5f;
    if (!IsShown(item) || item.graphic->Alpha() * item.inherited.tint.a < Faint) return false;
    const auto* shape = dynamic_cast<const Shape*>(item.graphic);
    return !shape || std::max(shape->Style().fill.top.a, shape->Style().fill.bottom.a) >= Faint;
}

const Text* ReadableText(const StagedGraphic& item) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    return text && !text->GetText().empty() && !text->Style().icon && Hides(item) ? text : nullptr;
}

std::vector<Rect> GlyphsOnScreen(const StagedGraphic& item, const Text& text) {
    std::vector<Rect> glyphs;
    for (const Rect& box : text.Laid().CharacterBoxes(text.GetNode().LocalRect())) {
        Rect glyph = item.toScreen.Bounds(box);
        if (item.inherited.clip) glyph = glyph.Intersection(*item.inherited.clip);
        if (!glyph.IsEmpty()) glyphs.push_back(glyph);
    }
    return glyphs;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > Slack && both.Height() > Slack;
}

bool IsCutByTheEdge(const Rect& bounds) {
    const Rect inside = bounds.Intersection(CanvasRect);
    if (inside.IsEmpty()) return false;
    return inside.Width() < bounds.Width() - Slack || inside.Height() < bounds.Height() - Slack;
}

bool CoversTheWindow(const Rect& bounds) {
    return bounds.min.x <= CanvasRect.min.x + Slack && bounds.min.y <= CanvasRect.min.y + Slack &&
           bounds.max.x >= CanvasRect.max.x - Slack && bounds.max.y >= CanvasRect.max.y - Slack;
}

// A convex outline on the screen, and whether it overlaps a box by more than the slack: no axis of either parts them.
using Outline = std::vector<Vec2>;

bool Overlaps(const Outline& outline, const Rect& box) {
    const Outline corners{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    std::vector<Vec2> axes{{1, 0}, {0, 1}};
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        if (glm::length(edge) > 0) axes.push_back(glm::normalize(Vec2(-edge.y, edge.x)));
    }
    const auto extent = [](const Outline& points, Vec2 axis) {
        float low = INFINITY, high = -INFINITY;
        for (const Vec2 point : points) {
            low = std::min(low, glm::dot(point, axis));
            high = std::max(high, glm::dot(point, axis));
        }
        return std::pair(low, high);
    };
    return std::ranges::all_of(axes, [&](Vec2 axis) {
        const auto [lowA, highA] = extent(outline, axis);
        const auto [lowB, highB] = extent(corners, axis);
        return std::min(highA, highB) - std::max(lowA, lowB) > Slack;
    });
}

// The guide of the scene, while she is there.
const Node* Guide() {
    const Node* guide = Scenes::FindNode("TutorialChara");
    return guide && guide->IsActiveInHierarchy() ? guide : nullptr;
}

// Her speech window and portrait, while they can be seen.
const Node* SpeakingGroup(const Node& guide) {
    const Node* area = guide.FindDescendant("TapArea");
    if (!area || !area->IsActiveInHierarchy()) return nullptr;
    const auto* opacity = area->Find<OpacityGroup>();
    return opacity && opacity->Alpha() <= 0 ? nullptr : area;
}

const Node* ShownArrow(const Node& guide) {
    const Node* icon = guide.FindDescendant("SupportIcon");
    return icon && icon->IsActiveInHierarchy() ? icon : nullptr;
}

// The arrow's picture as drawn, at the front of its swing: its shaft and its head, each a convex outline, with the
// rims of their strokes. In the picture's own units, 96 by 80, from its upper left.
std::vector<Outline> ArrowOnScreen(const Node& icon) {
    const Node& turn = *icon.FindDescendant("Turn");
    const Rect rect = turn.FindDescendant("Arrow")->LocalRect();
    const Affine toScreen = LocalToScreen(turn);
    // The sway moves the picture along the arrow; at its front its right edge is the tip.
    const float front = View::TutorialCharaView::ArrowReach - rect.Width();
    const auto at = [&](float x, float y) {
        return toScreen * Vec2(front + x * rect.Width() / 96, rect.Height() / 2 - y * rect.Height() / 80);
    };
    return {{at(3, 19), at(48, 19), at(48, 61), at(3, 61)}, {at(48, 3), at(95, 40), at(48, 77)}};
}

Vec2 ArrowTipOnScreen(const Node& icon) {
    return LocalToScreen(*icon.FindDescendant("Turn")) * Vec2(View::TutorialCharaView::ArrowReach, 0);
}

struct Figure {
    std::string name;
    Rect bounds;
    const Node* node;
};

// The canvas that a node is drawn on: its ancestor just below the scene's root.
const Node& CanvasOf(const Node& node) {
    const Node* canvas = &node;
    while (canvas->Parent() && canvas->Parent()->Parent()) canvas = canvas->Parent();
    return *canvas;
}

// The members shown on the screen, each with the box of its drawn parts.
std::vector<Figure> Figures(const std::vector<StagedGraphic>& staged) {
    std::vector<Figure> figures;
    Scenes::FindNode([&](Node& node) {
        const auto* figure = node.Find<View::SdChara::SdCharaView>();
        if (!figure || !node.IsActiveInHierarchy() || figure->IsHide() || figure->CharaId() == 0) return false;
        std::optional<Rect> whole;
        for (const StagedGraphic& item : staged)
            if (item.graphic->GetNode().IsWithin(node) && IsShown(item))
                whole = whole ? whole->Union(item.VisibleBounds()) : item.VisibleBounds();
        if (whole) figures.push_back({Domain::Tables().MasterChara()->Find(figure->CharaId())->Name, *whole, &node});
        return false;
    });
    return figures;
}

std::string Words(const std::vector<StagedGraphic>& staged, const Node& group) {
    std::string words;
    for (const StagedGraphic& item : staged)
        if (const Text* text = ReadableText(item); text && item.graphic->GetNode().IsWithin(group))
            words += text->PlainText();
    return words;
}

bool IsShownShade(const StagedGraphic& item) { return IsShown(item) && item.graphic->GetNode().Find<Shade>(); }

// The last shade that a screen lays behind a pop-up or a menu, a dialog's scrim or a menu's backdrop: what lies
// beneath it is dimmed or hidden, as the test of every screen has it.
std::optional<size_t> TopShade(const std::vector<StagedGraphic>& staged) {
    std::optional<size_t> shade;
    for (size_t i = 0; i < staged.size(); ++i)
        if (IsShownShade(staged[i])) shade = i;
    return shade;
}

// Whether a tap that reaches `hit` at this point works: a control of its own size that takes presses, something to be
// held and carried, or a row of a list, not the bare list between or beside its rows; or a member standing there.
bool WorksAt(Node* hit, Vec2 point, const std::vector<Figure>& figures) {
    const auto isSmall = [](const Node& node) {
        return !CoversTheWindow(LocalToScreen(node).Bounds(node.LocalRect()));
    };
    if (Node* control = PointerRouter::PressTarget(hit); control && isSmall(*control)) {
        const auto* widget = control->Find<Control>();
        if (!widget || widget->IsInteractable()) return true;
    }
    if (const Node* held = PointerRouter::DragTarget(hit);
        held && isSmall(*held) && !(held == hit && held->Find<ScrollView>()))
        return true;
    return std::ranges::any_of(figures, [&](const Figure& figure) { return figure.bounds.Contains(point); });
}

// A note that has opened over the control the arrow stands on, such as what a new rank brings, which the lesson leaves
// open while she speaks of it: its scrim takes the tap now, but the note is the game's dialog, the close button that
// each of them has works, and beneath the scrim the control works. A dialog whose close is hidden or locked, whatever
// else it offers, and a menu's backdrop, block the way.
std::optional<NoteOverTheArrow> NoteThatGivesWay(const std::vector<StagedGraphic>& beneath, Node* hit, Vec2 point,
                                                 const std::vector<Figure>& figures) {
    if (!hit || !hit->Find<Shade>() || !hit->Parent() || !hit->Parent()->Find<View::PopUpWindow>()) return std::nullopt;
    Node* close = hit->Parent()->FindDescendant("ButtonClose");
    const auto* button = close ? close->Find<Button>() : nullptr;
    if (!button || !close->IsActiveInHierarchy() || !button->IsInteractable()) return std::nullopt;
    const auto scrim =
        std::ranges::find_if(beneath, [&](const StagedGraphic& item) { return &item.graphic->GetNode() == hit; });
    const std::vector<StagedGraphic> under(beneath.begin(), scrim);
    Node* there = Stage::HitTest(under, point);
    if (!WorksAt(there, point, figures)) return std::nullopt;
    Node* control = PointerRouter::PressTarget(there);
    if (!control) control = PointerRouter::DragTarget(there);
    return NoteOverTheArrow{.note = hit->Parent(), .close = close, .control = control ? control : there};
}

void LookAtTheArrow(const Node& icon, const std::vector<StagedGraphic>& beneath, bool isSpeaking,
                    const std::vector<Figure>& figures, std::vector<std::string>& faults,
                    std::vector<NoteOverTheArrow>* notes) {
    const std::vector<Outline> arrow = ArrowOnScreen(icon);
    const Vec2 tip = ArrowTipOnScreen(icon);
    if (!CanvasRect.Contains(tip)) {
        faults.push_back(
            fmt::format("the guide's arrow points out of the window, its tip at {:.0f},{:.0f}", tip.x, tip.y));
    } else if (std::ranges::any_of(arrow, [](const Outline& part) {
                   return std::ranges::any_of(part, [](Vec2 point) { return !CanvasRect.Contains(point); });
               })) {
        faults.push_back("the guide's arrow is cut by the window's edge");
    }
    // A text that a panel drawn after it already hides, or a shade drawn after it lies over, is not hers to cover.
    const auto isHiddenBeneath = [&](size_t index) {
        const Rect bounds = beneath[index].VisibleBounds();
        return std::any_of(
            beneath.begin() + static_cast<std::ptrdiff_t>(index) + 1, beneath.end(), [&](const StagedGraphic& over) {
                if (IsShownShade(over)) return Overlap(over.VisibleBounds(), bounds);
                return Hides(over) && !ReadableText(over) && over.VisibleBounds().Union(bounds) == over.VisibleBounds();
            });
    };
    for (size_t index = 0; index < beneath.size(); ++index) {
        const StagedGraphic& item = beneath[index];
        const Text* text = ReadableText(item);
        if (!text || isHiddenBeneath(index)) continue;
        const bool covers = std::ranges::any_of(GlyphsOnScreen(item, *text), [&](const Rect& glyph) {
            return std::ranges::any_of(arrow, [&](const Outline& part) { return Overlaps(part, glyph); });
        });
        if (covers)
            faults.push_back(fmt::format("{} \"{}\" is covered by the guide's arrow", item.graphic->GetNode().Path(),
                                         text->PlainText()));
    }
    // While she speaks, the control she points at may wait for her to step aside.
    if (isSpeaking || !CanvasRect.Contains(tip)) return;
    Node* hit = Stage::HitTest(beneath, tip);
    if (WorksAt(hit, tip, figures)) return;
    if (const auto note = NoteThatGivesWay(beneath, hit, tip, figures)) {
        if (notes) notes->push_back(*note);
        return;
    }
    faults.push_back(
        fmt::format("the guide's arrow points at nothing that a tap there works: its tip at {:.0f},{:.0f} "
                    "reaches {}",
                    tip.x, tip.y, hit ? hit->Path() : "nothing"));
}

// The words of a dialog that has opened beneath her, which her window or portrait hides.
void LookBeneathHerWords(const std::vector<StagedGraphic>& staged, const std::vector<StagedGraphic>& beneath,
                         const Node& group, std::vector<std::string>& faults) {
    const std::optional<size_t> scrim = TopShade(beneath);
    if (!scrim || beneath[*scrim].graphic->GetNode().Name() != "Scrim") return;
    std::vector<Rect> hers;
    for (const StagedGraphic& item : staged) {
        const Node& node = item.graphic->GetNode();
        if (&node != &group && node.IsWithin(group) && Hides(item)) hers.push_back(item.VisibleBounds());
    }
    for (size_t i = *scrim + 1; i < beneath.size(); ++i) {
        const Text* text = ReadableText(beneath[i]);
        if (!text) continue;
        const bool isHidden = std::ranges::any_of(GlyphsOnScreen(beneath[i], *text), [&](const Rect& glyph) {
            return std::ranges::any_of(hers, [&](const Rect& part) { return Overlap(glyph, part); });
        });
        if (isHidden)
            faults.push_back(fmt::format("{} \"{}\" of the dialog is under the guide's words", text->GetNode().Path(),
                                         text->PlainText()));
    }
}

// A band that goes by itself lies over the screen for its while and is gone, whatever the coach does meanwhile: what
// it covers as it counts down to its close is no cover of the screen beneath. A band that waits for a tap is no such
// passing thing, and one that has stood past its while is a cover like any other.
std::vector<std::string> WithoutWhatPassingBandsCover(std::vector<std::string> faults, const PassingBands* bands) {
    if (!bands) return faults;
    std::vector<std::string> covers;
    Scenes::FindNode([&](Node& node) {
        const auto* band = node.Find<View::BandInfoBar>();
        if (band && band->IsShowBand() && node.IsActiveInHierarchy() && bands->IsWithinItsWhile(node))
            covers.push_back(" is covered by " + node.Path() + "/");
        return false;
    });
    std::erase_if(faults, [&](const std::string& fault) {
        return std::ranges::any_of(covers,
                                   [&](const std::string& cover) { return fault.find(cover) != std::string::npos; });
    });
    return faults;
}

// The control that the tip of the guide's arrow lies on in the window, if any.
const Node* ControlUnderTheArrow(const Node& guide, const Node& icon) {
    const Vec2 tip = ArrowTipOnScreen(icon);
    if (!CanvasRect.Contains(tip)) return nullptr;
    std::vector<StagedGraphic> beneath = Stage::Collect();
    std::erase_if(beneath, [&](const StagedGraphic& item) { return item.graphic->GetNode().IsWithin(guide); });
    return PointerRouter::PressTarget(Stage::HitTest(beneath, tip));
}

Vec2 PlaceOnScreen(const Node& node) { return LocalToScreen(node) * Vec2(0); }

// What the finger or the wheel takes hold of where the pointer is now: the view that a drag begun there moves, or the
// list or map under it that the wheel turns.
const Node* ViewUnderThePointer(bool isWheel) {
    Node* hit = Stage::HitTest(Stage::Collect(), Input::Position());
    if (!isWheel) return PointerRouter::DragTarget(hit);
    const auto* list = hit ? hit->FindInParents<ScrollView>() : nullptr;
    return list ? &list->GetNode() : nullptr;
}

}  // namespace

bool IsTheArrowOutOfTheWindow(const std::string& fault) {
    return fault.starts_with("the guide's arrow points out of the window") ||
           fault == "the guide's arrow is cut by the window's edge";
}

std::vector<std::string> TextsOffTheirPlates() {
    const std::vector<StagedGraphic> staged = Stage::Collect();
    std::map<const Node*, Rect> plates;
    for (const StagedGraphic& item : staged)
        if (dynamic_cast<const Shape*>(item.graphic) && Hides(item))
            plates.try_emplace(&item.graphic->GetNode(), item.toScreen.Bounds(item.graphic->GetNode().LocalRect()));
    std::vector<std::string> faults;
    for (const StagedGraphic& item : staged) {
        const Text* text = ReadableText(item);
        if (!text) continue;
        const Node* plate = text->GetNode().Parent();
        while (plate && !plates.contains(plate)) plate = plate->Parent();
        if (!plate) continue;
        const Rect& bounds = plates.at(plate);
        const bool isOff = std::ranges::any_of(GlyphsOnScreen(item, *text), [&](const Rect& glyph) {
            return glyph.Intersection(bounds).Width() < glyph.Width() - Slack;
        });
        if (isOff)
            faults.push_back(
                fmt::format("{} \"{}\" runs out of {}", text->GetNode().Path(), text->PlainText(), plate->Path()));
    }
    return faults;
}

void PassingBands::operator()() {
    std::vector<Standing> standing;
    Scenes::FindNode([&](Node& node) {
        const auto* band = node.Find<View::BandInfoBar>();
        if (!band || !band->IsShowBand() || !node.IsActiveInHierarchy()) return false;
        const auto known =
            std::ranges::find_if(_standing, [&](const Standing& each) { return each.band.Get() == &node; });
        standing.push_back({&node, known == _standing.end() ? 1 : known->frames + 1});
        return false;
    });
    _standing = std::move(standing);
}

bool PassingBands::IsWithinItsWhile(const Node& band) const {
    // Its count, then its fade, which takes five frames.
    constexpr int While = View::BandInfoBar::AnimationCountMax + 5;
    const auto known = std::ranges::find_if(_standing, [&](const Standing& each) { return each.band.Get() == &band; });
    return known != _standing.end() && known->frames <= While;
}

std::vector<std::string> LessonFaults(Game& game, const PassingBands* bands, std::vector<NoteOverTheArrow>* notes) {
    std::vector<std::string> faults = Faults(game);
    const Node* guide = Guide();
    // Her overlay dims the screen while she speaks, a veil that the player looks through, not a cover. Her arrow is
    // looked at below by its drawn shape: the box of its slanted picture is mostly clear.
    const std::string arrowsBox = guide ? " is covered by " + guide->Path() + "/SupportIcon/" : "";
    std::erase_if(faults, [&](const std::string& fault) {
        return fault.ends_with("TutorialChara/TapArea") || (guide && fault.find(arrowsBox) != std::string::npos);
    });
    const auto add = [&](std::string fault) {
        if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
    };
    for (std::string fault : TextsOffTheirPlates()) add(std::move(fault));
    if (!guide) return WithoutWhatPassingBandsCover(std::move(faults), bands);
    const std::vector<StagedGraphic> staged = Stage::Collect();
    std::vector<StagedGraphic> beneath;
    std::ranges::copy_if(staged, std::back_inserter(beneath),
                         [&](const StagedGraphic& item) { return !item.graphic->GetNode().IsWithin(*guide); });

    const Node* group = SpeakingGroup(*guide);
    std::string words;
    if (group) {
        // What her dimming would hide from the test of every screen.
        for (std::string clash : Sight(beneath).Clashes()) add(std::move(clash));
        std::vector<std::string> found;
        LookBeneathHerWords(staged, beneath, *group, found);
        words = Words(staged, *group);
        for (std::string fault : found) add(std::move(fault));
    }
    const std::vector<Figure> figures = Figures(staged);
    const Node* arrow = ShownArrow(*guide);
    if (arrow) {
        std::vector<std::string> found;
        LookAtTheArrow(*arrow, beneath, group != nullptr, figures, found, notes);
        for (std::string fault : found) add(std::move(fault));
    }
    // The members she names, and the one she points at: in sight, whole. Her arrow points at a member when its tip
    // lies on him and on no panel drawn over the ground there.
    const auto isPointedAt = [&](const Figure& figure) {
        if (!arrow) return false;
        const Vec2 tip = ArrowTipOnScreen(*arrow);
        if (!figure.bounds.Contains(tip)) return false;
        const auto over = std::ranges::find_if(beneath | std::views::reverse, [&](const StagedGraphic& item) {
            return Hides(item) && item.VisibleBounds().Contains(tip);
        });
        return over == (beneath | std::views::reverse).end() ||
               &CanvasOf(over->graphic->GetNode()) == &CanvasOf(*figure.node);
    };
    for (const Figure& figure : figures) {
        const bool isNamed = !words.empty() && words.find(figure.name) != std::string::npos;
        const bool isAimedAt = isPointedAt(figure);
        if (!isNamed && !isAimedAt) continue;
        for (std::string hidden : HiddenFiguresNamedIn(figure.name)) add(std::move(hidden));
        if (IsCutByTheEdge(figure.bounds))
            add(fmt::format("{}, {}, is cut by the window's edge", figure.name,
                            isAimedAt ? "at whom the arrow points" : "whom the guide names"));
    }
    return WithoutWhatPassingBandsCover(std::move(faults), bands);
}

bool IsInALesson() {
    if (!Game::IsUncovered() || !Domain::GlobalData::Instance()) return false;
    const auto tutorial = Domain::Store().UserTutorial();
    return tutorial && tutorial->Progress() != TutorialProgress::End && Scenes::ActiveName() != SceneName::Title;
}

void LessonLooks::operator()(Game& game) {
    _bands();
    _rest.Look(game);
    FollowTheCoachsHold();
    if (Input::WentDown() || Input::IsDown() || Input::Wheel() != 0) Keep();
    FollowTheNotes();
    if (!_rest.IsAtRest()) {
        _hasLooked = false;
        _wait.reset();
        _found.clear();
        _notesFound.clear();
        return;
    }
    if (_hasLooked || !IsInALesson()) return;
    _hasLooked = true;
    SeeTheNotesClosed();
    const int step = Domain::Store().UserTutorial()->Progress();
    const std::string scene(Scenes::ActiveName());
    const int look = ++_looksAtStep[step];
    if (!_pictures.empty()) game.Screenshot(_pictures / fmt::format("lesson-{}-{}.png", step, look));
    _wait = fmt::format("{} {}", step, scene);
    std::vector<NoteOverTheArrow> notes;
    std::vector<std::string> faults = LessonFaults(game, &_bands, &notes);
    LetWhatTheCoachCarriedOutBe(faults);
    NoteWhereTheArrowPoints();
    for (std::string& fault : faults) _found.push_back({step, look, scene, std::move(fault)});
    for (NoteOverTheArrow& note : notes) {
        std::string fault = fmt::format(
            "{} over the control at the guide's arrow, {}, did not give way to it when {} "
            "was pressed",
            note.note->Path(), note.control->Path(), note.close->Path());
        _notesFound.push_back({.over = std::move(note), .fault = {step, look, scene, std::move(fault)}});
    }
}

void LessonLooks::NoteWhereTheArrowPoints() {
    const Node* guide = Guide();
    const Node* icon = guide ? ShownArrow(*guide) : nullptr;
    if (!icon || !IsInALesson()) return _pointing.reset();
    const int step = Domain::Store().UserTutorial()->Progress();
    const Vec2 tip = ArrowTipOnScreen(*icon);
    if (!CanvasRect.Contains(tip)) {
        // Out of the window, it is still the one noted while it stands as far from that control as it did then.
        const Node* control = _pointing ? _pointing->control.Get() : nullptr;
        const bool isFollowing = control && _pointing->step == step && control->IsActiveInHierarchy() &&
                                 glm::distance(tip - PlaceOnScreen(*control), _pointing->tipFromControl) <= Slack;
        if (!isFollowing) _pointing.reset();
        return;
    }
    const Node* control = ControlUnderTheArrow(*guide, *icon);
    if (!control) return _pointing.reset();
    if (_pointing && _pointing->control.Get() == control && _pointing->step == step &&
        glm::distance(tip - PlaceOnScreen(*control), _pointing->tipFromControl) <= Slack)
        return;
    const Vec2 place = PlaceOnScreen(*control);
    _pointing = Pointing{.step = step, .control = control, .tipFromControl = tip - place, .lastPlace = place};
}

void LessonLooks::TakeHold(bool isWheel) {
    if (!_pointing || !_pointing->control) return;
    const Node* view = ViewUnderThePointer(isWheel);
    _pointing->isCarrying = view && _pointing->control->IsWithin(*view);
}

void LessonLooks::FollowTheCoachsHold() {
    // His finger takes hold once it has come down; the wheel in the frame in which it turns. What it turns may have
    // moved in that frame already: its place is weighed against the frame before.
    if (Input::WentDown()) {
        NoteWhereTheArrowPoints();
        TakeHold(false);
    } else if (Input::Wheel() != 0 && !Input::IsDown()) {
        TakeHold(true);
        // Where the wheel stands for a pinch, the two fingers come down in this frame and move in the next few.
        if (_pointing) _pointing->wheelFrames = 5;
    }
    if (!_pointing) return;
    const Node* control = _pointing->control.Get();
    if (!control) return _pointing.reset();
    const Vec2 place = PlaceOnScreen(*control);
    const bool hasMoved = glm::distance(place, _pointing->lastPlace) > 0;
    // Let go, the view may glide on or spring back: his carrying goes on while it moves without a pause. What moves
    // it after a still frame, or after a tap that moved nothing, is not his doing.
    const bool isHeld = Input::IsDown() || Input::WentUp() || _pointing->wheelFrames > 0;
    if (!isHeld && !(hasMoved && _pointing->hasMovedBefore)) _pointing->isCarrying = false;
    if (_pointing->isCarrying && hasMoved) _pointing->carriedTo = place;
    _pointing->lastPlace = place;
    _pointing->hasMovedBefore = hasMoved;
    _pointing->wheelFrames = std::max(0, _pointing->wheelFrames - 1);
}

void LessonLooks::LetWhatTheCoachCarriedOutBe(std::vector<std::string>& faults) const {
    if (!_pointing || !_pointing->carriedTo || _pointing->step != Domain::Store().UserTutorial()->Progress()) return;
    const Node* guide = Guide();
    const Node* icon = guide ? ShownArrow(*guide) : nullptr;
    const Node* control = _pointing->control.Get();
    if (!icon || !control || !control->IsActiveInHierarchy()) return;
    // The control stands where his carrying left it, and the arrow with it, as far from it as when it was noted.
    const Vec2 place = PlaceOnScreen(*control);
    const bool isCarried = glm::distance(place, *_pointing->carriedTo) <= Slack &&
                           glm::distance(ArrowTipOnScreen(*icon) - place, _pointing->tipFromControl) <= Slack;
    if (isCarried) std::erase_if(faults, IsTheArrowOutOfTheWindow);
}

void LessonLooks::FollowTheNotes() {
    if (!Input::WentDown() || _notes.empty()) return;
    Node* pressed = PointerRouter::PressTarget(Stage::HitTest(Stage::Collect(), Input::Position()));
    for (NoteToClose& note : _notes)
        if (pressed && note.over.close.Get() == pressed) note.isPressed = true;
}

void LessonLooks::SeeTheNotesClosed() {
    std::erase_if(_notes, [&](const NoteToClose& note) {
        const Node* shown = note.over.note.Get();
        const bool isClosed = !shown || !shown->IsActiveInHierarchy();
        if (!note.isPressed) return isClosed;
        const Node* guide = Guide();
        const Node* icon = guide ? ShownArrow(*guide) : nullptr;
        const Node* control = note.over.control.Get();
        const bool isGivenBack = isClosed && control && icon && ControlUnderTheArrow(*guide, *icon) == control;
        if (!isGivenBack) Add(note.fault);
        return true;
    });
}

void LessonLooks::Keep() {
    if (!_wait) return;
    _waits.push_back(*std::exchange(_wait, std::nullopt));
    for (Fault& fault : std::exchange(_found, {})) Add(std::move(fault));
    for (NoteToClose& note : std::exchange(_notesFound, {})) {
        const bool isKnown = std::ranges::any_of(_notes, [&](const NoteToClose& each) {
            return each.over.note == note.over.note && each.over.close == note.over.close;
        });
        if (!isKnown) _notes.push_back(std::move(note));
    }
}

void LessonLooks::Add(Fault fault) {
    const bool isKnown = std::ranges::any_of(
        _faults, [&](const Fault& each) { return each.step == fault.step && each.text == fault.text; });
    if (!isKnown) _faults.push_back(std::move(fault));
}

std::vector<LessonLooks::Fault> LessonLooks::Faults() const {
    std::vector<Fault> faults = _faults;
    for (const Fault& fault : _found)
        if (std::ranges::none_of(faults,
                                 [&](const Fault& each) { return each.step == fault.step && each.text == fault.text; }))
            faults.push_back(fault);
    return faults;
}

}  // namespace Orvane::Testing
