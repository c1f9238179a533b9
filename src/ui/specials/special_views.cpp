/*
 * Looks up the running event's bonuses for a skill or a costume, keeps them for callers to read,
 * and lights the mark of each status they raise.
 */
#include "ui/specials/special_views.h"

#include "domain/common/sources.h"
#include "domain/event/event_special.h"

namespace Orvane::View {

void SpecialMarks::ShowMarks(const std::vector<int>& statuses) {
    bool isAnyOn = false;
    // Marks match statuses by position, counted from 1, so {1, 3} lights the first and third. A
    // status without a mark is ignored.
    for (int status = 1; const Ref<Node>& mark : _statusObjectArray) {
        const bool isOn = std::ranges::count(statuses, status++) > 0;
        mark->SetActive(isOn);
        isAnyOn |= isOn;
    }
    SetActive(isAnyOn);
}

void SkillSpecialView::SetDisplaySkillSpecial(int skillId) {
    _skillSpecial = Domain::Store().MasterSkillSpecialList()->GetNowEventSkillSpecial(skillId);
    ShowMarks(_skillSpecial ? std::vector{_skillSpecial->Status()} : std::vector<int>{});
}

void CostumeSpecialView::SetDisplayCostumeSpecial(int costumeId) {
    _costumeSpecialList = Domain::Store().MasterCostumeSpecialList()->GetNowEventCostumeSpecialList(costumeId);
    std::vector<int> statuses;
    for (const auto& special : _costumeSpecialList) statuses.push_back(special->Status());
    ShowMarks(statuses);
}

}  // namespace Orvane::View
