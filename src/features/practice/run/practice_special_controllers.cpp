/*
 * Works out what the skills and costumes of the owned members add during an event, and shows or
 * hides the two views that tell of it. Each setup for an event gathers the matching master records
 * afresh into maps keyed by status, then looks up the status its view displays. Skills end as
 * summed figures, either a share of a base value or raw sums, while for costumes only the presence
 * of a record shapes the text. The outcome goes through Show, which also remembers it for the next
 * setup.
 */
#include "features/practice/run/practice_special_controllers.h"

#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/event/event_special.h"
#include "domain/event/master_event.h"
#include "domain/story/story_user.h"
#include "engine/widgets/text.h"
#include "master/tables/event_tables.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/specials/special_views.h"

namespace Orvane::View::Practice {
namespace {

using Domain::Store;

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

// Additive records count as they are, multiplying ones as a percentage of the base value. For a
// base of 10, an additive 2 and a multiplying 50 give 2 + 5 = 7. The argument's type picks the
// overload, so a base must be passed as an int and not as a bool.
float PracticeSkillSpecialController::StatusSkillSpecial::GetSkillSpecialTortalValue(int value) const {
    float total = 0;
    for (const auto& [special, duplicates] : recordList) {
        if (special->IsCalcTypeAdd()) total += special->SkillValue(duplicates);
        if (special->IsCalcTypeMultiply()) total += special->SkillValue(duplicates) / 100 * static_cast<float>(value);
    }
    return total;
}

// Sums one calculation type without applying it to a base: percentages stay percentages, so 20 and
// 30 give 50.
float PracticeSkillSpecialController::StatusSkillSpecial::GetSkillSpecialTortalValue(bool isCalcTypeAdd) const {
    float total = 0;
    for (const auto& [special, duplicates] : recordList)
        if (isCalcTypeAdd ? special->IsCalcTypeAdd() : special->IsCalcTypeMultiply())
            total += special->SkillValue(duplicates);
    return total;
}

void PracticeSkillSpecialController::Setup(bool isParamOnly) {
    const auto events = Store().MasterEventList();
    auto event = events->GetEventByEventType(Domain::EventType::EventMapPractice);
    if (!event) event = events->GetEventByEventType(Domain::EventType::EventMap);
    if (!event) return SetActive(false);
    Setup(event->EventId(), isParamOnly);
}

void PracticeSkillSpecialController::Setup(int eventId, bool isParamOnly) {
    // Puts back the state that the last Show recorded if the node was switched from elsewhere
    // since. The result of this setup then replaces it.
    if (_isSetuped && GetNode().IsActiveSelf() != _isSetupActive) SetActive(_isSetupActive);
    _isSetuped = true;
    if (eventId >= 1) {
        _statusSkillSpecialDictionary.clear();
        // Every owned member counts, whether he practises or not.
        for (const auto& chara : Store().CharaList()->GetCharas())
            for (const auto& skill : {chara->FieldSkill_1(), chara->FieldSkill_2(), chara->BenchSkill()}) {
                // An empty skill slot is passed over. The same skill on two members makes two
                // records, and both count towards the sum.
                if (!skill || skill->SkillId() <= 0) continue;
                if (auto special = Store().MasterSkillSpecialList()->GetSkillSpecial(eventId, skill->SkillId())) {
                    const int status = special->Status();
                    // Records of every status are kept, though the view reads only the entry for
                    // its display status.
                    _statusSkillSpecialDictionary[status].Add(std::move(special), skill->DuplicateCount());
                }
            }
        if (!_statusSkillSpecialDictionary.empty() && (isParamOnly ? SetupParamView() : SetupTotalParamView(eventId)))
            return Show(true);
    }
    Show(false);
}

// The figure that a bonus of this status raises: the event's encounter rate, or what the current
// story gives. A missing event or story and any other status yield 0, which keeps the total view
// hidden.
int PracticeSkillSpecialController::GetSkillSpecialBaseValue(int eventId, int status) {
    if (status == Domain::MasterSkillSpecial::EVENT_SOCCER_GAME_ENCOUNTER) {
        const auto event = Store().MasterEventList()->GetEvent(eventId);
        return event ? event->EncounterRate() : 0;
    }
    if (status == Domain::MasterSkillSpecial::STATUS_EMP) {
        const auto story = Domain::Tables().MasterEventStory()->TryFind(Store().StoryUser()->NowStoryId());
        return story ? story->GetEMP : 0;
    }
    return 0;
}

// As a share of the base: an encounter rate of 10 raised by 2 reads 20.
bool PracticeSkillSpecialController::SetupTotalParamView(int eventId) {
    const auto entry = _statusSkillSpecialDictionary.find(_displaySkillSpecialStatus);
    if (entry == _statusSkillSpecialDictionary.end()) return false;
    const int base = GetSkillSpecialBaseValue(eventId, _displaySkillSpecialStatus);
    // Without a base there is no share to tell of.
    if (base == 0) return false;
    const float total = entry->second.GetSkillSpecialTortalValue(base);
    // The bonus is rounded up to a whole point before the share is taken, so on a base of 10 a
    // bonus of 1.2 counts as 2 and gives 120, shown as 20. The ceiling is a float, which keeps the
    // division from being done in integers.
    const auto percent = static_cast<int>(std::nearbyint((base + std::ceil(total)) / base * 100.0));
    _paramView->Setup(_statusColor, _statusText, percent - 100);
    return true;
}

bool PracticeSkillSpecialController::SetupParamView() {
    const auto entry = _statusSkillSpecialDictionary.find(_displaySkillSpecialStatus);
    if (entry == _statusSkillSpecialDictionary.end()) return false;
    // The multiplying sum goes first and the additive one second, each rounded up on its own. No
    // base is needed here, so this view can show where the total view would stay hidden.
    _paramView->Setup(_statusColor, _statusText, Ceil(entry->second.GetSkillSpecialTortalValue(false)),
                      Ceil(entry->second.GetSkillSpecialTortalValue(true)));
    return true;
}

void PracticeSkillSpecialController::Show(bool isActive) {
    SetActive(isActive);
    _isSetupActive = isActive;
}

// Unlike the skill line, this does not fall back to the map event, and it hides once the
// practice-map event is in its result period.
void PracticeCostumeSpecialController::OnStart() {
    const auto event = Store().MasterEventList()->GetEventByEventType(Domain::EventType::EventMapPractice);
    if (event && !event->isNowTimeResult())
        Setup(event->EventId());
    else
        Show(false);
}

void PracticeCostumeSpecialController::Setup(int eventId) {
    if (_isSetuped && GetNode().IsActiveSelf() != _isSetupActive) SetActive(_isSetupActive);
    _isSetuped = true;
    if (eventId > 0) {
        _statusCostumeSpecialDictionary.clear();
        _statusCostumeSpecialEnemyDictionary.clear();
        const auto specials = Store().MasterCostumeSpecialList();
        for (const auto& chara : Store().CharaList()->GetCharas()) {
            const auto costume = chara->Costume();
            if (!costume || costume->CostumeId() <= 0) continue;
            // Each costume is looked up once for the members' bonus and once for the enemy team's,
            // so one costume can enter both maps.
            if (auto special = specials->GetCostumeSpecial(eventId, costume->CostumeId(), _displayCostumeSpecialStatus))
                _statusCostumeSpecialDictionary[special->Status()].recordList.emplace_back(special,
                                                                                           costume->DuplicateCount());
            if (auto special =
                    specials->GetCostumeSpecial(eventId, costume->CostumeId(), _displayCostumeSpecialStatusEnemy))
                _statusCostumeSpecialEnemyDictionary[special->Status()].recordList.emplace_back(
                    special, costume->DuplicateCount());
        }
        // Counted by status, which the lookup above narrows to one: only the smallest size is ever told.
        const auto count = _statusCostumeSpecialDictionary.count(_displayCostumeSpecialStatus);
        const auto enemyCount = _statusCostumeSpecialEnemyDictionary.count(_displayCostumeSpecialStatusEnemy);
        if (count != 0 || enemyCount != 0) {
            // The pattern is known only at run time, so fmt checks it here and throws if it is
            // malformed. It is filled in even when there is no bonus of this kind, and the text is
            // then dropped.
            std::string notice = fmt::format(fmt::runtime(_displayString), count == 1 ? "(小)" : "");
            if (count == 0) notice.clear();
            if (enemyCount > 0) {
                // The line break comes only between two notices, so an enemy notice alone starts
                // on the first line.
                if (!notice.empty()) notice += "\n";
                notice += "イベント敵チーム出現率アップ中！";
            }
            _displayText->SetText(notice);
            return Show(true);
        }
    }
    Show(false);
}

void PracticeCostumeSpecialController::Show(bool isActive) {
    SetActive(isActive);
    _isSetupActive = isActive;
}

}  // namespace Orvane::View::Practice
