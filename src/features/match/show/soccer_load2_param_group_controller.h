// What one side shows in one turn: its players, the number that counts up or down, and whether it won.
#pragma once

#include "domain/chara/costume_id.h"
#include "engine/widgets/widgets.h"
#include "features/match/show/soccer_load2_game_data_manager.h"

namespace Orvane {
class Animator;
}

namespace Orvane::View::Match {

// The arrows that go with a count.
class SoccerLoad2SkillEffectGroupController : public Component {
public:
    void Build(Node& root);

    // Up or down by the sign; nothing for 0.
    void StartEffect(int value);
    void CancelEffect();

private:
    Routine EffectCoroutine(Ref<Animator> effect);

    Ref<Animator> _upEffectAnimator, _downEffectAnimator;
    bool _isCancel = false;
};

class SoccerLoad2ParamGroupController : public Component {
public:
    static constexpr float COUNT_PARAM_WAIT = 0.033f;

    struct ParamData {
        // Its sign chooses the effect.
        int paramValue = 0;
        int beforeParam = 0, afterParam = 0;
    };

    void Build(Node& root, ParamType paramType, bool isUser);

    // The first of them stands in front. It ends when their pictures are there.
    Routine LoadLineUp(std::vector<Domain::CostumeId> players);
    // Only the first call has an effect.
    void InitDefaultParam(int defaultParam);
    int ShownParam() const { return _shownParam; }

    void BattleStart();
    // Each readies the count of its kind, and shows the value that it starts from.
    void SetupStrategy(const ParamData& paramData) { Setup(strategyParamData, paramData); }
    void SetupSkill(const ParamData& paramData) { Setup(skillParamData, paramData); }
    void SetupWaza(const ParamData& paramData) { Setup(wazaParamData, paramData); }
    // Each counts as its kind was set up, after a second's pause, and gives the seconds of the count alone.
    float ParamUpStrategy() { return ParamUp(strategyParamData); }
    float ParamUpSkill() { return ParamUp(skillParamData); }
    float ParamUpWaza() { return ParamUp(wazaParamData); }
    // Shows the count's end at once. With no count under way, it cuts the next one short.
    void CancelParamUp();
    // Throws the number at the other side's.
    void Clash();
    void ShowOutcome(bool isWin);
    void BattleEnd();

private:
    void BuildLineUp(Node& root, bool isUser);
    void BuildPlate(Node& root, ParamType paramType, bool isUser);
    void Show(int value);
    void Setup(ParamData& slot, const ParamData& paramData);
    float ParamUp(const ParamData& paramData);
    Routine ParamCountUpCoroutine(int before, int after, int add);
    void EndCount();
    Routine FadeOutCoroutine();

    Ref<Text> _paramValueText;
    Ref<Animator> _paramValueAnimator, _animInAnimator, _clashAnimator, _lineUpAnimator;
    Ref<OpacityGroup> _group;
    Ref<SoccerLoad2SkillEffectGroupController> _skillEffectGroupController;
    std::vector<Ref<Image>> _playerImages;
    // A kind that has not been set up counts nothing.
    ParamData strategyParamData, skillParamData, wazaParamData;
    RoutineHandle _count;
    int _countAfterParam = 0;
    int _shownParam = 0;
    bool _isSetDefaultParam = false, _isCancel = false;
};

// The stamp that ends a turn.
class SoccerLoad2ResultGroupController : public Component {
public:
    void Build(Node& root);

    void StartResult(bool isWin);
    void BattleEnd();
    // Makes the win's stamp ready at the size that it is first drawn at.
    void PrepareStamp() const;

private:
    Routine FadeOutCoroutine();

    Ref<Animator> _loseAnimator, _winAnimator;
    Ref<OpacityGroup> _group;
};

}  // namespace Orvane::View::Match
