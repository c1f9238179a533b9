/*
 * Builds the node tree of the room: backdrop, members, menu tiles, story menu, frame and pop-ups,
 * at fixed positions. What is created later lies over what came before, so the order in Build
 * matters: the story view can cover the menu tiles, and the pop-ups come last. The tiles are tied
 * to the scene's click handlers here, while the badges, the free mark and the rank are filled in
 * later by the scene. The members and their balloon are built for one person and moved when there
 * are two.
 */
#include "features/clubroom/hub/clubroom_chara_view.h"
#include "features/clubroom/hub/clubroom_scene.h"
#include "features/clubroom/hub/hub_pop_ups.h"
#include "features/clubroom/hub/user_status_view.h"
#include "features/story/menu/story_view.h"
#include "kit/kit.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/web/page_buttons.h"

namespace Orvane {
namespace {

// The story menu has the right column down to the two large tiles. The small ones run up its side and along the foot.
constexpr float StoryLeft = 720, SideLeft = 620, SideTop = 68, Foot = 532, Gap = 8;
constexpr Vec2 LargeTile{140, 108}, Tile{88, 88}, SideTile{88, 72};

// The name is more than a label: ShutLessonsDeadEnds and ChallengeLesson find buttons by it, so a
// name changed here has to change there too.
Built<Button> AddTile(Node& menu, std::string name, std::string icon, std::string label, kit::Tone tone, Vec2 size,
                      Vec2 topLeft) {
    return kit::TileButton(menu, std::move(name), std::move(icon), std::move(label), tone, size)
        .Box(topLeft.x, topLeft.y, size.x, size.y);
}

// Rows are 72 + 12 = 84 apart: row 0 starts at 68, row 1 at 152 and row 2 at 236. The news button
// takes row 0, the inbox tiles the other two.
constexpr float SideRowTop(float row) { return SideTop + row * (SideTile.y + 12); }

}  // namespace

void Scene::ClubroomScene::Build(Node& root) {
    using namespace View::Clubroom;
    Node& screen = Orvane::Canvas::Create(root);
    _canvas = screen;
    kit::Wallpaper(screen);
    _bgImage = kit::Backdrop(screen);
    _clubroomCharaView = screen.Create<ClubroomCharaView>("ClubroomChara");

    _mainMenu = kit::Group(screen, "MainMenu");
    BuildFeatureButtons(*_mainMenu);
    BuildInboxButtons(*_mainMenu);
    // Outside the menu, which is hidden while loading: its page must be ready by the time the notices start.
    _newsView = screen.Create<View::NewsView>("News").Box(SideLeft, SideRowTop(0), SideTile.x, SideTile.y);
    _storyView = screen.Create<StoryView>("StoryView");

    _frame = View::ScreenFrame::Create(screen, {.title = "部室", .hasCP = true, .hasSStar = true});
    _userRankView =
        _frame->HeaderRow().Create<UserRankView>("UserRank", Callback<>(this, &ClubroomScene::OnClickUserRankButton));
    // A new child goes to the end of the row, so the rank is moved to the front.
    _userRankView->GetNode().SetSiblingIndex(0);

    _memberJoinPopUpWindow = screen.Create<MemberJoinPopUpWindowView>("MemberJoinPopUp").Hidden();
    _resultGetObjectPopUpWindow = screen.Create<View::ResultGetObjectPopUpWindowView>("ResultGetObject").Hidden();
}

void Scene::ClubroomScene::BuildFeatureButtons(Node& menu) {
    // Both large tiles stand on the foot line: their top is 532 - 108 = 424, and the second starts
    // at 720 + 140 + 8 = 868.
    const Vec2 large(StoryLeft, Foot - LargeTile.y);
    AddTile(menu, "ButtonPractice", "sports_soccer", "練習", kit::Tone::Grass, LargeTile, large)
        .OnClick({this, &ClubroomScene::OnClickPracticeButton});
    const auto gacha = AddTile(menu, "ButtonGacha", "redeem", "ガチャ", kit::Tone::Coral, LargeTile,
                               large + Vec2(LargeTile.x + Gap, 0))
                           .OnClick({this, &ClubroomScene::OnClickGachaButton});
    const auto free =
        kit::Box(gacha, "DailyGacha", {.fill = kit::Sun, .radii = 14, .borderWidth = 2, .borderColor = kit::White});
    kit::Label(free, "Label", kit::Strong.Sized(16), "無料").Fill().Centered();
    // Lets presses through to the gacha tile beneath it, and stays hidden until ShowIconBadge
    // turns it on.
    _dailyGachaImageObject = free.Dock(Anchor::TopRight, {56, 28}, {-8, -8}).PassThrough().Hidden();

    struct Entry {
        const char *name, *icon, *label;
        void (ClubroomScene::*handler)();
    };
    constexpr Entry FromTheRight[] = {
        {"ButtonAlbum", "photo_library", "アルバム", &ClubroomScene::OnClickAlbumButton},
        {"ButtonOrvaneMap", "favorite", "マップ", &ClubroomScene::OnClickOrvaneMapButton},
        {"ButtonTeamEdit", "verified_user", "編成", &ClubroomScene::OnClickTeamEditButton},
        {"ButtonClubMemberList", "groups", "部員", &ClubroomScene::OnClickClubMemberListButton},
    };
    // Tops are at 532 - 88 = 444, and the tiles go leftwards in steps of 96: x is 620, 524, 428
    // and 332.
    for (Vec2 place(SideLeft, Foot - Tile.y); const Entry& entry : FromTheRight) {
        AddTile(menu, entry.name, entry.icon, entry.label, kit::Tone::Paper, Tile, place)
            .OnClick({this, entry.handler});
        place.x -= Tile.x + Gap;
    }
}

void Scene::ClubroomScene::BuildInboxButtons(Node& menu) {
    Node& post = AddTile(menu, "ButtonPost", "mail", "ポスト", kit::Tone::Paper, SideTile, {SideLeft, SideRowTop(1)})
                     .OnClick({this, &ClubroomScene::OnClickPostButton});
    _postBadge = post.Create<View::IconBadgeView>("PostBadge");
    Node& challenge = AddTile(menu, "ButtonChallenge", "emoji_events", "チャレンジ", kit::Tone::Paper, SideTile,
                              {SideLeft, SideRowTop(2)})
                          .OnClick({this, &ClubroomScene::OnClickChallengeButton});
    _challengeBadge = challenge.Create<View::IconBadgeView>("ChallengeBadge");
}

namespace View::Clubroom {

void ClubroomCharaView::Build(Node& root) {
    Place(root).Fill();
    Node& stage = root.AddChild("Members").At(-40, -56);
    // The touch button is a child of the bust-up, so it moves along when ArrangePair shifts the
    // member. Both start at the same place, where a member without a partner stays.
    const auto addMember = [&](std::string name, void (ClubroomCharaView::*touch)()) {
        const auto bustUp = stage.Create<Adv::AdvCharaBustUpController>(std::move(name)).At(-300, 0);
        kit::PlainButton(bustUp, "Touch").Size(280, 520).At(0, 0).OnClick({this, touch});
        return bustUp;
    };
    // The order has to follow Role, which indexes _speakers. The lines stay empty until
    // Initialize.
    _speakers = {{{.bustUp = addMember("Chara", &ClubroomCharaView::TouchChara)},
                  {.bustUp = addMember("Partner", &ClubroomCharaView::TouchChara2)}}};

    _serifWindowImage = kit::Balloon(root, "SerifWindow", Anchor::BottomLeft).Box(296, 88, 312, 88);
    _clubroomCharaSerifText = kit::Label(*_serifWindowImage, "Serif", kit::Strong).Fill({16, 8}).Centered();
}

void ClubroomCharaView::ArrangePair() {
    // The main member stays at -300 and the partner goes to 0. With touch buttons 280 wide, 20 is
    // left between them, so no touch falls on both.
    for (float x = -300; const Speaker& speaker : _speakers) {
        Node& node = speaker.bustUp->GetNode();
        node.SetAnchoredPosition({x, node.AnchoredPosition().y});
        x += 300;
    }
    // Beside one face the balloon would hide the other, so it goes beneath both and is turned to point upwards.
    Place(*_serifWindowImage).Box(166, 336, 312, 88);
    _serifWindowImage->SetLocalScale({1, -1, 1});
    _clubroomCharaSerifText->GetNode().SetLocalScale({1, -1, 1});
}

}  // namespace View::Clubroom
}  // namespace Orvane
