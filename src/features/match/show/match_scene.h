// What the match scene and its older form share: asking the server for the outcome, the music, the manga that follows
// whatever the scene shows first, and the way on to the result.
#pragma once

#include "config/define_audio.h"
#include "core/scene/scene_base.h"

namespace Orvane::View::Manga {
class MangaPlayback;
}

namespace Orvane::Scene {

class MatchScene : public Core::SceneBase {
public:
    static constexpr int TARGET_TYPE_MOB = 1, TARGET_TYPE_RIVAL = 2;

    void OnSceneEnd() override;
    bool IsTutorial() const { return _tutorialInitialized; }

    void OnButtonManga() { StartManga(); }
    void OnButtonRestart();
    void onButtonExit();

protected:
    // Builds the stadium, and gives the node for the scene's own view. The manga and the buttons lie over it.
    Node& BuildStage(Node& root);
    // For what covers that view: beneath the manga button, and hidden along with it once the cut image is down.
    Node& Foreground() const { return *_foreground; }

    // The steps of the start, in order.
    Routine LoadBackground();
    void RequestResult();
    Routine LoadMusic();
    void Reveal();
    // Once the result is there.
    Routine LoadSoccerManga();
    Routine OfferManga();

    // Of the button and the scene's own call, only the first starts the manga.
    void StartManga();
    bool IsMangaStarted() const { return _isMangaStarted; }
    View::Manga::MangaPlayback& Manga() const { return *_manga; }
    virtual void OnMangaCovered() {}
    virtual void OnMangaStart();
    virtual void SoccerMangaAnimEnd();

    int Progress() const { return _progress; }
    void ResultTutorialSoccer();

private:
    Routine cutSoccer();

    Ref<Image> _bgImage;
    Ref<Node> _stage, _foreground;
    Ref<Button> _mangaButton;
    Ref<View::Manga::MangaPlayback> _manga;
    int _bgmType = DefineBGM::GAME_MOB;
    int _progress = 1;
    bool _tutorialInitialized = false, _isMangaStarted = false;
};

}  // namespace Orvane::Scene
