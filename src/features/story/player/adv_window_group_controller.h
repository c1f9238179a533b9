// A story's text window: it types each text under its speaker's name, and points a tail at him.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::View::Adv {

class AdvCharaGroupController;
class AdvCharaView;
class AdvLogGroupController;
class Shaker;

struct AdvText {
    // Below 0, the tail stays as it is.
    int charaId = -1;
    std::string name, text;
    // The tail's outline lies behind the frame and its filling in front. Both may be empty.
    Shared<Sprite> windowImage, kuchibasiImage1, kuchibasiImage2;
    bool jump = false;
    int fontSize = 0;
    float fontAlpha = 1;
    Color nameColor = Colors::Black;
};

class AdvWindowGroupController : public Component {
public:
    void Build(Node& root, Ref<AdvCharaGroupController> charas);
    // The menu buttons are hidden along with the window, and every text goes into the log.
    void Connect(Ref<OpacityGroup> buttonGroup, Ref<AdvLogGroupController> log);

    void ScriptAddText(AdvText text);
    void ScriptShakeScreen(Vec2 power, int frameTime);
    void ScriptShakeEndScreen(int frameTime);
    void ScriptWindowOn() { SetAlpha(1); }
    void ScriptWindowOff() { SetAlpha(0); }
    void ScriptAuto();
    void ScriptAutoEnd();

private:
    void OnUpdate() override;
    void SetNametext(const std::string& name, Color nameColor);
    void SetTail(const AdvText& text);
    void ShowTail(bool isShown);
    void SetWindowKuchiDir();
    void SetAlpha(float alpha);
    Routine PutTextDraw(std::string putStr);
    Routine WaitAuto(int wait);
    Routine SearchChara(int charaId, bool jump);

    Ref<AdvCharaGroupController> _charaGroupController;
    Ref<AdvLogGroupController> _logView;
    Ref<Image> _windowImage, _windowKuchiBackImage, _windowKuchiFrontImage;
    Ref<Node> _touchWaitImage, _autoImage, _namePlate;
    Ref<Text> _windowNameText, _windowMessageText;
    Ref<OpacityGroup> _group, _buttonGroup;
    Ref<Shaker> _shaker;

    Ref<AdvCharaView> _speaker;
    RoutineHandle _typewriter, _search;
};

}  // namespace Orvane::View::Adv
