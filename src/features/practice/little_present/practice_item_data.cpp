/*
 * Works out how many uses of a gift still raise something. Each raised value gives a number of
 * uses left below its cap, and the item's effects decide how these numbers combine. For a pair
 * only the bond is looked at; for one member the four parameters and the costume's bond are
 * gathered first and then passed to the combining rule.
 */
#include "features/practice/little_present/practice_item_data.h"

#include "config/define.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"

namespace Orvane::View::Practice::LittlePresent {
namespace {

// Stands for "no limit" inside std::min, and equals the defaults in SelectableRooms.
constexpr int Unlimited = 999;

}  // namespace

int SelectableUses(int value, int cap, int perUse) {
    // This also keeps a zero out of the division below.
    if (perUse < 1) return Unlimited;
    // Dividing as double keeps the fraction for the rounding up: from 95 to a cap of 100 at 2 a
    // use is 2.5, so 3 uses, the last one partly lost.
    return static_cast<int>(std::ceil(static_cast<double>(cap - value) / perUse));
}

int ItemData::GetSelectableNumShoot(const Domain::Chara& chara) const {
    return SelectableUses(chara.Shoot(), chara.AppendShootMax(), shoot);
}
int ItemData::GetSelectableNumDribble(const Domain::Chara& chara) const {
    return SelectableUses(chara.Dribble(), chara.AppendDribbleMax(), dribble);
}
int ItemData::GetSelectableNumPass(const Domain::Chara& chara) const {
    return SelectableUses(chara.Pass(), chara.AppendPassMax(), pass);
}
int ItemData::GetSelectableNumDefense(const Domain::Chara& chara) const {
    return SelectableUses(chara.Defense(), chara.AppendDefenseMax(), defense);
}
int ItemData::GetSelectableNumOrvane(int currentOrvane) const {
    return SelectableUses(currentOrvane, Define::PARAM_CAP_ORVANE, orvane);
}

int ItemData::EffectCount() const {
    int count = 0;
    for (const int effect : {orvane, shoot, dribble, pass, defense}) count += effect > 0;
    return count;
}

SelectableRooms ItemData::RoomsOf(const Domain::Chara& chara, int coachOrvane) const {
    // The order must follow the members of SelectableRooms, as the values are matched by position.
    return {GetSelectableNumShoot(chara), GetSelectableNumDribble(chara), GetSelectableNumPass(chara),
            GetSelectableNumDefense(chara), GetSelectableNumOrvane(coachOrvane)};
}

// A single effect (or none) is bounded by everything; several by the best of the parameters they raise, the count
// pop-up keeping it within the owned count.
int ItemData::SelectableNumFor(const SelectableRooms& rooms) const {
    const auto [a, b, c, d, e] = rooms;
    if (EffectCount() <= 1) {
        // Effects the item lacks count as 999, so one raised value at its cap is enough to give 0.
        if (std::min({a, b, c, d, e}) <= 0) return 0;
        return std::min({itemNum, a, b, c, d, e});
    }
    // With shoot room 3 and pass room 5 the answer is 5, although the last two uses add no shoot.
    // The bond's room takes no part here.
    return std::max({shoot > 0 ? a : 0, dribble > 0 ? b : 0, pass > 0 ? c : 0, defense > 0 ? d : 0});
}

int ItemData::GetSelectableNum(int charaId, int targetId) const {
    const Domain::GlobalData& store = Domain::Store();
    if (targetId != -1) {
        const int room = GetSelectableNumOrvane(store.CharaOrvaneList()->GetOrvane(charaId, targetId));
        return room <= 0 ? 0 : std::min(room, itemNum);
    }
    const auto chara = store.CharaList()->GetChara(charaId);
    // An unknown member can be given nothing; one without a costume counts as having a bond of 0.
    if (!chara) return 0;
    const int coachOrvane = chara->Costume() ? chara->Costume()->Orvane() : 0;
    return SelectableNumFor(RoomsOf(*chara, coachOrvane));
}

}  // namespace Orvane::View::Practice::LittlePresent
