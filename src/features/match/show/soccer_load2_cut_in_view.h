// A panel that sweeps in to name a strategy, a skill or a special move. It is played at most once.
#pragma once

#include "domain/chara/costume_id.h"
#include "engine/widgets/widgets.h"
#include "features/match/show/soccer_load2_game_data_manager.h"
#include "foundation/view_component.h"

namespace Orvane {
class Animator;
}

namespace Orvane::View::Match {

enum class CutInKind { Strategy, Skill, Waza };

class SoccerLoad2CutInView : public ViewComponent {
public:
    // How many panels fit on the screen, and the room that each takes.
    static constexpr int DISPLAY_CUTIN_NUM = 4;
    static constexpr float CUTIN_WINDOW_HEIGHT = 132;

    void Build(Node& root, CutInKind kind, bool isUser);

    void SetupStrategy(Color paramColor, std::string nameStr, std::string infoStr, ParamType paramtype);
    // For a skill or a special move, once its member's picture is there.
    RoutineHandle LoadCharaImage(Domain::CostumeId costume);
    void Setup(std::string nameStr, std::string infoStr, ParamType paramtype);
    bool IsSetupEnd() const { return _isSetupEnd; }
    ParamType GetParamType() const { return _paramType; }

    void ReserveCutInAnimation() { _isReserve = true; }
    // As number `index` of `skkillNum` panels that are shown together.
    void PlayCutInAnimation(int index, int skkillNum);
    // Has no effect on a panel whose time has not come.
    void CancelCutInAnimation() { _isCancel |= _isReserve || _isPlayed; }

private:
    void BuildPicture(Node& body, CutInKind kind, float outwards);
    void SetPosition(int index, int skkillNum);
    void Raise(float distance);
    Routine FadeOut(int skkillNum);
    Routine MoveOut(int index, int skkillNum);
    Routine WaitCoroutine(float waitSeconds);

    Ref<Image> _charaImage;
    Ref<Text> _nameText, _infoText, _subNameText;
    Ref<OpacityGroup> _group;
    // Plays the panel's exit. Without one, the panel rises and fades.
    Ref<Animator> _animator;
    Ref<Graphic> _paramColorImage;
    ParamType _paramType{};
    bool _isSetupEnd = false, _isReserve = false, _isPlayed = false, _isCancel = false;
};

}  // namespace Orvane::View::Match
