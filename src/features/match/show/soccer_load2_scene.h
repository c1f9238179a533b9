// One story or event match: the battle show, then the manga of its decisive play.
#pragma once

#include "features/match/show/match_scene.h"

namespace Orvane::View {
class TutorialCharaView;
namespace Match {
class SoccerLoad2View;
}
}  // namespace Orvane::View

namespace Orvane::Scene {

class SoccerLoad2Scene : public MatchScene {
public:
    enum class TutorialSoccerLoad2State { None, Block, SoccerLoad, Manga, MangaEnd };

    void Build(Node& root);

    void BattleEnd() { StartRoutine(FadeOut()); }
    TutorialSoccerLoad2State TutorialState() const { return _state; }
    // Only in tutorial mode.
    void ChangeTutorialState(TutorialSoccerLoad2State state);

private:
    Routine Start() override;
    Routine waitSoccerLoadData();
    Routine BattleStart();
    Routine FadeOut();
    void OnMangaStart() override;
    void SoccerMangaAnimEnd() override;

    Routine TutorialCoroutine();
    void EndWaitTouch();

    Ref<View::Match::SoccerLoad2View> _view;
    Ref<Image> _fadeImage;
    Ref<View::TutorialCharaView> _tutorialCharaView;
    bool _isTouch = false;
    TutorialSoccerLoad2State _state = TutorialSoccerLoad2State::None;
};

}  // namespace Orvane::Scene
