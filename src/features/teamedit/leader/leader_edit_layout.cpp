/*
 * Builds the leader mode: the board of member icons on the left, and on the right a panel with the
 * chosen leader's picture, name and the decide button. The icons go into _fieldIconArray as the
 * board makes its pieces, and the view later matches them to members by index.
 */
#include "features/teamedit/leader/leader_edit_view.h"
#include "features/teamedit/tactics_board.h"
#include "kit/kit.h"
#include "ui/team/team_marks.h"

namespace Orvane::View::TeamEdit {

Built<FiledIconView> FiledIconView::Create(Node& parent, std::string name) {
    const Magnet magnet = BuildMagnet(parent, std::move(name));
    const auto icon = magnet.disc.With<FiledIconView>();
    icon->_iconImage = magnet.picture;
    icon->_button = magnet.disc.With<Button>();
    // Spans the whole disc but is only 55% opaque, so a covered member can still be made out.
    icon->_disablePanel = kit::Pill(magnet.disc, "Disabled", kit::Night.WithAlpha(0.55f)).Fill();
    return icon;
}

void LeaderEditView::Build(Node& root, Ref<Scene::TeamEditScene> scene) {
    _teamEditScene = std::move(scene);
    const auto frame = root.AddChild("Team").FillLeft(TacticsBoard::MembersSize.x, {16, 0, 0, 0});
    BoardHeading(frame, "リーダーにする部員をタップ");
    _board = frame->Create<TacticsBoard>("Board", TacticsBoard::Kind::Members)
                 .Dock(Anchor::Bottom, TacticsBoard::MembersSize);
    _board->AddPieces([this](Node& parent, int slot) -> Node& {
        return _fieldIconArray.emplace_back(FiledIconView::Create(parent, fmt::format("Slot{}", slot)))->GetNode();
    });
    // The board is only its first parent; OnFieldChara moves it onto the leader's icon.
    _leaderPanel = LeaderMark(_board->GetNode()).At(-8, 8).Scaled(1.3f);

    const auto panel = kit::Panel(root, "Side").FillRight(416, {0, 0, 16, 0});
    const auto stage = kit::Box(panel, "Stage", ShapeStyle{.fill = {kit::Sky, kit::Ice}, .radii = {12, 0}});
    stage.FillTop(320, 16);
    _leaderImage = kit::Picture(stage, "Leader").Dock(Anchor::Bottom, {256, 320});
    // The top of 336 is the stage's 16 + 320, so the plate joins its lower edge.
    const auto plate = kit::Box(panel, "Plate", kit::Navy, {0, 12}).FillTop(48, {16, 336, 16, 0});
    kit::Icon(plate, "Star", "star", 28, kit::Sun).Box(16, 10, 28, 28);
    kit::Label(plate, "Caption", kit::Small.In(kit::Mist), "リーダー").Box(48, 0, 80, 48);
    _leaderNameText = kit::Label(plate, "Name", kit::Heading.In(kit::White)).Fill({128, 0}).Centered();
    kit::PrimaryButton(panel, "ButtonDecide", "決定")
        .Dock(Anchor::Bottom, {240, 56}, {0, 16})
        .OnClick({this, &LeaderEditView::OnDecide});
}

}  // namespace Orvane::View::TeamEdit
