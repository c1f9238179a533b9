// The gacha's replies: the load read into the list that the screen shows, every figure of each gacha asked as its
// views ask them, and a draw's reply applied to the coach's belongings.
#include "api/gacha.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/chara/voice.h"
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
    static constexpr const char* Daily = "daily";
    gacha.TabName();
    gacha.HelpPath();
    gacha.IsOpen();
    gacha.isReset();
    for (int roll : {1, gacha.MultiRollCount()}) {
        gacha.IsDailyLimitOver(roll);
        gacha.IsTotalLimitOver(roll);
        gacha.IsPayDailyLimitOver(Daily, roll);
        gacha.GetPayDailyLimitLeft(Daily, roll);
        gacha.GetGachaDailyRollCount(Daily, roll);
    }
    gacha.GetDailyLimitLeft();
    gacha.GetTotalLimitLeft();
    if (gacha.IsBoxGacha()) {
        gacha.GetTotalMaxNum();
        gacha.GetTotalNum();
        for (int content = 0; content < static_cast<int>(gacha.MasterBoxGachaContentResponses().size()); ++content) {
            gacha.GetMaxNum(content);
            gacha.GetNum(content);
        }
    }
}

void ApplyDraw(const GachaExecuteAPIResponse& reply) {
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
}

constexpr Sender Senders[] = {
    [] {
        return SendTo<GachaLoadAPI>([](const GachaLoadAPIResponse& reply) {
            Domain::GachaList gachas(reply.masterGachaResponses);
            gachas.UpdateGachas(reply.gachaResponses);
            gachas.UpdateGachaPayDailies(reply.gachaPayDailyResponses);
            for (const auto& gacha : gachas.GetGachas()) AskEverything(*gacha);
            for (const auto& gacha : gachas.GetGachas())
                if (gacha->IsBoxGacha() && gacha->isReset()) gachas.ResetBoxGacha(gacha->GachaId());
        });
    },
    [] { return SendTo<GachaExecuteAPI>(ApplyDraw); },
    [] { return SendTo<GachaExecutePayAPI>(ApplyDraw); },
    [] { return SendTo<GachaResetAPI>(); },
};

}  // namespace

void FeedGachaReplies(std::string_view input) { FeedReply(input, Senders); }

}  // namespace Orvane::Fuzz
