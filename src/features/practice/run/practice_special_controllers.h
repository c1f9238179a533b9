// What the event bonuses of all owned members' skills and costumes add during an event: a line in the practice
// choice, and a notice of the costumes' bonuses. Both hide themselves when there is nothing to tell.
#pragma once

#include <map>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class MasterCostumeSpecial;
class MasterSkillSpecial;
}  // namespace Orvane::Domain

namespace Orvane::View {
class SkillSpecialParamView;
}

namespace Orvane::View::Practice {

class PracticeSkillSpecialController : public ViewComponent {
public:
    struct MasterSkillSpecialRecord {
        Shared<Domain::MasterSkillSpecial> useSkillSpecial;
        int skillDuplicateCount = 0;
    };
    struct StatusSkillSpecial {
        std::vector<MasterSkillSpecialRecord> recordList;

        void Add(Shared<Domain::MasterSkillSpecial> master, int duplicateCount) {
            recordList.push_back({std::move(master), duplicateCount});
        }
        // What the records add to this base value.
        float GetSkillSpecialTortalValue(int value) const;
        float GetSkillSpecialTortalValue(bool isCalcTypeAdd) const;
    };

    void Build(Node& root);

    // For the running practice-map event, else the map event.
    void Setup(bool isParamOnly);
    void Setup(int eventId, bool isParamOnly);
    static int GetSkillSpecialBaseValue(int eventId, int status);

private:
    bool SetupTotalParamView(int eventId);
    bool SetupParamView();
    void Show(bool isActive);

    Color _statusColor = Colors::White;
    std::string _statusText;
    Ref<SkillSpecialParamView> _paramView;
    std::map<int, StatusSkillSpecial> _statusSkillSpecialDictionary;
    int _displaySkillSpecialStatus = 2;
    bool _isSetuped = false, _isSetupActive = false;
};

class PracticeCostumeSpecialController : public ViewComponent {
public:
    struct StatusCostumeSpecial {
        std::vector<std::pair<Shared<Domain::MasterCostumeSpecial>, int>> recordList;
    };

    // `displayString` has one place, for the size of the bonus.
    void Build(Node& root, std::string displayString);

    void Setup(int eventId);

private:
    void OnStart() override;
    void Show(bool isActive);

    std::string _displayString;
    Ref<Text> _displayText;
    std::map<int, StatusCostumeSpecial> _statusCostumeSpecialDictionary, _statusCostumeSpecialEnemyDictionary;
    int _displayCostumeSpecialStatus = 2, _displayCostumeSpecialStatusEnemy = 3;
    bool _isSetuped = false, _isSetupActive = false;
};

}  // namespace Orvane::View::Practice
