// The story player. It plays the scenario of GlobalData::Adv under the reader's touches, reports the reading, and goes
// on to the scene named there.
#pragma once

#include "core/scene/scene_base.h"
#include "features/story/player/adv_controller.h"

namespace Orvane::View::Adv {
class AdvBgGroupController;
class AdvButtonGroupController;
class AdvCgGroupController;
class AdvCharaGroupController;
class AdvDataLoad;
class AdvEffectGroupController;
class AdvFadeFlashGroupController;
class AdvLogGroupController;
class AdvSelectGroupController;
class AdvSoccerLoad;
class AdvWindowGroupController;
enum class AdvButton;
}  // namespace Orvane::View::Adv

namespace Orvane::Scene {

class AdvScene : public Core::SceneBase, private View::Adv::AdvScriptHost {
public:
    void Build(Node& root);

private:
    using Command = View::Adv::AdvScriptParseData;
    enum class Phase { Loading, Playing, Ending };

    void BuildStage(Node& canvas);
    void BuildControls(Node& canvas);

    Routine Start() override;
    Routine StartAdvScript(int scriptNo);
    void OnUpdate() override;
    void OnTouch();
    void OnButton(View::Adv::AdvButton type);
    void PressButton(View::Adv::AdvButton type);
    void ExeAdvScript();
    bool StopSkipMode();

    void Perform(const Command& command) override;
    void PerformOnChara(const Command& command);
    void PerformOnScenery(const Command& command);
    void ExeAdvScript_AddText(const Command& command);
    void ExeAdvScript_Select(const Command& command);
    void ExeAdvScript_ShakeScreen(const Command& command);
    int SelectNo() const override;

    bool EndAdvScript() override;
    void Finish();
    // Read, and where its choices are reported, with this many of them taken.
    bool IsExhausted(int selectNum) const;
    Routine RequestScenarioReadAPI();
    Routine AdvanceTutorial();
    void LeaveScene();

    Ref<View::Adv::AdvBgGroupController> _bgGroupController;
    Ref<View::Adv::AdvCharaGroupController> _charaGroupController;
    Ref<View::Adv::AdvCgGroupController> _cgGroupController;
    Ref<View::Adv::AdvEffectGroupController> _effectGroupController;
    Ref<View::Adv::AdvFadeFlashGroupController> _fadeGroupController, _flashGroupController;
    Ref<View::Adv::AdvWindowGroupController> _windowGroupController;
    Ref<View::Adv::AdvSelectGroupController> _selectGroupController;
    Ref<View::Adv::AdvButtonGroupController> _buttonGroupController;
    Ref<View::Adv::AdvLogGroupController> _logGroupController;
    Ref<View::Adv::AdvController> _advController;
    Ref<View::Adv::AdvSoccerLoad> _advSoccerLoad;
    Ref<Camera> _uiCamera;
    Shared<View::Adv::AdvDataLoad> _advDataLoad;

    Phase _phase = Phase::Loading;
    int _advId = 0;
    int _skipCnt = 0;
    // Off from a press of a button or a choice until that touch has been swallowed.
    bool _isTouchEnabled = true;
};

}  // namespace Orvane::Scene
