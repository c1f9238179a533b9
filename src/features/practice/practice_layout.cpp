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
constexpr Vec2 GroundOffset{-8, 0};
constexpr int PreplacedSdViews = 3;
// The main buttons stand in one row along the bottom, from the way back at the left to the practice button and the CP
// it takes, which lie beside the ground area at the lower right.
constexpr Vec2 MainButton{74, 56}, PracticeButton{114, 56}, ConsumeCp{76, 40};
constexpr float RowLeft = 8, RowBottom = kit::FooterHeight + 6, RowGap = 4;

// A rectangle of the ground, in its units, from its lower left corner to its upper right.
struct Zone {
    const char* name;
    Vec2 min, max;
};

// Feet stay within the field, above the row of buttons and below the heads' room under the header. The ground area
// lies low at the right, beside the row and down to just above the footer. A member standing still is judged 20 units
// above his feet, so the area holds both places that a member walks back to from its edge, wherever within their
// spread he ends, with those 20 units above them. Its frame holds the area and the strip of ground wall along its top,
// where a drop counts too: a member whose feet are inside the frame is in the area, and one whose feet are outside it
// is not. No wall's name speaks of the area or the ground, which would make it one of them.
constexpr Zone GroundArea{"GroundArea", {245, -352}, {695, -60}};
constexpr Zone GroundFrame{"PracticeArea", {245, -352}, {695, -25}};
constexpr Zone Walls[] = {
    {"WallLeft", {-1100, -700}, {-620, 700}},          {"WallTop", {-1100, 125}, {1100, 700}},
    {"WallBottom", {-1100, -700}, {245, -266}},        {"WallRight", {640, -25}, {1100, 700}},
    {"WallAboveTheFooter", {245, -700}, {1100, -352}}, {"WallRightEdge", {695, -700}, {1100, -25}},
};
constexpr Zone GroundWalls[] = {{"GroundWallTop", {245, -60}, {695, -25}}};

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
    // an item to. Right of the area's frame nobody wanders that low anyway.
    const float itemsTop =
        (View::Practice::LittlePresent::PracticeLittlePresentView::RestingTop() - GroundOffset.y) / GroundScale;
    _itemWall = AddZone(ground, {"WallBehindTheItems", {-1100, -700}, {GroundFrame.min.x, itemsTop}},
                        Layer::AnimationWall, "BumpWallBehindTheItems");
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
    // The gains rise from the member wherever he stands: for one who stands high, they are drawn over the header.
    Node& gains = Orvane::Canvas::Create(gifts, "Gains", kit::Order::Frame + 1);
    for (auto& view : _littlePresentResultParamView)
        view = gains.Create<PlacticeLittlePresentResultParamView>("LittlePresentResultParam");
    Node& dragged = gifts.AddChild("SelectItemParent");
    _itemNumSelectPopupController =
        gifts.Create<PracticeItemNumSelectPopupController>("ItemNumSelectPopup", scene).Fill();
    _selectItemView = dragged.Create<PracticeSelectItemView>("SelectItem", scene, _itemNumSelectPopupController);
    _littlePresentView = window->Create<PracticeLittlePresentView>("LittlePresentWindow", _selectItemView);
    _popUpParent = kit::Group(root, "PopUps").Fill();
}

void PracticeButtonView::Build(Node& root, PracticeView* owner) {
    PracticeView& view = *owner;
    float left = RowLeft;
    // The next place of the row for a thing of this size, centred on the row's height.
    const auto place = [&](Vec2 size) {
        const Vec2 margin{left, RowBottom + (MainButton.y - size.y) / 2};
        left += size.x + RowGap;
        return margin;
    };
    const auto tile = [&](std::string name, std::string icon, std::string label, kit::Tone tone,
                          void (PracticeView::*action)(), Vec2 size = MainButton) {
        return kit::TileButton(root, std::move(name), std::move(icon), std::move(label), tone, size)
            .Dock(Anchor::BottomLeft, size, place(size))
            .OnClick({&view, action});
    };
    _clubroomButton = tile("ButtonClubroom", "home", "部室", kit::Tone::Paper, &PracticeView::OnClubRoomButton);
    _littlePresentButton =
        tile("ButtonLittlePresent", "redeem", "差し入れ", kit::Tone::Coral, &PracticeView::OnLittlePresent);
    _paradeButton = tile("ButtonParade", "groups", "整列", kit::Tone::Sky, &PracticeView::OnParade);
    _changeMemberButton =
        tile("ButtonChangeMember", "swap_horiz", "部員変更", kit::Tone::Sky, &PracticeView::OnChangeMember);
    _memberOrvaneStatusButton = tile("ButtonMemberOrvane", "favorite", "オルヴァネ値", kit::Tone::Pink,
                                     &PracticeView::OnPracticeMemberOrvaneStatus);
    _soccerGameButton = tile("ButtonSoccerGame", "flag", "練習試合", kit::Tone::Sun, &PracticeView::OnSoccerGame);
    _soccerGameButtonBadgeObject =
        kit::Badge(_soccerGameButton->GetNode(), "Badge", "!").Dock(Anchor::TopRight, {22, 22}, {-6, -6});
    const float practiceLeft = left;
    _practiceStartButton = tile("ButtonPractice", "sports_soccer", "練習開始", kit::Tone::Grass,
                                &PracticeView::OnPracticeSelect, PracticeButton);
    const auto chip =
        kit::Pill(root, "ConsumeCp", kit::Navy.WithAlpha(0.8f)).Dock(Anchor::BottomLeft, ConsumeCp, place(ConsumeCp));
    _practiceConsumeCpText = kit::Label(chip, "Text", kit::Strong.In(kit::White), "消費CP 1").Fill().Centered();

    // The result chain comes up one button at a time over the practice button, while the row is away, from its left
    // end: the arrow that comes down onto the practice button's corner then lies clear of the chain's words.
    constexpr Vec2 Next{168, 48};
    const Vec2 nextMargin{practiceLeft, RowBottom + (MainButton.y - Next.y) / 2};
    const auto next = [&](std::string name, std::string label, void (PracticeView::*action)()) {
        return kit::PrimaryButton(root, std::move(name), std::move(label))
            .Dock(Anchor::BottomLeft, Next, nextMargin)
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
