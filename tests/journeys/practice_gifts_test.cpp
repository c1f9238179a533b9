// Gifts on the practice ground by taps: an item held, dragged onto a member, counted and given; and a member whom the
// item can no longer raise.
#include "config/define.h"
#include "domain/chara/chara_orvane.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/input.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/practice_scene.h"
#include "features/practice/practice_view.h"
#include "features/sdchara/sd_chara_pop_up_view.h"
#include "master/tables/chara_tables.h"
#include "server/shared/members.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::Contains;
using testing::Not;
using View::SdChara::SdCharaController;

constexpr int Drink = 1, FriedChicken = 101;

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

}  // namespace
}  // namespace Orvane::Testing
