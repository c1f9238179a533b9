// The pictures of items, skills and furniture, as lists and dialogs show them.
#include "content/art/icons.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

constexpr float NormalSize = 128, SmallSize = 96;

// A table of things, and the names of a row's pictures.
struct GoodsTable {
    const char* path;
    // The column whose text DrawGoods turns into the picture. The id comes from column 0 in each
    // table.
    size_t nameColumn;
    // Patterns for the id. A table that leaves smallName out has it empty, and its rows then get
    // no small picture.
    std::string_view normalName, smallName;
};
constexpr GoodsTable GoodsTables[]{{"tables/m_item.tsv", 2, "item_{:04}", "item_s_{:04}"},
                                   {"tables/m_recovery_item.tsv", 1, "recovery_{:04}"},
                                   {"tables/m_key_item.tsv", 1, "key_{:04}"},
                                   {"tables/m_room_item.tsv", 2, "room_{:09}", "room_s_{:09}"}};

// Scales the icon from IconExtent units to the wanted size, so one drawing serves both sizes. The
// pattern is known only at run time, and fmt throws if it doesn't suit an int. Id 7 turns
// "item_{:04}" into item_0007.
void AddIcon(Plan& plan, std::string_view pattern, int id, const Svg& icon, float size) {
    plan.AddPicture(Category::Item, fmt::format(fmt::runtime(pattern), id),
                    icon.Document(Vec2(size), {}, size / IconExtent), {.density = 2});
}

SkillIcon SkillOf(const SourceRow& row) {
    // The unnumbered ones count on from the one before: Type is 2, CharaId 3 and StatusColumn 7.
    enum Column { Rarity = 1, Type, CharaId, Target = 6, StatusColumn };
    constexpr int BenchType = 2, FirstOpponentTarget = 7;
    const int status = row.Int(StatusColumn);
    // Both ends belong to the range. It is tested on the plain number, before the cast below.
    if (status < static_cast<int>(Status::Shoot) || status > static_cast<int>(Status::Defense))
        row.Fail("this status has no icon");
    return {.status = static_cast<Status>(status),
            .rarity = row.Int(Rarity),
            .weakensOpponents = row.Int(Target) >= FirstOpponentTarget,
            .isFromBench = row.Int(Type) == BenchType,
            .owner = row.Int(CharaId) > 0 ? std::optional(LookOf(row.Int(CharaId))) : std::nullopt};
}

}  // namespace

void ItemsStep(const Sources& sources, Plan& plan) {
    for (const GoodsTable& table : GoodsTables) {
        for (const SourceRow& row : sources.Rows(table.path)) {
            const Svg icon = DrawGoods(row.Text(table.nameColumn));
            AddIcon(plan, table.normalName, row.Int(0), icon, NormalSize);
            if (!table.smallName.empty()) AddIcon(plan, table.smallName, row.Int(0), icon, SmallSize);
        }
    }
    for (const SourceRow& row : sources.Rows("tables/m_skill.tsv")) {
        const Svg icon = DrawSkill(SkillOf(row));
        AddIcon(plan, "skill_{:09}", row.Int(0), icon, NormalSize);
        // The small name pads the id to four digits, not nine: id 12 gives skill_000000012 and
        // skill_s_0012.
        AddIcon(plan, "skill_s_{:04}", row.Int(0), icon, SmallSize);
    }
    AddIcon(plan, "emp_{:04}", 1, DrawEventPoint(), NormalSize);
}

}  // namespace Orvane::Content
