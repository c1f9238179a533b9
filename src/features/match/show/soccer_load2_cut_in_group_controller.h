// One side's cut-in panels: it fills them all before the show, and plays those of a turn when their phase comes.
#pragma once

#include "features/match/show/soccer_load2_cut_in_view.h"

namespace Orvane::View::Match {

class SoccerLoad2CutInGroupController : public Component {
public:
    void Build(Node& root, bool isUser);

    void InitStrategy(bool isUser, const SoccerLoad2GameDataManager& gameDataManager);
    void InitSkill(bool isUser, const SoccerLoad2GameDataManager& gameDataManager);
    void InitWaza(bool isUser, const SoccerLoad2GameDataManager& gameDataManager);
    bool IsLoadEndAll() const { return _loadsEnded == 2; }

    // The panels follow one another; it gives the seconds by which that lengthens the phase.
    float StartCutIn(CutInKind kind, ParamType paramType);
    void CancelCutIn(CutInKind kind);

private:
    using Panel = Ref<SoccerLoad2CutInView>;

    Routine LoadPanels(CutInKind kind, bool isUser, std::vector<SoccerLoad2GameDataManager::Effect> effects);
    Routine PlayCutInAnimationDelayCoroutine(Panel view, float waitSeconds, int index, int skkillNum);

    std::map<CutInKind, std::vector<Panel>> _cutInViews;
    int _loadsEnded = 0;
};

}  // namespace Orvane::View::Match
