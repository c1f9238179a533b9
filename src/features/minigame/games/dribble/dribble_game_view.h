// The dribble game. The player draws a path from the dribbler, who walks it past two defenders and over items toward
// the goal area on the right, spending dribble points as he walks and when a defender runs into him. Each goal clears
// a stretch of the course; after the third, or with the points or the path used up, the game ends.
#pragma once

#include "features/minigame/chara_score_view.h"
#include "features/minigame/games/dribble/dribble_figures.h"
#include "features/minigame/mini_game_view.h"

namespace Orvane::View::SoccerGame {

class DribbleGameView : public MiniGameView {
public:
    static constexpr float GOAL_AREA_X = 395;
    static constexpr int COUNT_SET_INIT = 10;
    static constexpr int MAX_ENENY_NUM = 2;
    static constexpr int ITEM_SLOTS = 4;
    // How far a field picture lies from the next; the scroll covers it at 40 a frame.
    static constexpr float FIELD_WIDTH = 800;
    // Where the dribbler starts the course; a scroll carries him with the field but no further left, so that he and
    // his ball stay on the screen.
    static constexpr float PLAYER_START_X = -330;

    void Build(Node& root);

    void Initialize(SoccerGameHost& host, const MiniGameRecords& records) override;
    bool IsReady() const override { return _isReady; }
    void StartGame() override;

    void UseDribble(int useNum);
    void FailedGame();
    void ClearGame();
    void SetItemStringData(const std::string& itemData);
    bool IsEndGame() const { return _isEnd; }
    int GetPlayerDribble() const { return _playerDribble; }
    Domain::SoccerGame::DribblePhaseType Phase() const { return _phase; }

    const DribbleIconPlayerView& Player() const { return *_playerView; }
    const DribbleIconEnemyView& Enemy(int index) const { return *_enemyViewList.at(index); }
    const DribbleIconItemView& Item(int index) const { return *_itemViewList.at(index); }

private:
    void OnUpdate() override;
    void InitEnemy();
    void InitItem();
    void InitNavigate();
    void InitObject();
    void ShowObject();
    void SetCountPlayerPosition();
    void SortCharacters();
    void SortEnemys();
    int ItemCount() const;
    Routine Ready();
    Routine StatusUpWaza();
    Routine PhaseClear();
    Routine BackGroundScroll();
    Routine RetryTutorial();

    Ref<Node> _backGround1, _backGround2;
    std::array<Ref<DribbleIconEnemyView>, MAX_ENENY_NUM> _enemyViewList;
    Ref<Node> _playerTarget1, _playerTarget2;
    std::array<Ref<DribbleIconItemView>, ITEM_SLOTS> _itemViewList;
    Ref<DribbleIconPlayerView> _playerView;
    Ref<CharaScoreView> _charaStatusView;
    Ref<DribbleGoalView> _goalView;
    std::optional<Domain::SoccerGame::DribbleCharaData> _charaData;
    Shared<Domain::SoccerGame::DribbleData> _dribbleData;
    Vec3 _spareBgPosition{0};
    Domain::SoccerGame::DribblePhaseType _phase = Domain::SoccerGame::DribblePhaseType::PHASE1;
    bool _isReady = false;
    bool _isEnd = true;
    int _playerDribble = 0;
    int _countSet = COUNT_SET_INIT;
    bool _isWazaInvoke = false;
    // The game has ended; a second report would be a second save.
    bool _isDecided = false;
};

}  // namespace Orvane::View::SoccerGame
