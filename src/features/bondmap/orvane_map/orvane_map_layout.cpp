/*
 * Builds the node tree of the bond map screen in code and fills the view references that the rest
 * of the scene class works with. Everything hangs under one canvas and is created from back to
 * front: backdrop, tints, figures, maps, lists, selection strips, top menu, frame and pop-up. User
 * data and the choice of visible views come later, in Start.
 */
#include "features/bondmap/map/orvane_map_bg_chara_view.h"
#include "features/bondmap/map/orvane_map_sprite_manager.h"
#include "features/bondmap/orvane_map/orvane_map_chara_view.h"
#include "features/bondmap/orvane_map/orvane_map_costume_view.h"
#include "features/bondmap/orvane_map/orvane_map_list_views.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "features/bondmap/orvane_map/orvane_map_selected_views.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Scene {

void OrvaneMapScene::Build(Node& root) {
    using namespace View::BondMap;
    const Ref<OrvaneMapScene> scene(this);

    Node& screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    _bgImage = kit::Backdrop(screen);
    _bgGradationCharaImage = kit::Box(screen, "GradationChara", kit::Sky.WithAlpha(0.3f)).Fill().Hidden();
    _bgGradationCostumeImage = kit::Box(screen, "GradationCostume", kit::Violet.WithAlpha(0.3f)).Fill().Hidden();
    // They stand behind the map, one at each side of it.
    constexpr Vec2 Figure(468, 585);
    constexpr float FigureScale = 0.8f;
    // Scaled by 0.8, the 468 by 585 figure takes about 374 by 468.
    _OrvaneMapBgCharaLeft = screen.Create<OrvaneMapBgCharaView>("BgCharaLeft")
                                .Dock(Anchor::BottomLeft, Figure, {-150, -170})
                                .Scaled(FigureScale);
    _OrvaneMapBgCharaRight = screen.Create<OrvaneMapBgCharaView>("BgCharaRight")
                                 .Dock(Anchor::BottomRight, Figure, {-150, -170})
                                 .Scaled(FigureScale);
    _spriteManager = screen.Add<OrvaneMapSpriteManager>();

    _orvaneMapCharaView = screen.Create<OrvaneMapCharaView>("OrvaneMapChara");
    _orvaneMapCostumeView = screen.Create<OrvaneMapCostumeView>("OrvaneMapCostume");
    // The selection strips start 8 below the header and are 72 high, so they end at 80; the 88
    // here leaves a gap of 8 above the lists.
    const Insets listArea{16, kit::HeaderHeight + 88, 16, kit::FooterHeight + 8};
    _charaList = screen.Create<OrvaneMapCharaListView>("CharaList").Fill(listArea);
    _costumeList = screen.Create<OrvaneMapCostumeListView>("CostumeList").Fill(listArea);
    constexpr Vec2 HeaderMargin(8, kit::HeaderHeight + 8);
    _orvaneMapSelectedChara =
        screen.Create<OrvaneMapSelectedChara>("SelectedChara").Dock(Anchor::TopLeft, {420, 72}, HeaderMargin);
    _orvaneMapSelectedCostume =
        screen.Create<OrvaneMapSelectedCostume>("SelectedCostume").Dock(Anchor::TopLeft, {520, 72}, HeaderMargin);
    // Hidden until the scene enters its top state; a start that leads straight to a map leaves it
    // off.
    _orvaneMapTopView = screen.Create<OrvaneMapTopView>("Top", scene).Fill(listArea).Hidden();

    _frame = View::ScreenFrame::Create(
        screen, {.title = "マップ", .onBack = {this, &OrvaneMapScene::OnClickBackButton}, .hasCP = true});
    // Needs the frame to exist, because the MP text it drives is one of the frame's counters.
    _userMapPoint = screen.Create<UserMapPoint>("UserMapPoint", Ref<Text>(_frame->AddCounter("MP", "MP", 150)));
    _popUpWindow = screen.Create<View::PopUpWindow>("PopUp").Hidden();
}

}  // namespace Orvane::Scene
