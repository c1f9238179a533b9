// The cut-in of one technique: a scene of its own, which interrupts a comic or a practice match.
#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View::Manga {

// Plays the sounds that the cut-in's animation asks for.
class SoccerMangaWazaInfo : public Component, public AnimationListener {
public:
    // Each costume has a voice of its own; a mob's, or 0, has none.
    void Setup(int costumeId);
    void OnPlaySe(int no);
    void OnPlayVoice();

private:
    void OnAnimationEvent(const AnimationEvent& event) override;

    int _voiceId = 0;
};

class SoccerWazaScene : public Component {
public:
    // `manga` carries the animator, and the SoccerMangaWazaInfo if there is one.
    explicit SoccerWazaScene(Node& manga);

    void Setup(Ref<Camera> camera, int costumeId);
    // Makes it ready for another showing.
    void Init();
    // The comic stands still until the cut-in has ended.
    void startSoccerMangaWaza(Animator& soccerAnimator, Callback<> wazaStartCall, Callback<> wazaEndCall);
    void startSoccerMangaWaza(Callback<> wazaStartCall, Callback<> wazaEndCall, float playSpeed);

private:
    void OnUpdate() override;

    Ref<Node> _manga;
    Ref<Animator> _mangaAnimator, _soccerAnimator;
    std::vector<Ref<Canvas>> _cutArray;
    Ref<SoccerMangaWazaInfo> _wazaInfo;
    Callback<> _wazaEndCall;
    int _costumeId = 0;
    bool _isPlayStart = false;
};

}  // namespace Orvane::View::Manga
