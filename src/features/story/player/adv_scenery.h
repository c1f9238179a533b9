// What concerns a story's whole picture: the background, the still, the effects, and the panels that fade and flash.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane {
class ParticleEmitter;
}

namespace Orvane::View::Adv {

class Shaker;

class AdvBgGroupController : public Component {
public:
    void Build(Node& root);

    void ScriptDisplayBg(Shared<Sprite> background);
    void ScriptShakeScreen(Vec2 power, int frameTime);
    void ScriptShakeEndScreen(int frameTime);
    // Tones all that the main camera shows, which leaves the text window out.
    void ScriptSepia();
    void ScriptSepiaEnd();

private:
    Ref<Image> _image;
    Ref<Shaker> _shaker;
};

class AdvCgGroupController : public Component {
public:
    void Build(Node& root);

    void ScriptDisplayCG(Shared<Sprite> still);
    // Mid-grey leaves the still as it is. The alpha is ignored.
    void ScriptSetColorCG(Color color);
    void ScriptHideCG();

private:
    Ref<Image> _image;
};

class AdvEffectGroupController : public Component {
public:
    // Makes the effects, from the picture that they share.
    void SetImage(const Shared<Sprite>& sheet);
    // A type that is no AdvEffect is ignored. An effect is moved only to a position other than the one that any effect
    // was given last.
    void ScriptEffect(int effectType, Vec2 position);
    void ScriptEffectEnd(int effectType);

private:
    Ref<ParticleEmitter> EmitterOf(int effectType) const;

    std::vector<Ref<ParticleEmitter>> _emitters;
    Vec2 _pos{0};
};

class AdvFadeFlashGroupController : public Component {
public:
    void Build(Node& root);

    // Takes the colour at once, and its alpha over the frames.
    void ScriptFadeInScreen(Color color, int frameTime);
    void ScriptFadeOutScreen(int frameTime);
    // The frames are those at full strength.
    void ScriptFlashScreen(Color color, int frameTime);

private:
    void Recolor(Color color);
    Routine FadeTo(float alpha, int frameTime);
    Routine Flash(float alpha, int frameTime);

    Ref<Image> _panel;
    RoutineHandle _fade, _flash;
};

}  // namespace Orvane::View::Adv
