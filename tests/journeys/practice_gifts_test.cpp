// Gifts on the practice ground by taps: an item held, dragged onto a member, counted and given; and a member whom the
// item can no longer raise.
#include "config/define.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/common/sources.h"
#include "domain/practice/little_present.h"
#include "domain/reward/item.h"
#include "engine/graphics/canvas_space.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/input.h"
#include "engine/widgets/stage.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/practice_scene.h"
#include "features/practice/practice_view.h"
#include "features/practice/results/practice_status_view.h"
#include "features/sdchara/sd_chara_pop_up_view.h"
#include "master/tables/all_tables.h"
#include "master/tables/chara_tables.h"
#include "master/tables/map_tables.h"
#include "server/shared/members.h"
#include "tests/support/journey/journey.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::Contains;
using testing::Not;
using View::SdChara::SdCharaController;

constexpr int Drink = 1, GoldBall = 8, Cone = 9, FriedChicken = 101;

SdCharaController& Ground() { return *Scenes::Find<Scene::PracticeScene>()->SdController(); }

int Owned(int itemId) {
    for (const auto& item : Store().ItemList()->GetItems())
        if (item->ItemId() == itemId) return item->ItemNum();
    return 0;
}

void Stock(Server::Context& context) {
    context.account.items.clear();
    context.account.items[FriedChicken] = 5;
    context.account.items[Drink] = 2;
    context.account.items[GoldBall] = 5;
    Server::WornCostume(context.account, 4).orvane = Define::PARAM_CAP_ORVANE;
}

void OpenGround(Journey& game) {
    game.WaitForScreen("Practice");
    game.WaitUntil("the figures", [] {
        const auto* scene = Scenes::Find<Scene::PracticeScene>();
        return scene && scene->IsLoaded() && scene->IsLoadEndAllSdTexture();
    });
    game.RunFrames(30);
}

// Holds the item's cell still until it comes loose, carries it onto the member and lets go.
void CarryOnto(Journey& game, const std::string& itemName, int charaId) {
    const Vec2 from = game.WaitFor(itemName);
    Input::Press(from);
    game.RunFrames(20);
    const auto& view = *Ground().GetCharaView(Ground().GetCharaIndex(charaId));
    const Vec2 to = Camera::Main().WorldToScreen(Vec2(view.GetNode().WorldPosition()));
    for (int frame = 1; frame <= 10; ++frame) {
        Input::Move(from + (to - from) * (static_cast<float>(frame) / 10));
        game.RunFrames(1);
    }
    game.RunFrames(3);
    Input::Release(to);
    game.RunFrames(2);
}

TEST(PracticeGifts, AnItemCarriedOntoAMemberIsCountedGivenAndItsGainsRise) {
    Journey game({.scene = "Practice", .prepare = Stock});
    OpenGround(game);
    game.Tap("差し入れ");
    game.WaitForText("からあげ");
    game.Look("practice-gift-window");
    CarryOnto(game, "からあげ", 1);
    game.WaitForText("所持数 : 5");

    // The receiver's figure: a tap plays a reaction, a flick spins him round, and he ends tired and then appeals again.
    const auto popup = Scenes::Find<Scene::PracticeScene>()->GetPracticeView()->ItemNumSelectPopup();
    game.WaitUntil("the pop-up", [&] { return popup->IsDisplay(); });
    auto& preview = *popup->OnePersonPopUpView();
    const Vec2 figure = Camera::Main().WorldToScreen(Vec2(preview.GetNode().WorldPosition()));
    game.Tap({figure.x, figure.y});
    game.RunFrames(2);
    EXPECT_THAT((std::vector{78, 92, 81, 76}), Contains(preview.Root()->AnimationNumber()));
    Input::Press(figure);
    game.RunFrames(1);
    Input::Move(figure + Vec2(40, 0));
    game.RunFrames(1);
    Input::Move(figure + Vec2(160, 0));
    game.RunFrames(1);
    // The touch's last step carries it two world units sideways.
    Input::Release(figure + Vec2(160, 0));
    game.RunFrames(2);
    EXPECT_TRUE(preview.IsRotating());
    EXPECT_GE(preview.RotateNum(), 3);
    game.WaitUntil("the spin", [&] { return !preview.IsRotating(); });
    EXPECT_EQ(preview.Root()->AnimationNumber(), 92);
    game.WaitUntil("the appeal", [&] { return preview.Root()->AnimationNumber() == 80; });

    game.Tap("@ButtonValueUp");
    game.Tap("@ButtonValueUp");
    game.RunFrames(3);
    game.Look("practice-gift-count");
    EXPECT_TRUE(game.Shows("3"));
    game.Tap("渡す");
    game.WaitForRequest("practice/little_present");
    game.WaitUntil("the reply", [] { return Owned(FriedChicken) == 2; });
    // Member 1 likes it: three uses of 25 at the favourite rate, rounded up each.
    game.WaitForText("+114");
    EXPECT_TRUE(game.Shows("2個"));
}

// A member at the top of the field, in either upper corner: the gains start where he stands, and where they rise
// over the header they are drawn over it, every frame of their rise.
TEST(PracticeGifts, TheGainsRiseFromTheMemberWhereverHeStandsAndOverTheHeader) {
    for (const float x : {-600.0f, 620.0f}) {
        SCOPED_TRACE(x);
        Journey game({.scene = "Practice", .prepare = Stock});
        OpenGround(game);
        game.Tap("差し入れ");
        game.WaitForText("からあげ");
        Node& member = Ground().GetCharaView(Ground().GetCharaIndex(1))->GetNode();
        member.SetLocalPosition({x, 240, 0});
        CarryOnto(game, "からあげ", 1);
        game.WaitForText("所持数 : 5");
        // The reply comes within the frames looked at.
        game.Http().HoldRepliesFor(10);
        game.Tap("渡す");
        const Node& gains = *Scenes::FindNode("LittlePresentResultParam");
        const Node& header = Scenes::Find<Scene::PracticeScene>()->Frame()->Header();
        const Vec3 before = gains.WorldPosition();
        bool hasStarted = false;
        int overTheHeader = 0;
        std::set<std::string> under;
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrames(1);
            if (!hasStarted && gains.WorldPosition() != before) {
                hasStarted = true;
                EXPECT_NEAR(gains.WorldPosition().x, member.WorldPosition().x, 1e-3f);
                EXPECT_NEAR(gains.WorldPosition().y, member.WorldPosition().y, 1e-3f);
                EXPECT_GT((LocalToScreen(member) * Vec2(0)).y, CanvasSize.y / 4) << "he stands high";
            }
            const std::vector<StagedGraphic> staged = Stage::Collect();
            for (size_t i = 0; i < staged.size(); ++i) {
                const Node& label = staged[i].graphic->GetNode();
                if (label.Parent() != &gains || !label.IsActiveInHierarchy()) continue;
                for (size_t j = 0; j < staged.size(); ++j) {
                    if (!staged[j].graphic->GetNode().IsWithin(header)) continue;
                    if (staged[j].VisibleBounds().Intersection(staged[i].VisibleBounds()).IsEmpty()) continue;
                    ++overTheHeader;
                    if (j > i) under.insert(label.Name() + " under " + staged[j].graphic->GetNode().Path());
                }
            }
        }
        EXPECT_TRUE(hasStarted);
        EXPECT_GT(overTheHeader, 0) << "the gains reach the header";
        EXPECT_THAT(under, testing::IsEmpty());
    }
}

TEST(PracticeGifts, ASecondMemberFromTheListSharesTheGiftAndTheirBondRises) {
    Journey game({.scene = "Practice", .prepare = Stock});
    OpenGround(game);
    const int before = Store().CharaOrvaneList()->GetOrvane(1, 4);
    game.Tap("差し入れ");
    game.WaitForText("からあげ");
    CarryOnto(game, "からあげ", 1);
    game.WaitForText("所持数 : 5");
    game.Tap("二人に渡す");
    const std::string partner = Domain::Tables().MasterChara()->Find(4)->Name;
    game.WaitForText(partner);
    // The receiver himself is not offered.
    EXPECT_FALSE(game.CanTap(Domain::Tables().MasterChara()->Find(1)->Name));
    game.Look("practice-gift-partner");
    game.Tap(partner);
    game.WaitForText(partner + "と二人で");
    game.Tap("渡す");
    game.WaitForRequest("practice/little_present2");
    game.WaitUntil("the reply", [] { return Owned(FriedChicken) == 4; });
    // Member 1 likes it, so the pair has the favourite rate: 38 for one use.
    EXPECT_EQ(Store().CharaOrvaneList()->GetOrvane(1, 4), before + 38);
}

TEST(PracticeGifts, AMemberWhoseBondIsAtItsCapGetsTheAlertAndNoRequestIsSent) {
    Journey game({.scene = "Practice", .prepare = Stock});
    OpenGround(game);
    game.Tap("差し入れ");
    game.WaitForText("スポーツドリンク");
    game.ClearRequests();
    CarryOnto(game, "スポーツドリンク", 4);
    game.WaitForText("これ以上差し入れを渡せません。");
    EXPECT_TRUE(game.Shows("オルヴァネ値、が上限に達しています。"));
    game.Look("practice-gift-capped");
    game.Tap("OK");
    game.RunFrames(30);
    EXPECT_THAT(game.Requests(), Not(Contains("practice/little_present")));
    EXPECT_FALSE(Ground().IsLittlePresentChara());
    EXPECT_EQ(Owned(Drink), 2);
}

// What a parameter panel of the count pop-up shows, shoot to defence.
std::vector<std::string> ShownParameters(const View::Practice::PracticeStatusView& panel) {
    std::vector<std::string> shown;
    for (const char* row : {"シュート", "ドリブル", "パス", "ディフェンス"})
        shown.push_back(panel.GetNode().FindDescendant(row)->FindDescendant("Before")->Get<Text>().GetText());
    return shown;
}

// The member's parameters as that many uses of an item with these points would leave them, shoot to defence.
std::vector<std::string> Raised(int charaId, int uses, std::array<int, 4> points) {
    const auto chara = Store().CharaList()->GetChara(charaId);
    const std::array values{chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()};
    const std::array caps{chara->AppendShootMax(), chara->AppendDribbleMax(), chara->AppendPassMax(),
                          chara->AppendDefenseMax()};
    std::vector<std::string> raised;
    for (size_t i = 0; i < values.size(); ++i)
        raised.push_back(std::to_string(std::min(values.at(i) + points.at(i) * uses, caps.at(i))));
    return raised;
}

TEST(PracticeGifts, TheCountPopUpPreviewsWhatTheChosenCountWouldRaise) {
    constexpr std::array GoldBallPoints{20, 20, 20, 20}, ConePoints{3, 0, 0, 0};
    Journey game({.scene = "Practice", .prepare = [](Server::Context& context) {
                      Stock(context);
                      context.account.items[Cone] = 5;
                  }});
    OpenGround(game);
    game.Tap("差し入れ");
    CarryOnto(game, "金のサッカーボール", 1);
    game.WaitForText("所持数 : 5");
    const auto popup = Scenes::Find<Scene::PracticeScene>()->GetPracticeView()->ItemNumSelectPopup();
    game.WaitUntil("the pop-up", [&] { return popup->IsDisplay(); });
    EXPECT_EQ(ShownParameters(*popup->OnePersonStatusView()), Raised(1, 1, GoldBallPoints));
    EXPECT_FALSE(popup->TwoPersonStatusView()->GetNode().IsActiveSelf());
    game.Tap("@ButtonValueUp");
    game.RunFrames(2);
    EXPECT_EQ(ShownParameters(*popup->OnePersonStatusView()), Raised(1, 2, GoldBallPoints));
    game.Look("practice-gift-preview");
    game.Tap("キャンセル");
    game.RunFrames(20);

    // With a partner both are previewed, at the count chosen.
    CarryOnto(game, "練習用のコーン", 1);
    game.WaitUntil("the pop-up", [&] { return popup->IsDisplay(); });
    game.Tap("二人に渡す");
    const std::string partner = Domain::Tables().MasterChara()->Find(4)->Name;
    game.Tap(partner);
    game.WaitForText(partner + "と二人で");
    game.Tap("@ButtonValueUp");
    game.RunFrames(2);
    ASSERT_TRUE(popup->TwoPersonStatusView()->GetNode().IsActiveSelf());
    EXPECT_EQ(popup->TwoPersonStatusView()->ShowCharaId(), 4);
    const int uses = popup->GetUseItemNum();
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(ShownParameters(*popup->OnePersonStatusView()), Raised(1, uses, ConePoints));
    EXPECT_EQ(ShownParameters(*popup->TwoPersonStatusView()), Raised(4, uses, ConePoints));
    game.Look("practice-gift-preview-two");
}

// A shared gift that earns a title of two members' bond and opens a pair square tells of the title, and once that is
// closed, of the square.
TEST(PracticeGifts, ASharedGiftTellsOfTheTitleItEarnedAndThenOfTheSquaresItOpened) {
    Journey game({.scene = "Practice", .prepare = Stock});
    OpenGround(game);
    game.Tap("差し入れ");
    CarryOnto(game, "からあげ", 1);
    game.WaitForText("所持数 : 5");
    game.Tap("二人に渡す");
    const std::string partner = Domain::Tables().MasterChara()->Find(4)->Name;
    game.Tap(partner);
    game.WaitForText(partner + "と二人で");
    // The server's reply comes late; the one that arrives first tells of a title and a square.
    game.Http().HoldRepliesFor(90);
    game.Tap("渡す");
    const auto square = Domain::Tables().MasterOrvaneMapChara()->FirstWhere(
        [](const auto& row) { return row.chara_id == 1 && row.target_chara_id == 2; });
    ASSERT_TRUE(square);
    WebAPI::PracticeLittlePresent2Response reply;
    reply.littlePresentAddStatuses = {{.charaId = 1, .addOrvane = 38}, {.charaId = 4, .addOrvane = 38}};
    reply.emblems = {{.emblemId = 41, .newFlag = 1}};
    reply.orvaneMapCharas = {
        {.charaId = 1, .targetCharaId = 2, .depthIndex = square->depth_index, .heightIndex = square->height_index}};
    Domain::GlobalPracticeLittlePresent::Instance()->CallbackPracticeLittlePresent2API(reply);
    game.WaitForText("幼なじみコンビ");
    EXPECT_FALSE(game.Shows("オルヴァネマップのマスが開放されました"));
    game.Look("practice-gift-title");
    game.Tap("閉じる");
    game.WaitForText("オルヴァネマップのマスが開放されました");
    EXPECT_FALSE(game.Shows("幼なじみコンビ"));
    game.Tap("閉じる");
    game.RunFrames(10);
    EXPECT_FALSE(game.Shows("オルヴァネマップのマスが開放されました"));
}

// After a gift shared with a partner, the same item handed to a member alone looks at that member's own room to rise,
// not at the bond of the new receiver with the earlier partner, which here has reached its cap for everyone.
TEST(PracticeGifts, AFreshHandOverLooksAtTheReceiverAlone) {
    Journey game({.scene = "Practice", .prepare = [](Server::Context& context) {
                      Stock(context);
                      for (const auto& [charaId, chara] : context.account.charas) {
                          if (charaId == 4) continue;
                          const int room = Define::PARAM_CAP_ORVANE - (charaId == 1 ? 10 : 0);
                          Server::AddPairBond(context.account, charaId, 4,
                                              room - Server::PairBond(context.account, charaId, 4));
                      }
                  }});
    OpenGround(game);
    game.Tap("差し入れ");
    CarryOnto(game, "からあげ", 1);
    game.WaitForText("所持数 : 5");
    game.Tap("二人に渡す");
    const std::string partner = Domain::Tables().MasterChara()->Find(4)->Name;
    game.Tap(partner);
    game.WaitForText(partner + "と二人で");
    game.Tap("渡す");
    game.WaitUntil("the reply", [] { return Owned(FriedChicken) == 4; });
    ASSERT_EQ(Store().CharaOrvaneList()->GetOrvane(1, 4), Define::PARAM_CAP_ORVANE);
    game.RunFrames(30);

    CarryOnto(game, "からあげ", 1);
    game.WaitForText("所持数 : 4");
    const auto popup = Scenes::Find<Scene::PracticeScene>()->GetPracticeView()->ItemNumSelectPopup();
    game.WaitUntil("the pop-up", [&] { return popup->IsDisplay(); });
    const int receiver = popup->ReceiverCharaId();
    ASSERT_NE(receiver, 4);
    EXPECT_EQ(Store().CharaOrvaneList()->GetOrvane(receiver, 4), Define::PARAM_CAP_ORVANE);
    EXPECT_TRUE(popup->LittlePresentButton()->IsInteractable());
}

// Each opening of the count pop-up makes its figure's end report its own again: a listener left on the figure from
// before hears nothing once the pop-up has opened anew, and the appeal comes back after a reaction.
TEST(PracticeGifts, EachOpeningReplacesTheFiguresEndReport) {
    Journey game({.scene = "Practice", .prepare = Stock});
    OpenGround(game);
    game.Tap("差し入れ");
    CarryOnto(game, "からあげ", 1);
    game.WaitForText("所持数 : 5");
    const auto popup = Scenes::Find<Scene::PracticeScene>()->GetPracticeView()->ItemNumSelectPopup();
    game.WaitUntil("the pop-up", [&] { return popup->IsDisplay(); });
    auto& preview = *popup->OnePersonPopUpView();
    int heard = 0;
    preview.Root()->OnEnd().Add({Owner::None(), [&] { ++heard; }});
    game.Tap("キャンセル");
    game.RunFrames(20);
    CarryOnto(game, "からあげ", 1);
    game.WaitUntil("the pop-up", [&] { return popup->IsDisplay(); });
    const Vec2 figure = Camera::Main().WorldToScreen(Vec2(preview.GetNode().WorldPosition()));
    game.Tap({figure.x, figure.y});
    game.RunFrames(2);
    ASSERT_THAT((std::vector{78, 92, 81, 76}), Contains(preview.Root()->AnimationNumber()));
    game.WaitUntil("the appeal", [&] { return preview.Root()->AnimationNumber() == 80; });
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace Orvane::Testing
