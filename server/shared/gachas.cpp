/*
 * Builds the fixed list of gachas and looks them up by id. Each Make function takes the common
 * defaults from Definition, overrides what differs, and puts the contents where its kind keeps
 * them: weighted rates beside the definition, or box, choice and retry rows inside it.
 * SampleGachas builds the list on its first call and keeps it, so the pointers from
 * FindSampleGacha stay valid while the program runs.
 */
#include "server/shared/gachas.h"

#include <ranges>

#include "config/tutorial_progress.h"

namespace Orvane::Server {
namespace {

using enum ObjectType;

// From the sample's first day to well past any test.
constexpr int64_t Opens = 1'700'000'000, Closes = 2'500'000'000;
// Stands both for a count without limit and, in the paid fields, for a kind of draw that the gacha
// does not set.
constexpr int NoLimit = -1;

constexpr int HirotoCoat = 11201, MasamuneCoat = 131201;
constexpr int Happi[] = {10801, 20801, 30801, 40801, 50801, 60801, 70801, 80801};

// A gacha starts out with no price, no limits, single draws and no paid draws, so each Make
// function has to set only what differs. The sort place is the id unless it is overridden.
MasterGachaResponse Definition(int id, int type, std::string name, std::string tabName, std::string banners) {
    return {.gachaId = id,
            .gachaType = type,
            .gachaTypeId = type,
            .name = std::move(name),
            .tabName = std::move(tabName),
            .consumeType = 1,
            .consumeNum = 0,
            .multiRollCount = 1,
            .dailyLimitCount = NoLimit,
            .totalLimitCount = NoLimit,
            .paySingleConsumeNum = NoLimit,
            .paySingleDailyLimit = NoLimit,
            .payMultiConsumeNum = NoLimit,
            .payMultiDailyLimit = NoLimit,
            .bannerPath = std::move(banners),
            .startTime = Opens,
            .endTime = Closes,
            .sort = id};
}

SampleGacha MakeLesson() {
    // The doubled backslash puts a backslash and an n into the tab name as two characters, not a
    // line break.
    auto gacha =
        Definition(GachaIds::Lesson, 4, "はじめての引き直しガチャ", "はじめて\\nガチャ", "gacha_banner_lesson");
    gacha.description = "はっぴ衣装が1着もらえます。納得いくまで引き直せます。";
    gacha.consumeType = 2;
    gacha.totalLimitCount = 1;
    // Its id is 999, which would sort it last; 0 puts it before the others, whose places are their
    // ids 1 to 6.
    gacha.sort = 0;
    // Takes the first five coats only, with a weight of 20 each, which makes 100.
    for (int index = 1; const int costume : Happi | std::views::take(5))
        gacha.masterRetryGachaContentResponses.push_back({.contentIndex = index++,
                                                          .objectType = static_cast<int>(Costume),
                                                          .objectId = costume,
                                                          .objectNum = 1,
                                                          .num = 20});
    return {.definition = gacha, .lessonProgress = TutorialProgress::Gacha};
}

// Free because consumeNum keeps its default of 0; the daily limit of 1 is what holds it back. The
// weights add up to 100.
SampleGacha MakeDaily() {
    auto gacha = Definition(GachaIds::Daily, 2, "デイリーガチャ", "デイリー", "gacha_banner_daily");
    gacha.description = "1日1回、無料で引けます。毎朝4時に回数が戻ります。";
    gacha.consumeType = 2;
    gacha.dailyLimitCount = 1;
    gacha.helpPath = "help/gacha_#GACHA_ID#";
    return {.definition = gacha,
            .rates = {{{Item, 1, 3}, 40},
                      {{Item, 2, 2}, 25},
                      {{MP, 0, 300}, 20},
                      {{SStar, 0, 10}, 10},
                      {{RoomItem, 10000002, 1}, 5}}};
}

// The eight fixed entries weigh 76 and the eight coats of Happi 3 each, 24 together, which makes
// 100. Adding a coat to Happi therefore shifts this total, and that of MakeSummer too.
std::vector<WeightedReward> CoatRates() {
    std::vector<WeightedReward> rates{{{Costume, HirotoCoat, 1}, 3},
                                      {{Costume, MasamuneCoat, 1}, 3},
                                      {{Skill, 104, 1}, 6},
                                      {{Skill, 204, 1}, 6},
                                      {{Item, 8, 1}, 10},
                                      {{Item, 4, 2}, 20},
                                      {{Item, 3, 2}, 20},
                                      {{RoomItem, 10000003, 1}, 8}};
    for (const int costume : Happi) rates.push_back({{Costume, costume, 1}, 3});
    return rates;
}

SampleGacha MakeCoat() {
    auto gacha = Definition(GachaIds::Coat, 2, "誓いのコートガチャ", "誓いの\\nコート",
                            "gacha_banner_coat_1,gacha_banner_coat_2");
    gacha.description = "★5衣装「誓いのコート」が登場！10回ガチャでは部屋アイテムのおまけつき。";
    gacha.consumeNum = 50;
    gacha.multiRollCount = 10;
    // MakeSummer names the same group, so the two gachas share their count of paid draws, as the
    // summer gacha's description tells the player.
    gacha.payGroupId = GachaIds::CoatGroup;
    gacha.paySingleConsumeNum = 30;
    gacha.paySingleDailyLimit = 1;
    gacha.payMultiConsumeNum = 400;
    gacha.payMultiDailyLimit = 1;
    gacha.extraMultiConfirm = 1;
    gacha.helpPath = "help/gacha_#GACHA_ID#";
    gacha.omake = "ガチャ1回につきMP 50";
    gacha.extraGachaAddText = "有償Sスター限定の1日1回お得ガチャあり";
    // The bonus counts per draw, so ten draws at once bring 500 MP.
    return {.definition = gacha, .rates = CoatRates(), .bonus = {{MP, 0, 50}}};
}

SampleGacha MakeSummer() {
    auto gacha = Definition(GachaIds::Summer, 2, "夏祭りはっぴガチャ", "夏祭り", "gacha_banner_summer");
    gacha.description =
        "★4衣装「夏祭りのはっぴ」が当たりやすい！同じ有償限定の回数を誓いのコートガチャと分け合います。";
    gacha.consumeNum = 30;
    gacha.multiRollCount = 10;
    gacha.payGroupId = GachaIds::CoatGroup;
    gacha.paySingleConsumeNum = 30;
    gacha.paySingleDailyLimit = 1;
    gacha.helpPath = "help/gacha_#GACHA_ID#";
    std::vector<WeightedReward> rates{{{Item, 1, 3}, 30}, {{Item, 5, 1}, 20}, {{MP, 0, 200}, 20}};
    // At 5 each the eight coats weigh 40 of 110 here, against 24 of 100 in CoatRates.
    for (const int costume : Happi) rates.push_back({{Costume, costume, 1}, 5});
    return {.definition = gacha, .rates = std::move(rates)};
}

SampleGacha MakeBox() {
    auto gacha = Definition(GachaIds::Box, 1, "部室ボックスガチャ", "ボックス", "gacha_banner_box");
    gacha.description = "中身がなくなるまで引けるボックスガチャ。★5衣装を引くとリセットできます。";
    gacha.consumeNum = 20;
    gacha.multiRollCount = 10;
    // Type, id, amount per draw, stock, and whether drawing it allows a reset. The last slot holds
    // ten draws of five items each; all stocks together make 20. Only the first slot, the ★5
    // costume, carries the reset flag.
    const std::tuple<ObjectType, int, int, int, int> slots[] = {
        {Costume, HirotoCoat, 1, 1, 1}, {Skill, 304, 1, 1, 0}, {Item, 8, 1, 2, 0}, {Item, 4, 1, 4, 0},
        {RoomItem, 20000002, 1, 2, 0},  {Item, 1, 5, 10, 0}};
    for (int index = 1; const auto& [type, id, amount, stock, resets] : slots)
        gacha.masterBoxGachaContentResponses.push_back({.contentIndex = index++,
                                                        .objectType = static_cast<int>(type),
                                                        .objectId = id,
                                                        .objectNum = amount,
                                                        .num = stock,
                                                        .resetFlag = resets});
    return {.definition = gacha};
}

SampleGacha MakeSelect() {
    auto gacha = Definition(GachaIds::Select, 3, "えらべる衣装ガチャ", "セレクト", "gacha_banner_select");
    gacha.description = "★4「夏祭りのはっぴ」から好きな1着をえらべます。";
    gacha.consumeNum = 300;
    gacha.totalLimitCount = 3;
    gacha.payGroupId = GachaIds::SelectGroup;
    gacha.paySingleConsumeNum = 200;
    gacha.paySingleDailyLimit = 1;
    gacha.helpPath = "help/gacha_#GACHA_ID#";
    // Rows are numbered from 1 in the order of Happi, so a new coat belongs at the end if the
    // existing choices are to keep their numbers.
    for (int index = 1; const int costume : Happi)
        gacha.masterSelectGachaContentResponses.push_back(
            {.contentIndex = index++, .objectType = static_cast<int>(Costume), .objectId = costume, .objectNum = 1});
    return {.definition = gacha};
}

SampleGacha MakeRetry() {
    auto gacha = Definition(GachaIds::Retry, 4, "引き直しスキルガチャ", "引き直し", "gacha_banner_retry");
    gacha.description = "出たスキルが気に入らなければ、何度でも引き直せます。";
    gacha.consumeNum = 100;
    gacha.payGroupId = GachaIds::RetryGroup;
    gacha.paySingleConsumeNum = 60;
    gacha.paySingleDailyLimit = 1;
    gacha.helpPath = "help/gacha_#GACHA_ID#";
    // Skill id and weight: three at 10 and two at 35 make 100. The weight goes into num, the field
    // that holds the stock in a box gacha's rows.
    const std::pair<int, int> skills[] = {{104, 10}, {204, 10}, {304, 10}, {102, 35}, {202, 35}};
    for (int index = 1; const auto& [skill, weight] : skills)
        gacha.masterRetryGachaContentResponses.push_back({.contentIndex = index++,
                                                          .objectType = static_cast<int>(Skill),
                                                          .objectId = skill,
                                                          .objectNum = 1,
                                                          .num = weight});
    return {.definition = gacha};
}

}  // namespace

const std::vector<SampleGacha>& SampleGachas() {
    // Built once, on the first call, and constant from then on; the language makes this first call
    // safe from several threads.
    static const std::vector<SampleGacha> gachas{MakeLesson(), MakeDaily(),  MakeCoat(), MakeSummer(),
                                                 MakeBox(),    MakeSelect(), MakeRetry()};
    return gachas;
}

// Gives null for an unknown id, so callers must check before they read the definition.
const SampleGacha* FindSampleGacha(int gachaId) {
    const auto& gachas = SampleGachas();
    const auto found =
        std::ranges::find(gachas, gachaId, [](const SampleGacha& gacha) { return gacha.definition.gachaId; });
    return found == gachas.end() ? nullptr : &*found;
}

}  // namespace Orvane::Server
