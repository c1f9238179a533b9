// The older form of the match scene, to which no screen leads: in place of the battle show, a clock runs through the
// two halves while the members call out to each other.
#pragma once

#include "features/match/legacy/soccer_load_fkds_controller.h"
#include "features/match/show/match_scene.h"

namespace Orvane::View {
class InfoMessageView;
}

namespace Orvane::Scene {

class SoccerLoadScene : public MatchScene {
public:
    void Build(Node& root);

private:
    using LineTable = Master::MasterSoccerLoadText;

    void BuildClock(Node& root);

    Routine Start() override;
    void ChooseMembers();
    void ReadFiles();
    Routine initializeSoccerManga();
    Routine waitAllDataLoadEnd();
    void OnMangaCovered() override { _fkdsController->SetDisabled(); }

    Routine fkdsViewStart();
    Routine fkdsViewPlaying();
    Routine fkdsViewEnd();
    // Shows one of the member's lines, if he has any.
    void Call(LineTable& lines, int charaId, int& balloon, bool isOrder);
    void CallAndAnswer(LineTable& lines, int charaId, int& balloon);

    Routine ShowClock();
    Routine HideClock();
    Routine UpdateClock();
    Routine RunHalf();

    Ref<View::Match::SoccerLoadFkdsController> _fkdsController;
    Ref<View::InfoMessageView> _infoMessageView;
    Ref<OpacityGroup> _clockGroup;
    Ref<Text> _clockTimeText, _clockTimeStateText;
    Ref<Image> _clockImage, _clockNeedleImage;

    std::vector<int> _memberList;
    // A table whose file is missing has no lines.
    Master::MasterSoccerLoadTextStart _startTextData;
    Master::MasterSoccerLoadTextPlaying _playingTextData;
    Master::MasterSoccerLoadTextEnd _endTextData;
    View::Match::SoccerLoadFkdsController::Sprites _fkdsSpriteArray;
    // The playing chat has lasted long enough, and the server has chosen the manga.
    bool _isNextSceneLoadEnd = false, _isMangaChosen = false;
};

}  // namespace Orvane::Scene
