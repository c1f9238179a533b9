#include "server/shared/catalogue.h"

#include "server/banners/sample_banners.h"
#include "server/shared/events.h"

namespace Orvane::Server {
namespace {

// The period of what is always on: the years 2000 to 2099.
constexpr int64_t Always = 946'684'800, Forever = 4'102'444'800;

// They may not contain commas.
constexpr std::array FooterLines{
    "晴原高校サッカー部へようこそ！ 部員たちと全国を目指しましょう",
    "CPは5分ごとに1回復します。1日1回は無料で全回復できます",
    "部員同士のオルヴァネ値が上がると能力もアップします",
    "機種変更の前にメニューから引き継ぎコードを発行してください",
};

}  // namespace

GameDefineResponse GameDefine() {
    return {.practiceCharaStatusOne = 6,
            .practiceCharaStatusTwo = 7,
            .practiceCharaStatusThree = 8,
            .practiceCharaStatusUserRankBonus = 1,
            .littlePresentFavoriteRate = 1.5f,
            .partnerCharaOrvane = 100};
}

std::vector<MasterBannerResponse> Banners(const Context& context) {
    std::vector<MasterBannerResponse> banners;
    for (const SampleBanner& sample : SampleBanners()) {
        const int number = static_cast<int>(banners.size()) + 1;
        const auto event = sample.eventId != 0 ? FindEvent(context, sample.eventId)
                                               : MasterEventResponse{.startTime = Always, .resultEndTime = Forever};
        banners.push_back({.bannerId = number,
                           .imagePath = sample.image,
                           .bannerType = sample.type,
                           .param = fmt::format(fmt::runtime(sample.param), context.baseUrl),
                           .sort = number,
                           .startTime = event.startTime,
                           .endTime = event.resultEndTime});
    }
    return banners;
}

std::vector<std::string> FooterTexts() {
    std::vector<std::string> texts;
    for (const char* line : FooterLines)
        texts.push_back(fmt::format("{},{},1,1,{},{}", texts.size() + 1, line, Always, Forever));
    return texts;
}

// During the sea breeze cup two of the first members' skills draw its opponents to practice more often: one by two
// points, one by a tenth of the event's rate, each more with duplicates.
std::vector<MasterSkillSpecialResponse> SkillSpecials(const Context&) {
    constexpr int EncounterRate = 2, Add = 1, Multiply = 2;
    return {{.eventId = EventId::SeaBreezeCup,
             .skillId = 101,
             .status = EncounterRate,
             .value = 2,
             .maxValue = 4,
             .maxDuplicate = 4,
             .calcType = Add},
            {.eventId = EventId::SeaBreezeCup,
             .skillId = 202,
             .status = EncounterRate,
             .value = 10,
             .maxValue = 20,
             .maxDuplicate = 4,
             .calcType = Multiply}};
}

// During the summer camp the first members' plain uniforms draw its opponents: the captain's raises how often they
// come, the playmaker's how often they are the event's own.
std::vector<MasterCostumeSpecialResponse> CostumeSpecials(const Context&) {
    constexpr int EncounterRate = 2, EnemyRate = 3, Add = 1;
    return {{.eventId = EventId::SummerCamp,
             .costumeId = 10000,
             .status = EncounterRate,
             .value = 2,
             .maxValue = 4,
             .maxDuplicate = 4,
             .calcType = Add},
            {.eventId = EventId::SummerCamp,
             .costumeId = 20000,
             .status = EnemyRate,
             .value = 5,
             .maxValue = 10,
             .maxDuplicate = 4,
             .calcType = Add}};
}

}  // namespace Orvane::Server
