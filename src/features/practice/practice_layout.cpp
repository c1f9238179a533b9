#include "config/layers.h"
#include "engine/physics/colliders.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/little_present/practice_little_present_view.h"
#include "features/practice/little_present/practice_select_item_view.h"
#include "features/practice/practice_scene.h"
#include "features/practice/practice_view.h"
#include "features/practice/run/practice_run_view.h"
#include "kit/kit.h"
#include "ui/encounters/encounter_list_pop_up_window_view.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/tutorial/tutorial_tips_view.h"

namespace Orvane {
namespace {

using View::SdChara::SdCharaView;

// The ground is drawn in its own units, 125 of them from a figure's feet to its origin, which is 1.55 world units.
constexpr float GroundScale = 1.55f * UnitsPerWorldUnit / 125;
constexpr Vec2 GroundOffset{20, -30};
constexpr int PreplacedSdViews = 3;
constexpr Vec2 MainButton{88, 56};
constexpr float ColumnLeft = 8, ColumnTop = kit::HeaderHeight + 8, ColumnGap = 6;

// A rectangle of the ground, in its units, from its lower left corner to its upper right.
struct Zone {
    const char* name;
    Vec2 min, max;
};

// Feet stay within the field. The ground area lies low on its right, left of the start button and high enough above
// the footer that one let go at its bottom lands in sight; nobody else walks behind the buttons. Its frame holds the
// area and the strips of ground wall along its top and left, where a drop counts too: a member whose feet are inside
// the frame is in the area, and one whose feet are outside it is not.
constexpr Zone GroundArea{"GroundArea", {-20, -270}, {400, -10}};
constexpr Zone GroundFrame{"PracticeArea", {-70, -270}, {400, 30}};
constexpr Zone Walls[] = {
    {"WallLeft", {-1100, -700}, {-590, 700}},   {"WallTop", {-1100, 150}, {1100, 700}},
    {"WallBottom", {-1100, -700}, {-70, -330}}, {"WallRight", {720, -700}, {1100, 700}},
    {"WallCorner", {-70, -700}, {1100, -270}},  {"WallBehindTheButtons", {400, -700}, {1100, 30}},
};
constexpr Zone GroundWalls[] = {
    {"GroundWallTop", {-70, -10}, {400, 30}},
    {"GroundWallLeft", {-70, -270}, {-20, 30}},
};

Node& AddZone(Node& ground, const Zone& zone, int layer, const std::string& name) {
    const Vec2 size = zone.max - zone.min, centre = (zone.min + zone.max) / 2.0f;
    Node& node = ground.AddChild(name).At(centre.x, centre.y).Size(size.x, size.y);
    node.SetLayer(layer);
    node.Add<BoxCollider2D>();
    return node;
}

}  // namespace

namespace Scene {

void PracticeScene::Build(Node& root) {
    using namespace View::Practice;
    Node& back = Orvane::Canvas::Create(root, "Backdrop", -1);
    kit::Wallpaper(back);
    const Ref<PracticeBgView> bg = back.Create<PracticeBgView>("PracticeBg");
    Node& screen = Orvane::Canvas::Create(root, "Screen", 2);
    _practiceView = screen.Create<PracticeView>("PracticeView", this, bg);
    // A practice plays between the ground and the buttons.
    Node& run = Orvane::Canvas::Create(root, "PracticeRun", 1);
    _practiceView->SetRun(*run.Create<PracticeRunView>("Run"));

    Node& ground = back.AddChild("Ground").At(GroundOffset.x, GroundOffset.y).Scaled(GroundScale);
    _view = ground;
    BuildGround(ground);

    _frame = View::ScreenFrame::Create(screen, {.title = "練習", .hasCP = true, .hasSStar = true});
    _changeMemberListParent = kit::Group(screen, "ChangeMemberListParent").Fill();
    _encounterPopupWindow = screen.Create<View::EncounterListPopUpWindowView>("EncounterList");
    _generalComentRewardBandInfoBarParent = kit::Group(screen, "NoticeParent").Fill();
    _emblemNotice.CreatePopUpBase(*_generalComentRewardBandInfoBarParent);
    _orvaneMapAutoOpenPopUpWindow =
        _generalComentRewardBandInfoBarParent->Create<View::OrvaneMapAutoOpenPopUpWindow>("OrvaneMapAutoOpen");

    _tutoriaTipsParent = kit::Group(screen, "TutorialTipsParent").Fill();
    // The lesson's footer sends the coach to the button at the panel's lower right.
    _tutoriaTipsTemplate = [](Node& root) {
        using View::TutorialTipsView;
        const std::vector<TutorialTipsView::Tip> tips{
            {"pan_tool", "グラウンドへ", "部員を長押しして、画面右下のグラウンドまで運びます。"},
            {"sports_soccer", "練習開始", "グラウンドの1～3人で練習します。1人につきCPを1使います。"},
            {"trending_up", "能力アップ", "シュート・ドリブル・パス・ディフェンスから選んだ能力が上がります。"},
            {"favorite", "オルヴァネ", "いっしょに練習すると、監督や部員どうしのオルヴァネが深まります。"}};
        const auto dialog = kit::Dialog(root, TutorialTipsView::WindowSize(tips.size()), "練習のしかた");
        TutorialTipsView::BuildTips(dialog.content, tips);
        root.Add<TutorialTipsView>(
            kit::PrimaryButton(dialog.body, "ButtonClose", "閉じる").Dock(Anchor::BottomRight, {184, 52}, {24, 20}));
    };
}

void PracticeScene::BuildGround(Node& ground) {
    const Vec2 frameSize = GroundFrame.max - GroundFrame.min, frameCentre = (GroundFrame.min + GroundFrame.max) / 2.0f;
    _practiceAreaObj = kit::Highlight(ground, GroundFrame.name, 8)
                           .At(frameCentre.x, frameCentre.y)
                           .Size(frameSize.x, frameSize.y)
                           .PassThrough()
                           .Hidden();
    AddZone(ground, GroundArea, Layer::SdCharaWall, GroundArea.name);
    for (const Zone& wall : Walls) {
        AddZone(ground, wall, Layer::SdCharaWall, wall.name);
        AddZone(ground, wall, Layer::AnimationWall, std::string("Bump") + wall.name);
    }
    for (const Zone& wall : GroundWalls) {
        AddZone(ground, wall, Layer::SdCharaWall, wall.name);
        AddZone(ground, wall, Layer::AnimationWall, std::string("Bump") + wall.name);
    }
    // Free figures keep out of the area too; only the coach puts them there.
    AddZone(ground, GroundArea, Layer::AnimationWall, "BumpGroundArea");
    // While the item list is up, wanderers keep above its upper edge, so that the coach sees the members he may carry
    // an item to. Right of the left wall of the area nobody wanders that low anyway.
    const float itemsTop =
        (View::Practice::LittlePresent::PracticeLittlePresentView::RestingTop() - GroundOffset.y) / GroundScale;
    _itemWall = AddZone(ground, {"WallBehindTheItems", {-1100, -700}, {-70, itemsTop}}, Layer::AnimationWall,
                        "BumpWallBehindTheItems");
    _itemWall->Get<BoxCollider2D>().SetEnabled(false);

    Node& figures = ground.AddChild("Figures");
    for (int i = 0; i < PreplacedSdViews; ++i)
        _sdCharaViewList.emplace_back(figures.Create<SdCharaView>(fmt::format("SdChara{}", i)).Hidden());
    _sdCharaViewBase = figures.Create<SdCharaView>("SdCharaBase").Hidden();
}

}  // namespace Scene

namespace View::Practice {

void PracticeView::Build(Node& root, PracticeScene* scene, Ref<PracticeBgView> bgView) {
    Place(root).Fill();
    _scene = scene;
    _bgView = std::move(bgView);
    _buttonView = root.Create<PracticeButtonView>("PracticeButtons", this).Fill();

    using namespace LittlePresent;
    Node& gifts = kit::Group(root, "LittlePresent").Fill();
    const auto window = gifts.AddChild("WindowParent");
    for (auto& view : _littlePresentResultParamView)
        view = gifts.Create<PlacticeLittlePresentResultParamView>("LittlePresentResultParam");
    Node& dragged = gifts.AddChild("SelectItemParent");
    _itemNumSelectPopupController =
        gifts.Create<PracticeItemNumSelectPopupController>("ItemNumSelectPopup", scene).Fill();
    _selectItemView = dragged.Create<PracticeSelectItemView>("SelectItem", scene, _itemNumSelectPopupController);
    _littlePresentView = window->Create<PracticeLittlePresentView>("LittlePresentWindow", _selectItemView);
    _popUpParent = kit::Group(root, "PopUps").Fill();
}

void PracticeButtonView::Build(Node& root, PracticeView* owner) {
    PracticeView& view = *owner;
    const auto column = [&](int row, std::string name, std::string icon, std::string label, kit::Tone tone,
                            void (PracticeView::*action)()) {
        return kit::TileButton(root, std::move(name), std::move(icon), std::move(label), tone, MainButton)
            .Box(ColumnLeft, ColumnTop + static_cast<float>(row) * (MainButton.y + ColumnGap), MainButton.x,
                 MainButton.y)
            .OnClick({&view, action});
    };
    _clubroomButton = column(0, "ButtonClubroom", "home", "部室", kit::Tone::Paper, &PracticeView::OnClubRoomButton);
    _littlePresentButton =
        column(1, "ButtonLittlePresent", "redeem", "差し入れ", kit::Tone::Coral, &PracticeView::OnLittlePresent);
    _paradeButton = column(2, "ButtonParade", "groups", "整列", kit::Tone::Sky, &PracticeView::OnParade);
    _changeMemberButton =
        column(3, "ButtonChangeMember", "swap_horiz", "部員変更", kit::Tone::Sky, &PracticeView::OnChangeMember);
    _memberOrvaneStatusButton = column(4, "ButtonMemberOrvane", "favorite", "オルヴァネ値", kit::Tone::Pink,
                                       &PracticeView::OnPracticeMemberOrvaneStatus);
    _soccerGameButton = column(5, "ButtonSoccerGame", "flag", "練習試合", kit::Tone::Sun, &PracticeView::OnSoccerGame);
    // Beside the CP it will take, where the result chain's buttons come up in its place.
    _practiceStartButton = kit::ToneButton(root, "ButtonPractice", "練習開始", kit::Tone::Grass, "sports_soccer")
                               .Dock(Anchor::BottomRight, {168, 52}, {16, kit::FooterHeight + 60})
                               .OnClick({&view, &PracticeView::OnPracticeSelect});
    _soccerGameButtonBadgeObject =
        kit::Badge(_soccerGameButton->GetNode(), "Badge", "!").Dock(Anchor::TopRight, {22, 22}, {-6, -6});

    const auto chip = kit::Pill(root, "ConsumeCp", kit::Navy.WithAlpha(0.8f))
                          .Dock(Anchor::BottomRight, {168, 40}, {16, kit::FooterHeight + 12});
    _practiceConsumeCpText = kit::Label(chip, "Text", kit::Strong.In(kit::White), "消費CP 1").Fill().Centered();

    const auto next = [&](std::string name, std::string label, void (PracticeView::*action)()) {
        return kit::PrimaryButton(root, std::move(name), std::move(label))
            .Dock(Anchor::BottomRight, {168, 48}, {16, kit::FooterHeight + 60})
            .OnClick({&view, action})
            .Hidden();
    };
    _practiceEndButton = next("ButtonPracticeEnd", "結果を見る", &PracticeView::OnPracticeResultStart);
    _practiceStatusButton = next("ButtonPracticeStatus", "次へ", &PracticeView::OnPracticeStatus);
    _practiceStatusUserButton = next("ButtonPracticeUserStatus", "次へ", &PracticeView::OnPracticeUserStatus);
    _practiceOrvaneButton = next("ButtonPracticeOrvane", "次へ", &PracticeView::OnPracticeOrvane);
    _littlePresentCloseButton = kit::SecondaryButton(root, "ButtonLittlePresentClose", "閉じる")
                                    .Dock(Anchor::TopRight, {168, 48}, {16, kit::HeaderHeight + 12})
                                    .OnClick({&view, &PracticeView::OnLittlePresentClose})
                                    .Hidden();
}

void PracticeBgView::Build(Node& root) {
    Place(root).Fill();
    _clubroomBg = kit::Backdrop(root, "ClubroomBg");
    _groundBg = kit::Backdrop(root, "GroundBg");
}

}  // namespace View::Practice
}  // namespace Orvane
