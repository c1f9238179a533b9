// What every screen that plays a manga needs: the loading, the picture that covers the change, and the two buttons.
//
//     _manga = root.Create<MangaPlayback>("Manga");               // in Build, beside the screen's canvas
//     _manga->BeginLoad();                                        // at the screen's start
//     co_await _manga->Load(MakeShared<SoccerManga>(choice, true));
//
//     co_await _manga->Cover(camera);                             // for each showing
//     co_await _manga->ShowBehindCover(camera);                   // hide the screen's own view after this
//     co_await _manga->Uncover();
//     _manga->Start(onEnd, onWazaStart, onWazaEnd);
#pragma once

#include "engine/widgets/widgets.h"
#include "features/manga/soccer_manga.h"

namespace Orvane::Core {
class DataLoadingViewController;
}

namespace Orvane::View::Manga {

class SoccerScene;
class SoccerWazaScene;

class MangaPlayback : public Component {
public:
    // The scenes in the bundles draw from order 10 to 49, over a screen's canvas and under this one.
    static constexpr int SortingOrder = 50;

    // Makes `root` a canvas.
    void Build(Node& root);
    // "ButtonExit" and "ButtonRestart". They start hidden and without listeners.
    Button& ExitButton() const { return *_exitButton; }
    Button& RestartButton() const { return *_restartButton; }

    // Forgets the last manga's text choices, and starts reading the cover. Every read from then on is a background one.
    void BeginLoad();
    // The manga's scene, its technique's, and all that fills them; it ends when the player is ready.
    Routine Load(Shared<SoccerManga> soccerManga);
    // The player is ready and no background read is under way. Once true, it stays so.
    bool IsLoadEnd() const { return _isSoccerDataAllLoadEnd; }
    // The data-loading overlay, which lets taps through.
    void ShowDataLoad();
    void HideDataLoad();

    // Drops the cover, waits for IsLoadEnd, hides the overlay and readies the technique.
    Routine Cover(Ref<Camera> camera);
    // Takes one frame.
    Routine ShowBehindCover(Ref<Camera> camera);
    // After a pause, lifts the cover.
    Routine Uncover();
    void Start(Callback<> animEndCall, Callback<> wazaStartCall, Callback<> wazaEndCall);

private:
    Routine WaitSoccerDataAllLoadEnd();
    void MoveCover(float y);

    Ref<Image> _soccerCutImage;
    Ref<Button> _exitButton, _restartButton;
    Ref<Core::DataLoadingViewController> _dataLoading;
    Shared<SoccerManga> _soccerManga;
    Ref<SoccerScene> _soccerScene;
    Ref<SoccerWazaScene> _soccerWazaScene;
    bool _isSoccerDataAllLoadEnd = false;
};

}  // namespace Orvane::View::Manga
