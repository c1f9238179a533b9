// The practice match: asks the server to start it, shows the members' skills, runs the mini-games one after another
// in the order their results decide, with a banner after each, tells the server of every result, and at the end
// hands over to the result screen.
#pragma once

#include <map>
#include <set>

#include "core/scene/scene_base.h"
#include "domain/match/soccer_game_data.h"
#include "features/minigame/mini_game_view.h"
#include "features/minigame/soccer_game_host.h"

namespace Orvane::View::Manga {
class SoccerWazaScene;
}
namespace Orvane::View {
class TutorialCharaView;
}
namespace Orvane::View::SoccerGame {
class DescriptionTextView;
class SoccerGameSkillCutInGroupController;
}  // namespace Orvane::View::SoccerGame

namespace Orvane::Scene {

class SoccerGameScene : public Core::SceneBase, public View::SoccerGame::SoccerGameHost {
public:
    using SoccerGameType = Domain::SoccerGame::SoccerGameType;
    using SoccerGameData = Domain::SoccerGame::SoccerGameData;

    // Frames a clear or fail banner stays, and a goal's.
    static constexpr int SHOW_RESULT_COUNT = 30, SHOW_GOAL_COUNT = 40;
    // Seconds added to the skill cards' own time.
    static constexpr float CUT_IN_WAIT = 1.5f;

    enum class SoccerGameTutorialState { DEFENSE = 1, DRIBBLE = 2, PASS = 3, SHOOT = 4, END = 5 };

    void Build(Node& root);
    void OnSceneEnd() override;

    // What the games ask of the scene.
    SoccerGameData& GetGameData() override { return _gameData; }
    void SaveGameData(const SoccerGameData& gameData, bool isNotNextGame) override;
    void StartSoccerMangaWaza(int wazaId, Callback<> callStart, Callback<> callEnd) override;
    bool IsTutorial() const override { return _tutorialInitialized; }
    Routine RetryMassage() override;
    void UpdateStateDribble() override;
    void UpdateStatePass() override;
    void UpdateStateShoot() override;
    void UpdateStateEnd() override;
    std::weak_ptr<const void> Life() const override { return Component::Life(); }

    // The touch that starts the game on show.
    void OnTouch();
    // The guide's tap, taken only while she is shown.
    void EndWaitTouch();
    std::string GetNextMessage(int progress);

private:
    Routine Start() override;
    // Sets up the lesson match when the lesson has come to it.
    void InitializeTutorial();
    Routine TutorialGuide();
    // Outside the lesson, always.
    bool IsExplained(SoccerGameType type) const;
    Routine WaitTutorialTouch();
    Routine EndTutorialMatch();
    void ApplyStart(const WebAPI::SoccerGameStartAPIResponse& reply, int encounterManId);
    // What a match needs before its first game; false when the reply lacks it.
    bool CheckPlayable(const WebAPI::SoccerGameStartAPIResponse& reply);
    void LoadWazaScenes();
    Routine LoadWaza(int wazaId, int costumeId);

    void UpdateGame();
    Routine SkillCutIn();
    Routine ChangeGame(SoccerGameType type);
    Routine CrossFade(SoccerGameType from, SoccerGameType to);
    Routine NextGame();
    Routine ShowResult();
    Routine EndGame();
    void ShowError();

    Ref<View::SoccerGame::MiniGameView> ViewOf(SoccerGameType type) const;
    Ref<Node> TouchObjectOf(SoccerGameType type) const;
    void SetDescription(SoccerGameType type, bool isActive);
    void HideBanners();

    Ref<Image> _ImageBackGround;
    Ref<View::SoccerGame::SoccerGameSkillCutInGroupController> _skillCutInController;
    std::map<SoccerGameType, Ref<View::SoccerGame::MiniGameView>> _gameViews;
    Ref<Node> _clearObject, _failedObject, _defenseTransObject, _passTransObject, _shootClearObject;
    std::map<SoccerGameType, Ref<Node>> _touchObjects;
    Ref<View::SoccerGame::DescriptionTextView> _descriptionTextView;

    std::map<int, Ref<View::Manga::SoccerWazaScene>> _soccerWazaDictionary;
    std::set<int> _requestedWaza;
    int _wazaLoadCount = 0;
    std::vector<WebAPI::SoccerGameSkillCharaDataResponse> _skillDataList;
    View::SoccerGame::MiniGameRecords _records;
    SoccerGameData _gameData;
    bool _isStartTouch = false, _isStartFailed = false;
    // Between a game's start and its first report; a repeated report is dropped.
    bool _isGamePlaying = false;

    SoccerGameTutorialState _tutorialState = SoccerGameTutorialState::DEFENSE;
    // The last game the guide has explained; in the lesson a game waits for her before its touch to start shows.
    std::optional<SoccerGameTutorialState> _explainedState;
    int _tutorialProgressMessageIndex = 1, _progress = 1;
    bool _tutorialInitialized = false;
    Ref<View::TutorialCharaView> _tutorialCharaView;
    bool _isTouch = false, _isUpdate = false;
};

}  // namespace Orvane::Scene
