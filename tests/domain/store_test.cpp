// The store as a whole, the coach, and the club room's badges and texts.
#include "domain/chara/costume.h"
#include "domain/clubroom/banner.h"
#include "domain/clubroom/footer_bar_text.h"
#include "domain/clubroom/global_menu.h"
#include "domain/device/device_services.h"
#include "domain/shop/shop.h"
#include "domain/social/emblem.h"
#include "domain/social/friend.h"
#include "domain/story/adv.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "foundation/preference_store.h"
#include "platform/device/device.h"
#include "platform/opener/address_opener.h"
#include "tests/domain/signed_in.h"

namespace Orvane::Domain {
namespace {

using testing::ElementsAre;
using Store = SignedIn;

TEST_F(Store, SignInAndRegistrationFillIt) {
    EXPECT_EQ(_store->User()->Name(), "監督");
    // The balance joins both kinds: 30 free and 12 paid.
    EXPECT_EQ(_store->SStar()->GetBalance(), 42);
    EXPECT_TRUE(_store->UserTutorial()->IsTutorialEnd());
    EXPECT_TRUE(_store->UserSaveList()->isSave(UserSave::TEAM_EDIT_TIPS));
    EXPECT_FALSE(_store->UserMigration()->IsCodeCreated());
    EXPECT_EQ(_store->SuperUserKey(), "su");
    EXPECT_EQ(_store->ClubroomFooterBarTextList()->GetFooterBarTextString(), "ようこそ");

    // Registration names its footer texts clubroomFooterBarText, without the plural s of the
    // sign-in reply; both have to reach the same list.
    _store->ApplyAccount(Read<WebAPI::UserRegisterAPIResponse>(
        R"({"user": {"userId": 8}, "tutorial": {"progress": 0}, "clubroomFooterBarText": ["1,新規,1,1,0,2000000000"]})"));
    EXPECT_EQ(_store->User()->UserId(), 8);
    // The user that was replaced stays readable as PrevUser.
    EXPECT_EQ(_store->PrevUser()->UserId(), 7);
    // The reply says 0, but progress already at 99 is not taken back.
    EXPECT_EQ(_store->UserTutorial()->Progress(), 99);
    EXPECT_EQ(_store->ClubroomFooterBarTextList()->GetFooterBarTextString(), "新規");
    // The default "absent" tells an empty value from a missing key: the key must exist and hold
    // nothing.
    EXPECT_EQ(PreferenceStore::GetString(PreferenceKey::POSSESSION_CHARA_LIST, "absent"), "");
}

TEST_F(Store, UnreadableEntriesOfAReplyAreSkipped) {
    // Each list mixes one bad entry with a good one: "10401,x" breaks off, emblem 404 has no row
    // in the table, and "1,too,0" lacks its last fields. Costume 10401 was owned since sign-in and
    // is gone afterwards, so the new list replaces the old one.
    _store->ApplyAccount(Read<WebAPI::UserSigninAPIResponse>(R"({
        "user": {}, "costumes": ["10401,x", "20000,1,0,0,0,0,0,0,0,0"], "emblems": [{"emblemId": 404}, {"emblemId": 2}],
        "clubroomFooterBarTexts": ["1,too,0", "2,whole,1,1,0,2000000000"]})"));
    EXPECT_THAT(Each(_store->CostumeList()->GetCostumes(), &Costume::CostumeId), ElementsAre(20000));
    EXPECT_TRUE(_store->EmblemList()->IsGetEmblem(2) && !_store->EmblemList()->IsGetEmblem(404));
    EXPECT_EQ(_store->ClubroomFooterBarTextList()->GetFooterBarTextString(), "whole");
}

TEST_F(Store, CleanupKeepsOnlyWhatOutlastsTheUser) {
    // Gives the fields values first, so that the checks after Cleanup cannot pass just because
    // something was never set.
    _store->UpdateUser({});
    _store->UpdateProductList({});
    _store->UpdateProductLoginBonusList({});
    _store->UpdateShopTabList({});
    _store->UpdateMasterExchangeList({});
    _store->UpdateFriendList({});
    _store->UpdateEventMapPoint(1, 2);
    _store->UpdatePurchaseLimit(WebAPI::PurchaseLimitResponse{.price = 120});
    _store->UpdateLastNewsID(5);
    _store->UpdateClubroomUpdateFlag(1, false);
    _store->SetIsDisplayOfferWall(2);
    _store->SetCheckedSchemeId("link");
    _store->SetAdId("ad");
    _store->Adv()->SetAdvId(3);
    // A lambda, so that exactly the same fields are gathered before and after Cleanup. A field
    // that should outlast the user belongs in this tuple.
    const auto kept = [&] {
        return std::tuple(_store->ProductList(), _store->PurchaseCountList(), _store->RecoveryCPDaily(),
                          _store->UserSaveList(), _store->ProductLoginBonusList(), _store->SuperUserKey(),
                          _store->CheckedSchemeId(), _store->AdId());
    };
    const auto before = kept();

    _store->Cleanup();
    EXPECT_TRUE(kept() == before);
    EXPECT_FALSE(_store->User() || _store->PrevUser() || _store->CharaList() || _store->ShopTabList() ||
                 _store->UserTutorial() || _store->UserMigration() || _store->GlobalMenu() ||
                 _store->MasterExchangeList() || _store->ExchangePoint() || _store->FriendList() ||
                 _store->EventMapPoint() || _store->RoomItemList());
    EXPECT_TRUE(_store->Adv()->IsNotRead());
    // The limit remains as an object and goes back to a price of 0 from 120, so it can be read
    // without a null check.
    EXPECT_EQ(_store->PurchaseLimit()->Price(), 0);
    // The times and ids fall back to -1 rather than 0, while the flags fall back to 0 or false.
    EXPECT_THAT(std::tuple(_store->LoginBonusNextTime(), _store->LastNewsId(), _store->SettingMenuToSerial(),
                           _store->ClubroomUpdateFlag(), _store->IsDisplayOfferWall()),
                testing::FieldsAre(-1, -1, 0, 0, false));
}

// With false as the second argument a reply can raise the flag but not lower it; true sets it
// outright. A 0 from an unrelated reply therefore cannot swallow an update that is still to be
// shown.
TEST_F(Store, APendingClubroomUpdateOutlastsLaterReplies) {
    _store->UpdateClubroomUpdateFlag(1, false);
    _store->UpdateClubroomUpdateFlag(0, false);
    EXPECT_EQ(_store->ClubroomUpdateFlag(), 1);
    _store->UpdateClubroomUpdateFlag(0, true);
    EXPECT_EQ(_store->ClubroomUpdateFlag(), 0);
}

TEST_F(Store, CPRecoversOnePointEveryFiveMinutes) {
    // One point takes 300 seconds: after 899 two have come and the third is 1 second away.
    // Recovery stops at the maximum of 10, and a stored 12 above it is kept with no wait. A stored
    // time 10 seconds ahead of the clock lengthens the wait to 310, but one 900 ahead gives a
    // plain 300.
    const struct {
        int stored, elapsed, cp, wait;
    } cases[] = {{3, 299, 3, 1},   {3, 300, 4, 300},  {3, 899, 5, 1},  {3, 86'400, 10, 0},
                 {3, -10, 3, 310}, {3, -900, 3, 300}, {12, 600, 12, 0}};
    const auto user = _store->User();
    for (const auto& [stored, elapsed, cp, wait] : cases) {
        // The second argument is the moment at which the stored value held, so it is set back from
        // the frozen noon by the elapsed seconds.
        user->SetCP(stored, Time("2017-06-02 12:00:00") - elapsed);
        EXPECT_EQ(user->GetCP(), cp) << elapsed;
        EXPECT_EQ(user->GetOneCPRecoveryRemainingSecond(), wait) << elapsed;
    }
}

TEST_F(Store, RankProgressCopesWithMissingRows) {
    // Rank 2 needs 100 and the user has 25: 75 are left and the rate is 25 / 100. Without a next
    // row the text is the one for the maximum and the rate is 1; for rank 0, which has no row, the
    // rate is 0.
    EXPECT_EQ(_store->User()->GetNextRankExpText("あと{0}", "MAX"), "あと75");
    EXPECT_EQ(_store->User()->GetRankExpRate(), 0.25f);
    EXPECT_EQ(User({.rank = 2}).GetNextRankExpText("あと{0}", "MAX"), "MAX");
    EXPECT_EQ(User({.rank = 2}).GetRankExpRate(), 1);
    EXPECT_EQ(User({.rank = 0}).GetRankExpRate(), 0);
}

TEST_F(Store, BadgesMergeTheirCounts) {
    // The menu is fetched once and read again after each update, so updates have to change this
    // object and not put a new one in its place.
    const auto badges = [menu = _store->GlobalMenu()] {
        return std::vector{menu->GetPostNumText(), menu->GetChallengeNumText(), menu->GetFriendNewNumText()};
    };
    // Sign-in gave "100,5": counts above 99 are shown as "99+", and a count that is missing shows
    // nothing.
    EXPECT_THAT(badges(), ElementsAre("99+", "5", ""));
    // The flag decides how the challenge count is merged. With false it is added, 5 + 2 = 7, and
    // the -1 below takes it to 6; with true it is replaced, so the last update gives 2 and not 8.
    // For posts a -1 keeps the old 99. A text that cannot be read changes nothing, even with true.
    _store->UpdateGlobalMenu("99,2,-1,1", false);
    EXPECT_THAT(badges(), ElementsAre("99", "7", "！"));
    _store->UpdateGlobalMenu("-1,-1", false);
    _store->UpdateGlobalMenu("unreadable", true);
    EXPECT_THAT(badges(), ElementsAre("99", "6", "！"));
    _store->UpdateGlobalMenu("0,2,-1,0", true);
    EXPECT_THAT(badges(), ElementsAre("", "2", ""));
}

TEST_F(Store, DailyBadgesTurnAtFourInTheMorning) {
    const auto menu = _store->GlobalMenu();
    EXPECT_FALSE(menu->IsDailyGacha());
    // Gacha and challenges were both last seen at the very start of the game day of 2 June, so one
    // second before four on the next morning is still the same day.
    menu->UpdateDailyGachaTime(Time("2017-06-02 04:00:00"));
    PreferenceStore::SetLong(PreferenceKey::ChallengeCheckUnixTime, Time("2017-06-02 04:00:00"));
    const auto badgesAt = [&](std::string_view time) {
        SetClock(time);
        menu->UpdateDailyChallenge();
        return std::pair(menu->IsDailyGacha(), menu->GetChallengeNumText());
    };
    EXPECT_THAT(badgesAt("2017-06-03 03:59:59"), testing::Pair(false, "5"));
    EXPECT_THAT(badgesAt("2017-06-03 04:00:00"), testing::Pair(true, "!"));
    // Clearing the flag brings the count back in place of the mark. The update at 23:00 does not
    // raise it again, as the day has not turned since, while the daily gacha is still open.
    menu->SetUpdateChallengeFlg(false);
    EXPECT_THAT(badgesAt("2017-06-03 23:00:00"), testing::Pair(true, "5"));
}

TEST_F(Store, TheFooterDrawsByRateAmongOpenTextsOfTheBestPriority) {
    const auto texts = _store->ClubroomFooterBarTextList();
    // A lower priority number wins. The entries with priority 0 must be dropped first, one for its
    // rate of 0 and one because it ended at 1000; otherwise they would win and nothing from
    // priority 1 could be drawn. That leaves rates 1 and 3, so 250 and 750 of 1000 draws.
    texts->UpdateResponses({"1,rare,1,1,0,2000000000", "2,worse,2,9,0,2000000000", "3,often,1,3,0,2000000000",
                            "4,no rate,0,0,0,2000000000", "5,over,0,9,0,1000"});
    std::map<std::string, int> drawn;
    for (int i = 0; i < 1000; ++i) ++drawn[texts->GetFooterBarTextString()];
    // Checked before the lookups below, since the map's operator[] would add a missing text with a
    // count of 0.
    EXPECT_EQ(drawn.size(), 2);
    // The draws are random. Their standard deviation is about 14, so a margin of 50 seldom fails
    // by chance.
    EXPECT_NEAR(drawn["rare"], 250, 50);
    EXPECT_NEAR(drawn["often"], 750, 50);
}

TEST(Banners, AreSortedStablyUntilTheyEndAndOutlastAnEmptyUpdate) {
    MasterBannerList banners({{.bannerId = 1, .sort = 2, .endTime = 100},
                              {.bannerId = 2, .sort = 1, .endTime = 99},
                              {.bannerId = 3, .sort = 1, .startTime = 500, .endTime = 900},
                              {.bannerId = 4, .sort = 1, .endTime = 900}});
    // An empty update leaves the list as it was instead of clearing it.
    banners.UpdateResponses({});
    std::vector<int> ids;
    // At time 100 the banner that ends at 100 is still listed and the one that ends at 99 is not.
    // Banner 3 is listed although it starts at 500, so the start is not checked here. 3 and 4
    // share a sort value and keep their given order.
    for (const auto& banner : banners.GetSortedMasterBanners(100)) ids.push_back(banner->BannerId());
    EXPECT_THAT(ids, ElementsAre(3, 4, 1));
}

TEST_F(Store, TheLaunchLinkIsReadUntilItIsDeleted) {
    URLSchemeReader::Init();
    EXPECT_EQ(URLSchemeReader::GetURLSchemeParam("id"), std::nullopt);
    // The link arrives after Init and is found without a second call to it.
    Runtime::State<Platform::Device>().launchLink = "orvane://open?id=12&param=abc";
    EXPECT_TRUE(URLSchemeReader::ExistURLSchemeData());
    EXPECT_EQ(URLSchemeReader::GetURLSchemeParam("param"), "abc");
    URLSchemeReader::DeleteURLSchemeData();
    EXPECT_FALSE(URLSchemeReader::ExistURLSchemeData());
}

TEST_F(Store, TheSupportMailEscapesWhatItSaysOfTheDevice) {
    const auto opener = std::make_shared<Platform::RecordingOpener>();
    Runtime::Install<Platform::AddressOpener>(opener);
    // The ampersand, equals sign and blank all have a meaning in a mailto address. Unescaped, the
    // model name would end the body and add a bcc field to the mail.
    Runtime::State<Platform::Device>().model = "A&bcc=x y";
    _client.Http().SetOffline(true);
    // AddUserInfo gives the text as people read it, with the model unescaped. The escaping belongs
    // to OpenTroubleReport, which is why both are checked; doing it in both places would escape
    // the text twice.
    EXPECT_EQ(Mailer::AddUserInfo("本文\n"),
              "本文\n【お客様情報】\n※以下の文章は削除しないでください。\nID：0\nデバイス：A&bcc=x "
              "y\nアプリバージョン：1.1.3\nOSバージョン：\n通信：0\n");
    Mailer::OpenTroubleReport();
    EXPECT_THAT(opener->Opened(), ElementsAre(testing::AllOf(
                                      testing::StartsWith("mailto:support@orvane.example?subject=%E3%80%90%E4%B8%8D"),
                                      testing::HasSubstr("A%26bcc%3Dx%20y%0A"))));
}

}  // namespace
}  // namespace Orvane::Domain
