// The skill cards that open a practice match: one per skill the server names, shown one after another and stacked in
// a window of four rows, the stack scrolling when there are more.
#pragma once

#include "api/records/soccer_game.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View::SoccerGame {

class SoccerGameSkillCutInView;

class SoccerGameSkillCutInGroupController : public Component {
public:
    static constexpr int SlotCount = 6;

    void Build(Node& root);

    // Fills a card per skill, a picture at a time. A skill of a member the club lacks has no card, and the cards run
    // out with the slots.
    Routine LoadSkillData(std::vector<WebAPI::SoccerGameSkillCharaDataResponse> skillDataList);
    // Starts the filled cards, 0.1 s apart, and gives the sum of their delays.
    float StartCutInSkill();
    Routine WaitCutInCoroutine(float waitSeconds);
    void CancelCutInSkill();
    bool IsLoadEndAll() const { return _isLoadEndSkillData && _isLoadEndWazaData; }
    int SkillDataNum() const { return _skillDataNum; }

private:
    Routine PlayCutInAnimationDelayCoroutine(float delay, int index, int count);

    std::array<Ref<SoccerGameSkillCutInView>, SlotCount> _skillCutInView;
    int _skillDataNum = 0;
    bool _isLoadEndSkillData = false, _isLoadEndWazaData = false;
    // The picture of the card being filled.
    Shared<Sprite> _picture;
};

}  // namespace Orvane::View::SoccerGame
