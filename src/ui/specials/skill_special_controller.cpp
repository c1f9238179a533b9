/*
 * Sums up what the skills of a team give in an event and shows a row for each displayed status.
 * Setup picks the event, gathers the specials of members and bench into one entry for each status,
 * and then fills the rows in one of two ways: the percentage and the flat bonus side by side, or a
 * total worked out on a base value. The panel hides itself when there is no event or nothing to
 * display.
 */
#include "ui/specials/skill_special_controller.h"

#include "config/define.h"
#include "domain/chara/chara.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/event/event_special.h"
#include "domain/event/master_event.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "engine/widgets/text.h"
#include "master/tables/event_tables.h"
#include "master/tables/practice_tables.h"
#include "ui/specials/special_views.h"

namespace Orvane::View {
namespace {

using Domain::Store;
using Domain::Tables;

std::string Bonus(int value, std::string_view unit) {
    return fmt::format("<color='#0000FFFF'>+{}{}</color>", value, unit);
}

// Goes up at the least excess: 30.2 becomes 31, while 30 stays 30.
int RoundUp(float value) { return static_cast<int>(std::ceil(value)); }

void ShowUnlessEmpty(Text& label, std::string text) {
    // The text is tested before it is moved from, so these two lines cannot change places.
    label.SetActive(!text.empty());
    label.SetText(std::move(text));
}

}  // namespace

// The form for totals: 240 with 40 added is written 240(+40), the part in brackets in colour. The
// line between rows is left out after the last.
void SkillSpecialParamView::Setup(Color iconColor, std::string statusText, int totalValue, int addValue, bool isLast,
                                  bool isValueRate) {
    const std::string_view unit = isValueRate ? "%" : "";
    Show(iconColor, std::move(statusText), fmt::format("{}{}({})", totalValue, unit, Bonus(addValue, unit)), "", "");
    _partition->SetActive(!isLast);
}

// The form for bonuses alone. A part that is not above zero is left empty, which hides its label.
void SkillSpecialParamView::Setup(Color iconColor, std::string statusText, int rateValue, int addValue) {
    Show(iconColor, std::move(statusText), "", rateValue > 0 ? Bonus(rateValue, "%") : "",
         addValue > 0 ? Bonus(addValue, "") : "");
}

void SkillSpecialParamView::Setup(Color iconColor, std::string statusText, int rateValue) {
    Show(iconColor, std::move(statusText), Bonus(rateValue, "%"), "", "");
}

void SkillSpecialParamView::Show(Color iconColor, std::string statusText, std::string value, std::string rate,
                                 std::string add) {
    _iconImage->SetColor(iconColor);
    _statusText->SetText(std::move(statusText));
    ShowUnlessEmpty(*_valueText, std::move(value));
    ShowUnlessEmpty(*_paramRateValueText, std::move(rate));
    ShowUnlessEmpty(*_paramAddValueText, std::move(add));
    SetActive(true);
}

// The flat bonuses plus the percentages of `value`: a flat 10 and 15% on a base of 200 make 10 +
// 30 = 40. The argument's type picks the overload, so an int asks for this total and a bool for
// one of its two parts.
float SkillSpecialController::StatusSkillSpecial::GetSkillSpecialTortalValue(int value) const {
    // Dividing last keeps a whole result whole, where rounding up would turn the least excess into a point.
    return GetSkillSpecialTortalValue(true) + GetSkillSpecialTortalValue(false) * static_cast<float>(value) / 100;
}

// True sums the flat bonuses, false the percentages. Percentages are added to each other and not
// compounded: 10% and 5% make 15%.
float SkillSpecialController::StatusSkillSpecial::GetSkillSpecialTortalValue(bool isCalcTypeAdd) const {
    float total = 0;
    for (const auto& [special, duplicates] : recordList)
        if (isCalcTypeAdd ? special->IsCalcTypeAdd() : special->IsCalcTypeMultiply())
            total += special->SkillValue(duplicates);
    return total;
}

void SkillSpecialController::Setup(const Domain::Team& team, bool isParamOnly) {
    const auto events = Store().MasterEventList();
    auto event = events->GetEventByEventType(Domain::EventType::EventMapPractice);
    // The practice event goes first and the other map event stands in for it. With neither, the id
    // becomes 0, which hides the panel.
    if (!event) event = events->GetEventByEventType(Domain::EventType::EventMap);
    Setup(team, event ? event->EventId() : 0, isParamOnly, NoEnemy);
}

void SkillSpecialController::Setup(int teamIndex, int eventId, bool isParamOnly, int enemyTeamId) {
    Setup(*Store().TeamList()->GetTeamByIndex(teamIndex), eventId, isParamOnly, enemyTeamId);
}

void SkillSpecialController::Setup(const Domain::Team& team, int eventId, bool isParamOnly, int enemyTeamId) {
    if (eventId < 1) return SetActive(false);
    // The view can be set up again, and without this the new team's bonuses would be added to
    // those of the last one.
    _statusSkillSpecialDictionary.clear();
    SetStatusSkillSpecialDictionary(eventId, team.MemberCharaIdList());
    SetStatusSkillSpecialDictionary(eventId, team.BenchCharaIdList());
    // Each of the two gives whether it filled a row, and that decides whether the panel shows.
    SetActive(isParamOnly ? SetupParamView() : SetupTotalParamView(enemyTeamId));
}

void SkillSpecialController::SetStatusSkillSpecialDictionary(int eventId, const std::vector<int>& memberCharaList) {
    for (const int charaId : memberCharaList) {
        const auto chara = Store().CharaList()->GetChara(charaId);
        // Leaves out filler players, whose ids begin at this constant, and ids that the user's
        // list does not have.
        if (charaId >= Define::MOB_CHARACTER_START_ID || !chara) continue;
        // All three skills count, wherever the character stands, since members and bench both pass
        // through here. A skill that two characters have is counted twice.
        for (const auto& skill : {chara->FieldSkill_1(), chara->FieldSkill_2(), chara->BenchSkill()}) {
            // A slot without a skill may be null or hold an id of 0.
            if (!skill || skill->SkillId() <= 0) continue;
            if (const auto special = Store().MasterSkillSpecialList()->GetSkillSpecial(eventId, skill->SkillId()))
                Add({special, skill->DuplicateCount()});
        }
    }
}

// Keeps one entry for each status, in the order in which they first turn up, which is also the
// order of the rows.
void SkillSpecialController::Add(const MasterSkillSpecialRecord& record) {
    const int status = record.useSkillSpecial->Status();
    const auto entry = std::ranges::find(_statusSkillSpecialDictionary, status, &StatusSkillSpecial::status);
    if (entry == _statusSkillSpecialDictionary.end()) {
        _statusSkillSpecialDictionary.push_back({status, {record}});
    } else {
        entry->recordList.push_back(record);
    }
}

// The layout has a row and a look for each status that is displayed.
std::vector<const SkillSpecialController::StatusSkillSpecial*> SkillSpecialController::DisplayedSpecials() const {
    // The pointers lead into the dictionary, so they hold only until it is next changed.
    std::vector<const StatusSkillSpecial*> displayed;
    for (const StatusSkillSpecial& entry : _statusSkillSpecialDictionary)
        if (std::ranges::count(_displaySkillSpecialStatus, entry.status) > 0) displayed.push_back(&entry);
    return displayed;
}

bool SkillSpecialController::SetupParamView() {
    size_t rows = 0;
    for (const StatusSkillSpecial* entry : DisplayedSpecials()) {
        // Statuses count from 1 and the looks from 0.
        const SpecialStatusLook& look = SpecialStatusLooks()[entry->status - 1];
        // Each part is rounded up by itself, as the row shows them apart.
        _paramViewArray.at(rows++)->Setup(look.color, look.name, RoundUp(entry->GetSkillSpecialTortalValue(false)),
                                          RoundUp(entry->GetSkillSpecialTortalValue(true)));
    }
    return rows > 0;
}

bool SkillSpecialController::SetupTotalParamView(int enemyTeamId) {
    const auto displayed = DisplayedSpecials();
    for (size_t row = 0; const StatusSkillSpecial* entry : displayed) {
        const SpecialStatusLook& look = SpecialStatusLooks()[entry->status - 1];
        const int base = GetSkillSpecialBaseValue(entry->status, enemyTeamId);
        // `base` is an int, so this is the full total and not one of its parts. Where the base is
        // 0 the percentages add nothing, and a flat 12 shows as 12(+12).
        const int added = RoundUp(entry->GetSkillSpecialTortalValue(base));
        // Comparing pointers finds the last row, which gets no line beneath it.
        _paramViewArray.at(row++)->Setup(look.color, look.name, base + added, added, entry == displayed.back(), false);
    }
    return !displayed.empty();
}

// Only STATUS_EMP has a base. A given enemy team decides it alone: if its id is not in the table
// the base is 0, and the story is not asked. Without an enemy it comes from the story the user is
// at, or is 0 if that has no entry.
int SkillSpecialController::GetSkillSpecialBaseValue(int status, int enemyTeamId) {
    if (status != Domain::MasterSkillSpecial::STATUS_EMP) return 0;
    if (enemyTeamId != NoEnemy) {
        const auto enemy = Tables().MasterSoccerGameEnemyTeam()->TryFind(enemyTeamId);
        return enemy ? enemy->AddEmp : 0;
    }
    const auto story = Tables().MasterEventStory()->TryFind(Store().StoryUser()->NowStoryId());
    return story ? story->GetEMP : 0;
}

}  // namespace Orvane::View
