/*
 * Builds the nodes of position editing: the board with its eleven slots and the bench on the left,
 * the member list on the right, and the object that follows a drag. The Build methods create the
 * widgets and keep references to those that the views change later. DropFieldPosition::Create
 * makes one place, for slots and bench alike. Field ids come from the order in which the places
 * are made, so the slots must be added before the bench seats.
 */
#include "domain/chara/costume.h"
#include "features/teamedit/model/local_team_edit.h"
#include "features/teamedit/position/chara_status_view.h"
#include "features/teamedit/position/drop_field_position.h"
#include "features/teamedit/position/position_edit_view.h"
#include "features/teamedit/tactics_board.h"
#include "kit/kit.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"

namespace Orvane::View::TeamEdit {
namespace {

using Domain::TeamEdit::LocalTeamEdit;

// The board is shrunk to leave room for the list.
constexpr float BoardScale = 0.8f, BoardWidth = TacticsBoard::MembersSize.x * BoardScale, Margin = 16;
// The skill lines start at 86, 108 and 130, below the icon, which ends at 6 + 76 = 82. The waza
// part starts at 152.
constexpr float LinesTop = 86, LineHeight = 22;
constexpr kit::TextLook LineLook = kit::Small.Sized(14);

void BuildLineTag(Node& entry, float top, std::string text, Color color) {
    kit::Chip(entry, "Tag", std::move(text), color).Box(8, top + 1, 56, LineHeight - 2)->SetFontSize(LineLook.size);
}

}  // namespace

Built<DropFieldPosition> DropFieldPosition::Create(Node& parent, std::string name, int fieldId,
                                                   Ref<PositionEditView> view) {
    const Magnet magnet = BuildMagnet(parent, std::move(name));
    const auto place = magnet.disc.With<DropFieldPosition>();
    place->_fieldId = fieldId;
    place->_positionEditView = std::move(view);
    place->_iconImage = magnet.picture;
    place->_putImage = kit::Icon(magnet.disc, "Put", "add", 40, kit::Sky);
    return place;
}

void CharaStatusView::Build(Node& root, Ref<PositionEditView> view) {
    _positionEditView = std::move(view);
    root.SetSize({0, 198});
    kit::MakeCard(root);
    BuildIcon(root);
    _nameText = kit::Label(root, "Name", kit::Strong).Box(96, 6, 120, 28);
    _costumeNameText = kit::Label(root, "Costume", kit::Caption).FillTop(28, {220, 6, 10, 0}).RightAligned();
    // Initialize writes the values by the same index, so StatusLooks must run shoot, dribble,
    // pass, defense and have no more than four entries. Cells are 98 wide and 102 apart, at 96,
    // 198, 300 and 402, which leaves gaps of 4.
    for (int i = 0; const StatusLook& look : StatusLooks) {
        const auto cell = kit::Well(root, "Status").Box(96 + 102 * static_cast<float>(i), 36, 98, 44);
        kit::Label(cell, "Label", LineLook.Bold().In(look.color), look.name).FillTop(20, {0, 1}).Centered();
        _statusTexts.at(i++) = kit::Label(cell, "Value", kit::Strong.Sized(18)).FillBottom(26).Centered();
    }
    BuildLines(root);
}

void CharaStatusView::BuildIcon(Node& root) {
    const auto icon = kit::Thumbnail(root, "ImageCharaIcon").Box(8, 6, 80, 76);
    icon.With<HitArea>();
    _iconImage = icon;
    const auto band = [&](Node& parent, std::string text, Color color) {
        const auto box = kit::Box(parent, "Band", color, {0, 12}).FillBottom(20).PassThrough();
        kit::Label(box, "Text", LineLook.Bold().In(kit::White), std::move(text)).Fill().Centered();
        return box;
    };
    _moveText = band(icon, "ドラッグ", kit::Coral);
    // SetCharaDragActive shows either this panel or _moveText. The band inside is the panel's
    // child and needs no reference of its own.
    _charaUsePanel = kit::Box(icon, "InUse", kit::Night.WithAlpha(0.4f), 12).Fill().PassThrough();
    band(*_charaUsePanel, "編成中", kit::Navy);
}

void CharaStatusView::BuildLines(Node& root) {
    float top = LinesTop;
    // Taken by reference, since the widgets are stored into the lines and the address tells the
    // last one, the bench's, from the others.
    for (SkillLine& line : _skillLines) {
        const bool isBench = &line == &_skillLines.back();
        BuildLineTag(root, top, isBench ? "ベンチ" : "スキル", isBench ? kit::Amber : kit::Grass);
        line.name = kit::Label(root, "Skill", LineLook.Bold()).Box(70, top, 148, LineHeight);
        line.description = kit::Label(root, "Effect", LineLook.In(kit::Slate)).FillTop(LineHeight, {220, top, 2, 0});
        line.specialView = CornerBadge<SkillSpecialView>(line.name->GetNode()).Scaled(0.7f);
        top += LineHeight;
    }
    BuildLineTag(root, top + 8, "必殺技", kit::Sky);
    // From 152 to 2 above the bottom of 198 there are 44, room for two lines of 22. The level text
    // and the gauge lie in the same area, as SetCharacterWaza shows either them or the
    // description.
    _costumeDescriptionText = kit::Label(root, "Waza", LineLook.In(kit::Slate)).Fill({70, top, 4, 2});
    const std::string unlock = fmt::format("衣装Lv.{}で解放", Domain::Costume::USE_WAZA_LV);
    _wazaLvText = kit::Label(root, "WazaLv", LineLook.Bold(), unlock).Box(70, top + 8, 148, LineHeight);
    _costumeSlider = kit::Gauge(root, "WazaBar").FillTop(12, {220, top + 13, 12, 0});
}

void PositionEditView::Build(Node& root, Ref<Scene::TeamEditScene> scene) {
    _teamEditScene = std::move(scene);
    BuildBoard(root);
    BuildList(root);
    BuildDraggingObject(root);
}

void PositionEditView::BuildBoard(Node& root) {
    const auto frame = root.AddChild("Team").FillLeft(BoardWidth, {Margin, 0, 0, 0});
    BoardHeading(frame, "ポジション");
    _board = frame->Create<TacticsBoard>("Board", TacticsBoard::Kind::Members)
                 .Dock(Anchor::Top, TacticsBoard::MembersSize, {0, 48})
                 .Scaled(BoardScale);
    const auto addPlace = [this](Node& parent, std::string name) -> Node& {
        // Counted before the place is added, so the first gets 1. AddPieces must therefore make
        // the slots in ascending order, and the bench goes on from 12.
        const int fieldId = static_cast<int>(_dropFieldArray.size()) + 1;
        return _dropFieldArray.emplace_back(DropFieldPosition::Create(parent, std::move(name), fieldId, *this))
            ->GetNode();
    };
    _board->AddPieces(
        [&](Node& parent, int slot) -> Node& { return addPlace(parent, fmt::format("ImageTeamMainField{}", slot)); });

    // 48 is the board's top offset in its Dock above. MembersSize is unscaled, so the scale is
    // applied here to find the board's lower edge.
    const float benchTop = 48 + TacticsBoard::MembersSize.y * BoardScale;
    const auto bench = kit::Box(frame, "Bench", kit::Dusk, {0, 14}).Fill({0, benchTop, 0, 0});
    kit::Label(bench, "Caption", kit::Small.Bold().In(kit::White), "ベンチ").FillLeft(72).Centered();
    const auto seats = kit::Row(bench, "Seats", 0).Fill({72, 0, 0, 0});
    // addPlace lengthens the array, which ends the loop: after eleven slots, seats 1 to 3 get ids
    // 12 to 14. The bench isn't part of the scaled board, so its places are scaled on their own.
    for (int seat = 1; std::ssize(_dropFieldArray) < LocalTeamEdit::FieldCount; ++seat)
        addPlace(seats.GetNode().AddChild("Seat").Size(64, 64), fmt::format("ImageTeamBench{}", seat))
            .SetLocalScale(BoardScale);
    kit::PrimaryButton(bench, "ButtonDecide", "決定")
        .Dock(Anchor::Right, {152, 56}, {Margin, 0})
        .OnClick({this, &PositionEditView::OnDecide});
}

void PositionEditView::BuildList(Node& root) {
    const auto panel = kit::Panel(root, "Members").Fill({BoardWidth + Margin + 8, 0, Margin, 0});
    const auto heading = BoardHeading(panel, "部員");
    const auto sortButton = [&](std::string name, float width, float right, void (PositionEditView::*onClick)()) {
        return kit::SecondaryButton(heading, std::move(name), "")
            .Dock(Anchor::Right, {width, 44}, {right, 0})
            .OnClick({this, onClick});
    };
    // The offsets count from the right: the order button covers 8 to 120 and the type button
    // begins at 128, which leaves a gap of 8.
    _sortTypeText = kit::LabelOf(*sortButton("ButtonSortType", 160, 128, &PositionEditView::OnSortConditions));
    _sortOrderText = kit::LabelOf(*sortButton("ButtonSortOrder", 112, 8, &PositionEditView::OnSortOrder));
    _charaList = kit::ScrollList(panel, "List", Vertical, 4).Fill({8, 52, 4, 6});
}

void PositionEditView::BuildDraggingObject(Node& root) {
    constexpr float HeadSize = 22;
    const auto layer = kit::Group(root, "Dragging").Hidden();
    // The layer follows the pointer during a drag. If it blocked the pointer, the places below
    // would get no Enter or Drop.
    layer.With<OpacityGroup>()->SetBlocksPointer(false);
    _draggingObject = layer;
    _draggingIconImage = BuildMagnet(layer, "Magnet").picture;

    // Unturned, it points to the right. Its head stops short of the magnet.
    const auto arrow = layer->AddChild("Arrow").Size(0, HeadSize).Pivot(Anchor::Left);
    arrow->SetSiblingIndex(0);
    // The shaft ends 42 from the right and the head spans 44 to 22 from it, so they overlap by 2
    // and show no gap. Insets of 8 leave the shaft 22 - 16 = 6 thick.
    kit::Box(arrow, "Shaft", kit::Sun).Fill({0, 8, 2 * HeadSize - 2, 8});
    arrow->AddChild("Head")
        .FillRight(HeadSize, {0, 0, HeadSize, 0})
        .With<Polygon>(std::vector<Vec2>{{0, 0}, {1, 0.5f}, {0, 1}}, kit::Sun);
    _draggingArrowRect = arrow;
}

}  // namespace Orvane::View::TeamEdit
