// The tables that follow a curve: the coach's ranks and the bonuses of bonds.
#include "content/builder/plan.h"
#include "content/steps/table_text.h"

namespace Orvane::Content {
namespace {

constexpr int TopRank = 50;
constexpr int BondCap = 99999;

std::string UserRanks() {
    TableText table("user_rank exp max_cp max_friend");
    for (int rank = 1; rank <= TopRank; ++rank) {
        const int gained = rank - 1;
        table.Add(rank, 10 * gained * (gained + 4), 25 + gained, 10 + gained / 2);
    }
    return table.Text();
}

// A new costume gives its listed statuses, and twice that in the last band.
std::string CostumeRates() {
    constexpr int LastBand = 10;
    const auto start = [](int band) { return 50 * band * (band + 1); };
    TableText table("start_orvane end_orvane rate");
    for (int band = 0; band <= LastBand; ++band)
        table.Add(start(band), band == LastBand ? BondCap : start(band + 1) - 1, 100 + 10 * band);
    return table.Text();
}

std::string PairBondBonuses() {
    constexpr int LastStep = 20;
    TableText table("TotalOrvanePoint AppendParameter");
    for (int step = 0; step <= LastStep; ++step) table.Add(100 * step * (step + 1), 10 * step);
    return table.Text();
}

}  // namespace

void GrowthTablesStep(const Sources&, Plan& plan) {
    plan.AddTable("m_user_rank.tsv", UserRanks());
    plan.AddTable("m_costume_orvane_rate.tsv", CostumeRates());
    plan.AddTable("m_chara_orvane_parameter.tsv", PairBondBonuses());
}

}  // namespace Orvane::Content
