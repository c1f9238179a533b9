// The gacha's replies: the load read into the list that the screen shows, every figure of each gacha asked as its
// views ask them, and a draw's or a reset's reply applied to that list and the coach's belongings, as the screen
// applies them after its own load.
#include "api/gacha.h"
#include "api/records/serializer.h"
#include "base/files.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/chara/voice.h"
#include "domain/clubroom/global_menu.h"
#include "domain/common/sources.h"
#include "domain/gacha/gacha.h"
#include "domain/global_data.h"
#include "domain/reward/item.h"
#include "domain/room/room_item.h"
#include "domain/story/scenario.h"
#include "domain/user/user.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/reply_feed.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;
using Domain::GlobalData;

void AskEverything(Domain::Gacha& gacha) {
    // The game day that the screen counts the paid draws of.
    const std::string daily = Domain::TimeUtil::GetDaily(Domain::TimeUtil::GetNowDateTime());
    gacha.TabName();
    gacha.HelpPath();
    gacha.IsOpen();
    gacha.isReset();
    for (int roll : {1, gacha.MultiRollCount()}) {
        gacha.IsDailyLimitOver(roll);
        gacha.IsTotalLimitOver(roll);
        gacha.IsPayDailyLimitOver(daily, roll);
        gacha.GetPayDailyLimitLeft(daily, roll);
        gacha.GetGachaDailyRollCount(daily, roll);
    }
    gacha.GetDailyLimitLeft();
    gacha.GetTotalLimitLeft();
    gacha.IsUpdateDaily();
    // A retry gacha's draw is made here from its candidates.
    if (const int retried = gacha.lotRetryGacha({}); retried >= 0) gacha.getRetryGacha(retried);
    if (gacha.IsBoxGacha()) {
        gacha.GetTotalMaxNum();
        gacha.GetTotalNum();
        for (int content = 0; content < static_cast<int>(gacha.MasterBoxGachaContentResponses().size()); ++content) {
            gacha.GetMaxNum(content);
            gacha.GetNum(content);
        }
    }
}

// The list that the screen holds from its load, which a draw and a reset change.
Shared<Domain::GachaList>& Shown() {
    static Shared<Domain::GachaList> list;
    return list;
}

void ShowList(const GachaLoadAPIResponse& reply) {
    Shown() = MakeShared<Domain::GachaList>(reply.masterGachaResponses);
    Shown()->UpdateGachas(reply.gachaResponses);
    Shown()->UpdateGachaPayDailies(reply.gachaPayDailyResponses);
    for (const auto& gacha : Shown()->GetGachas()) AskEverything(*gacha);
    for (const auto& gacha : Shown()->GetGachas())
        if (gacha->IsBoxGacha() && gacha->isReset()) Shown()->ResetBoxGacha(gacha->GachaId());
}

void ApplyDraw(const GachaExecuteAPIResponse& reply) {
    Domain::GachaList& list = *Shown();
    Shared<Domain::Gacha> gacha;
    if (reply.gachaResponse) {
        const GachaResponse& record = *reply.gachaResponse;
        gacha = list.GetGachaByGachaId(record.gachaId);
        if (gacha && gacha->ResetCount() != record.resetCount) list.ResetBoxGacha(record.gachaId);
        list.UpdateGacha(record);
    }
    list.UpdateGachaPayDaily(reply.gachaPayDailyResponse);

    GlobalData& data = *GlobalData::Instance();
    data.ItemList()->UpdateItems(reply.itemResponses);
    data.CostumeList()->UpdateCostumes(reply.costumeResponses);
    data.SkillList()->UpdateSkills(reply.skillResponses);
    if (reply.sstarResponseFlag != 0 && reply.sstarResponse) data.UpdateSStar(*reply.sstarResponse);
    if (reply.mp != -1) data.User()->SetMP(reply.mp);
    data.RoomItemList()->UpdateRoomItems(reply.roomItemResponses);
    data.OrvaneMapCharaList()->UpdateOrvaneMapCharas(reply.orvaneMapCharas);
    data.OrvaneMapCostumeList()->UpdateOrvaneMapCostumes(reply.orvaneMapCostumes);
    data.ScenarioList()->UpdateScenarios(reply.scenarios);
    data.VoiceList()->UpdateVoiceIds(reply.voiceIds);
    if (gacha) {
        AskEverything(*gacha);
        if (gacha->IsConsumeTypeFree() && gacha->DailyLimitCount() >= 1 && gacha->IsDailyLimitOver(1))
            if (const auto menu = data.GlobalMenu()) menu->UpdateDailyGachaTime(gacha->DailyUpdatedAt());
    }
}

constexpr Sender Senders[] = {
    [] { return SendTo<GachaLoadAPI>(ShowList); },
    [] { return SendTo<GachaExecuteAPI>(ApplyDraw); },
    [] { return SendTo<GachaExecutePayAPI>(ApplyDraw); },
    [] {
        return SendTo<GachaResetAPI>([](const GachaResetAPIResponse& reply) {
            if (!reply.gachaResponse) return;
            Shown()->ResetBoxGacha(reply.gachaResponse->gachaId);
            if (const auto gacha = Shown()->GetGachaByGachaId(reply.gachaResponse->gachaId)) AskEverything(*gacha);
        });
    },
};

// The screen's own load, of a coach who has drawn from the daily, box and limited gachas today.
void OpenTheScreen() {
    static const GachaLoadAPIResponse opening = [] {
        const std::string seed = ReadFile(std::filesystem::path(ORVANE_KEPT_SEEDS) / "gacha/played-load");
        return FromJsonValue<GachaLoadAPIResponse>(Json::Parse(std::string_view(seed).substr(1))["ret"]);
    }();
    ShowList(opening);
}

}  // namespace

void FeedGachaReplies(std::string_view input) { FeedReply(input, Senders, Coach::SignedIn, OpenTheScreen); }

}  // namespace Orvane::Fuzz
