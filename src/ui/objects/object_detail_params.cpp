/*
 * Fills the costume and skill panels of the large cell, either from the master tables or from what
 * the user holds. In each panel the two setters differ in where their values come from, and meet
 * in one method, Show or SetParam, that writes the shared widgets. The special move's text is
 * apart: SetCostumeText sets it, and Show leaves it alone.
 */
#include "ui/objects/object_detail_params.h"

#include "config/text_replacer.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "engine/widgets/text.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "ui/objects/holdings.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"
#include "util/string_utility.h"

namespace Orvane::View {
namespace {

using Domain::Store;
using Domain::Tables;

// Status counts from 1: 1 gives the first look, while 0 or a number past the end gives the utility
// look.
StatusLook LookOf(const Master::MasterSkillRecord& skill) {
    const bool isListed = skill.Status >= 1 && skill.Status <= std::ssize(StatusLooks);
    return isListed ? StatusLooks.at(skill.Status - 1) : StatusLook{"ユーティリティ", kit::Violet};
}

}  // namespace

void ObjectDetailCostumeParam::SetMasterCostume(int costumeId) {
    const auto costume = Tables().MasterCostume()->Find(costumeId);
    // The tables know no user's progress, so the gauge is at 0 and the band is hidden.
    Show(costumeId, costume->IsCGRarity(), 0, {costume->shoot, costume->dribble, costume->pass, costume->defense});
    _costumeOrvaneObj->SetActive(false);
}

void ObjectDetailCostumeParam::SetCostume(int costumeId) {
    const auto costume = Store().CostumeList()->GetCostume(costumeId);
    Show(costumeId, costume->IsCGRarity(), costume->GetLvExpRate(),
         {costume->Shoot(), costume->Dribble(), costume->Pass(), costume->Defense()});
    _costumeOrvaneObj->SetActive(true);
    _costumeOrvaneText->SetText(Halvery::StringUtility::getValueCommaStr(costume->Orvane()));
}

void ObjectDetailCostumeParam::Show(int costumeId, bool isCG, float expRate, const std::array<int, 4>& statuses) {
    SetActive(true);
    _expGauge->SetValue(expRate);
    _cgCostumeObj->SetActive(isCG);
    for (size_t i = 0; i < statuses.size(); ++i) {
        _statusViews.at(i).arrowObj->SetActive(statuses.at(i) > 0);
        _statusViews.at(i).text->SetText(std::to_string(statuses.at(i)));
    }
    _costumeSpecialView->SetDisplayCostumeSpecial(costumeId);
}

void ObjectDetailCostumeParam::SetCostumeText(bool active, bool isUser, int costumeId) {
    _costumeTextObj->SetActive(active);
    // Leaves before the lookup, so a caller that hides the text may pass -1 as the id.
    if (!active) return;
    const int wazaId = Tables().MasterCostume()->Find(costumeId)->wazaId;
    // Below 1 there is no special move, and the id must not reach the table.
    if (wazaId < 1) return ShowWaza(NoWazaText, "", "");

    const auto waza = Tables().MasterWaza()->Find(wazaId);
    // Null when `isUser` is false, so each use below tests `isUser` first.
    const auto costume = isUser ? Store().CostumeList()->GetCostume(costumeId) : nullptr;
    const std::string description =
        TextReplacer::WazaDescriotion(waza->Description, isUser ? costume->WazaPercent() : waza->Rate);
    if (isUser && costume->IsWazaUse()) return ShowWaza(waza->Name, description, "");
    // Not usable yet, or not the user's: only the first line is shown, which leaves room for the
    // unlock text. Without a break, find gives npos and substr keeps the whole.
    ShowWaza(waza->Name, description.substr(0, description.find('\n')),
             isUser ? WazaUnlockText(*costume) : "技習得度MAXで「技」開放");
}

void ObjectDetailCostumeParam::ShowWaza(std::string name, std::string description, std::string useText) {
    _costumeWazaText->SetText(std::move(name));
    _costumeWazaDescriptionText->SetText(std::move(description));
    // Tested before the next line moves the text away.
    _costumeWazaUseText->SetActive(!useText.empty());
    _costumeWazaUseText->SetText(std::move(useText));
}

void ObjectDetailSkillParam::SetMasterSkill(int skillId) {
    const auto skill = Tables().MasterSkill()->Find(skillId);
    SetParam(*skill, static_cast<float>(skill->Value), 0);
}

void ObjectDetailSkillParam::SetSkill(int skillId) {
    const auto skill = Store().SkillList()->GetSkill(skillId);
    SetParam(*skill->MasterSkill(), skill->SkillValue(), skill->DuplicateCount());
}

void ObjectDetailSkillParam::SetParam(const Master::MasterSkillRecord& masterSkill, float skillValue,
                                      int duplicateCount) {
    SetActive(true);
    _skillFrame->SetSkill(masterSkill);
    std::string stars;
    for (int i = 0; i < masterSkill.Rarity; ++i) stars += "★";
    _skillRarityText->SetText(std::move(stars));
    // A skill with two duplicates reads "Name+2"; with none the name stands alone.
    _skillNameText->SetText(duplicateCount > 0 ? fmt::format("{0}+{1}", masterSkill.Name, duplicateCount)
                                               : masterSkill.Name);
    _skillDescriptionText->SetText(TextReplacer::SkillDescription(masterSkill.Description, skillValue));

    const StatusLook status = LookOf(masterSkill);
    _skillText->SetText(fmt::format("{}　{}", Tables().MasterChara()->Find(masterSkill.CharaId)->Name, status.name));
    _skillStatusImage->SetColor(status.color);
    _skillSpecialView->SetDisplaySkillSpecial(masterSkill.SkillId);
}

}  // namespace Orvane::View
