/*
 * Builds the node tree of the team edit screen once: background, the five modes, the frame with
 * its header buttons, and the pop-ups. The modes and pop-ups start hidden; the scene later shows
 * one mode at a time and passes it the pop-ups it needs.
 */
#include "features/teamedit/auto/auto_edit_view.h"
#include "features/teamedit/formation/formation_edit_view.h"
#include "features/teamedit/formation/formation_view.h"
#include "features/teamedit/leader/leader_edit_view.h"
#include "features/teamedit/list/team_list_view.h"
#include "features/teamedit/position/position_edit_view.h"
#include "features/teamedit/team_edit_scene.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/members/chara_detail_pop_up_view.h"

namespace Orvane::Scene {

void TeamEditScene::Build(Node& root) {
    using namespace View;
    using namespace View::TeamEdit;

    Node& screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    _bgImage = kit::Backdrop(screen);
    kit::Box(screen, "Shade", kit::Navy.WithAlpha(0.45f)).Fill();

    const Ref<TeamEditScene> scene(this);
    // The insets keep the modes clear of the header and the footer, with a gap of 8 to each.
    Node& modes = kit::Group(screen, "Modes").Fill({0, kit::HeaderHeight + 8, 0, kit::FooterHeight + 8});
    // Created before the header buttons, because their click handlers take its pointer when they
    // are built.
    _teamListView = modes.Create<TeamListView>("TeamList", scene).Fill().Hidden();
    // Each mode receives the scene, through which it asks for the next mode or reports that it is
    // ready.
    _positionEditView = modes.Create<PositionEditView>("PositionEdit", scene).Fill().Hidden();
    _leaderEditView = modes.Create<LeaderEditView>("LeaderEdit", scene).Fill().Hidden();
    _formationEditView = modes.Create<FormationEditView>("FormationEdit", scene).Fill().Hidden();
    _autoEditView = modes.Create<AutoEditView>("AutoEdit", scene).Fill().Hidden();

    // No menu: the way out is the back button, which saves.
    _frame = ScreenFrame::Create(screen,
                                 {.title = "チーム編成", .onBack = {this, &TeamEditScene::OnBack}, .hasMenu = false});
    _audoEditButton =
        kit::ToneButton(_frame->HeaderRow(), "ButtonAuto", "おまかせ編成", kit::Tone::Sun, "auto_fix_high")
            .Size(200, 46)
            .OnClick({_teamListView.Get(), &TeamListView::OnAutoEdit});
    _tipsButton = kit::IconButton(_frame->HeaderRow(), "ButtonTips", "help_outline", kit::Tone::Paper)
                      .Size(48, 46)
                      .OnClick({_teamListView.Get(), &TeamListView::OnTeamEditTips});

    _teamListView->BuildTips(screen);
    // The pop-ups belong to the screen and not to a mode, so they are not hidden along with the
    // mode that opened them.
    _popUpWindow = screen.Create<PopUpWindow>("PopUp").Hidden();
    _popUpCharaDetail = screen.Create<CharaDetailPopUpView>("CharaDetail").Fill().Hidden();
    _popUpFormationDetail = screen.Create<FormationDetailPopUpView>("FormationDetail").Hidden();
}

}  // namespace Orvane::Scene
