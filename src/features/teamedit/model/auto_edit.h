// Builds a whole team from the owned members by one emphasis. The emphasis ranks the members and orders the slots; the
// best member left takes the next slot, whatever its position.
#pragma once

#include <map>

#include "domain/common/model.h"
#include "domain/team/formation.h"
#include "features/teamedit/model/local_team_edit.h"

namespace Orvane::Domain {
class Chara;
class Skill;
}  // namespace Orvane::Domain

namespace Orvane::Domain::TeamEdit {

enum class EditType { Shoot, Dribble, Pass, Defense };

class AutoEdit {
public:
    explicit AutoEdit(const TeamResponse& localTeam) : _localTeam(localTeam) {}

    // The positions in the order in which they are served.
    static const std::array<PositionType, 4>& EditTypeOrder(EditType editType);

    // Keeps nothing of the team but its id and formation.
    void SetAutoTeam(EditType editType);
    const TeamResponse& GetEditTeam() const { return _localTeam; }

private:
    using Positions = std::vector<PositionType>;

    static bool IsFieldSkillEquip(const SharedList<Chara>& charas);
    // All slots in the order of filling, beginning with `exclusion`, the filled ones.
    static std::vector<int> SetOrderPosList(EditType editType, const Formation& formation, bool isPrioritySkill,
                                            const Positions& orderSkillPositions, const std::vector<int>& exclusion);
    // Ranks `charas` and gives the first. On a skill slot, the positions that his skills serve become wanted.
    static Shared<Chara> SetOrderChara(EditType editType, bool isSkill, SharedList<Chara>& charas,
                                       Positions& orderSkillPositions);
    static void SetOrderSkillPositions(const Shared<Skill>& skill, Positions& orderSkillPositions);
    void SetLeaderCharaId();
    static std::map<int, int> GetTotalCostumeOrvane();
    static void SetLeaderToTotalOrvane(const std::map<int, int>& totalOrvaneDictionary, int charaId, int& leaderId,
                                       int& maxOrvane);
    void SetBench(const SharedList<Chara>& charas);

    TeamResponse _localTeam;
};

}  // namespace Orvane::Domain::TeamEdit
