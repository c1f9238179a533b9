/*
 * Fills the card for one of a member's skills. The three public methods differ only in the getter
 * they pass as a member pointer, and Initialize does the rest for them all.
 */
#include "ui/match/chara_skill_view.h"

#include "assets/pictures.h"
#include "domain/chara/chara.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "engine/widgets/text.h"

namespace Orvane::View {

void CharaSkillView::InitializeFieldSkill_1(int charaId) { Initialize(charaId, &Domain::Chara::FieldSkill_1); }

void CharaSkillView::InitializeFieldSkill_2(int charaId) { Initialize(charaId, &Domain::Chara::FieldSkill_2); }

void CharaSkillView::InitializeBenchSkill(int charaId) { Initialize(charaId, &Domain::Chara::BenchSkill); }

void CharaSkillView::Initialize(int charaId, Slot slot) {
    const auto chara = Domain::Store().CharaList()->GetChara(charaId);
    // A member who is not found and an empty slot both end as no skill, so one test covers them,
    // and chara is known to be set past the return.
    const auto skill = chara ? ((*chara).*slot)() : nullptr;
    const bool isEquipped = skill && skill->SkillId() > 0;
    SetActive(isEquipped);
    if (!isEquipped) return;

    _fieldSkillTitle->SetText(skill->SkillName());
    _fieldSkillDetail->SetText(skill->SkillDescription());
    Core::Pictures::ShowCharaIcon(_charaIcon, charaId);
    _charaName->SetText(chara->Name());
}

}  // namespace Orvane::View
