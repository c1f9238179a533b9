/*
 * Draws the pitch and sets a formation's pieces on it. Build fixes the kind and size, AddPieces
 * then has the owner make a piece for each slot and adds position tags and hidden skill marks, and
 * Arrange moves and relabels them for a formation. Arrange can be repeated, but it needs the
 * pieces to be there. Slots count from 1, while the vectors of pieces and tags are indexed from 0.
 */
#include "features/teamedit/tactics_board.h"

#include "kit/kit.h"
#include "ui/team/team_marks.h"

namespace Orvane::View::TeamEdit {
namespace {

constexpr float MagnetSize = 64, MagnetRim = 3;

void BuildPitch(Node& root, Vec2 size) {
    constexpr int StripeCount = 10;
    // The lines are measured in hundredths of the width.
    const float unit = size.x / 100;
    BuildTurf(root).Fill();
    // The inset of 1.6 units on both sides leaves 96.8, the length of the halfway line. On a board
    // 560 wide a unit is 5.6, so the inset is 8.96.
    const auto field = ChalkOutline(root, "Field").Fill(1.6f * unit);
    // Steps of two tint alternate tenths of the height: 0 to 0.1, 0.2 to 0.3, and so on up to 0.9.
    for (int stripe = 0; stripe < StripeCount; stripe += 2) {
        const float bottom = static_cast<float>(stripe) / StripeCount;
        kit::Box(field, "Stripe", kit::White.WithAlpha(0.07f)).Stretch({{0, bottom}, {1, bottom + 1.0f / StripeCount}});
    }
    ChalkOutline(field, "Halfway").Size(96.8f * unit, 2);
    // A corner radius of half the side turns the square into a circle.
    ChalkOutline(field, "Circle", 9 * unit).Size(18 * unit, 18 * unit);
    for (const Vec2 end : {Anchor::Top, Anchor::Bottom}) {
        ChalkOutline(field, "PenaltyArea").Dock(end, Vec2(48, 15) * unit);
        ChalkOutline(field, "GoalArea").Dock(end, Vec2(24, 6) * unit);
    }
}

// The mark lets touches through to the piece it surrounds, and stays hidden until Arrange finds a
// slot for it.
Built<Node> BuildSkillMark(Node& parent, Vec2 size, float radius) {
    const ShapeStyle ring{.fill = Colors::Clear, .radii = radius, .borderWidth = 4, .borderColor = kit::Sun};
    const auto mark = kit::Box(parent, "SkillMark", ring).Size(size.x, size.y).PassThrough();
    const ShapeStyle disc{.fill = kit::Coral, .radii = 11, .borderWidth = 2, .borderColor = kit::White};
    const auto badge = kit::Box(mark, "Badge", disc).Dock(Anchor::TopRight, {22, 22}, Vec2(radius / 3 - 13));
    kit::Icon(badge.PassThrough(), "Icon", "flash_on", 15, kit::White);
    return Place(mark).Hidden();
}

}  // namespace

void TacticsBoard::Build(Node& root, Kind kind) {
    _kind = kind;
    const Vec2 size = kind == Kind::Members ? MembersSize : DiagramSize;
    root.SetSize(size);
    BuildPitch(root, size);
}

void TacticsBoard::AddPieces(const std::function<Node&(Node&, int)>& make) {
    const bool isDiagram = _kind == Kind::Diagram;
    for (int slot = 1; slot <= Domain::TeamSlotCount; ++slot) {
        Node& piece = make(GetNode(), slot);
        // Slot 1 lands at index 0, which is why Arrange looks a slot up with slot - 1.
        _pieces.emplace_back(piece);
        const auto tag = kit::Picture(piece, "Position");
        _positionImages.push_back(isDiagram ? tag.Fill(2) : tag.Dock(Anchor::Bottom, {38, 22}, {0, -10}));
    }
    for (auto& mark : _skillPointObjects)
        mark = isDiagram ? BuildSkillMark(GetNode(), {54, 34}, 12)
                         : BuildSkillMark(GetNode(), Vec2(MagnetSize + 6), MagnetSize / 2 + 3);
}

void TacticsBoard::Arrange(const Domain::Formation& formation) {
    for (size_t index = 0; index < _pieces.size(); ++index) {
        const Vec2 place = formation.FormationPositionList().at(index);
        _pieces[index]->SetAnchoredPosition(_kind == Kind::Members ? formation.GetTeamIconPosition(place) : place);
        _positionImages[index]->SetSprite(PositionSprite(formation.PositionTypeList().at(index)));
    }
    for (size_t i = 0; const int slot : formation.MasterRecord()->SkillPositions) {
        Node& mark = *_skillPointObjects.at(i++);
        // A slot number outside the team's range, such as 0, hides its mark and skips the lookup,
        // where slot - 1 would be no valid index.
        mark.SetActive(1 <= slot && slot <= Domain::TeamSlotCount);
        if (!mark.IsActiveSelf()) continue;
        // As a child of the piece, the mark moves with it.
        mark.SetParent(*_pieces.at(slot - 1));
        mark.SetSiblingIndex(_positionImages.at(slot - 1)->GetNode().SiblingIndex() + (_kind == Kind::Diagram));
    }
}

Magnet BuildMagnet(Node& parent, std::string name) {
    const ShapeStyle style{.fill = kit::Ice,
                           .radii = MagnetSize / 2,
                           .borderWidth = MagnetRim,
                           .borderColor = kit::White,
                           .shadowDrop = 3,
                           .shadowBlur = 3,
                           .shadowColor = kit::Night.WithAlpha(0.45f)};
    const auto disc = kit::Box(parent, std::move(name), style).Size(MagnetSize, MagnetSize);
    const auto picture = kit::Picture(disc, "Icon").Fill(MagnetRim);
    // The picture is inset by the rim of 3, so it is 58 wide and needs a radius of 29 to stay
    // round.
    picture->SetCornerRadii(MagnetSize / 2 - MagnetRim);
    return {disc, picture};
}

Built<Text> BoardHeading(Node& parent, std::string text) {
    const auto bar = kit::Box(parent, "Heading", kit::Navy, {14, 0}).FillTop(48);
    // Pairs the label with the bar, so the caller gets the text to change along with the box
    // around it.
    return {*kit::Label(bar, "Text", kit::Strong.In(kit::White), std::move(text)).Fill({16, 0}), bar};
}

}  // namespace Orvane::View::TeamEdit
