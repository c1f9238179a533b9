// A member's statuses and skill slots as arrays, which is how the member screens lay them out.
#pragma once

#include <array>

#include "domain/chara/chara.h"
#include "domain/chara/skill.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View::Clubroom {

// Shoot, dribble, pass and defense.
using Statuses = std::array<int, 4>;
using StatusTexts = std::array<Ref<Text>, 4>;

// All 0 for none.
template <class Source>
Statuses StatusesOf(const Shared<Source>& source) {
    return source ? Statuses{source->Shoot(), source->Dribble(), source->Pass(), source->Defense()} : Statuses{};
}
void ShowStatuses(const StatusTexts& texts, const Statuses& statuses);

enum SkillSlot { FieldSlot1, FieldSlot2, BenchSlot, SkillSlotCount };

// The empty skill for a slot that holds none, or one that the player does not own.
Shared<Domain::Skill> SkillIn(const Domain::Chara& chara, int slot);

}  // namespace Orvane::View::Clubroom
