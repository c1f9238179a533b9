// The pass game. The passer stands with the ball, one or two receivers at their places, each marked by an arrow, and
// two defenders patrol. The player flicks from the ball; it flies the flicked way, receivers near its line run to meet
// it, and it clears the pass at a receiver or fails at a defender or the field's edge. The flick plays the passer's
// technique and the count-up of the pass status, which hold the game.
#pragma once

#include "features/minigame/chara_score_view.h"
#include "features/minigame/games/arrow_object_view.h"
#include "features/minigame/games/pass/pass_figures.h"
#include "features/minigame/games/soccer_game_flick_view.h"
#include "features/minigame/mini_game_view.h"

namespace Orvane {
class Text;
}

namespace Orvane::View::SoccerGame {

class PassGameView : public MiniGameView, public PassGameField {
public:
    static constexpr int FLICK_INTERVAL = 20;

    void Build(Node& root);

    void Initialize(SoccerGameHost& host, const MiniGameRecords& records) override;
    bool IsReady() const override { return _isReady; }
    void StartGame() override;

    void CallFlickBallMove(Vec3 vector);
    bool IsEndGame() const override { return _isEnd; }
    void ClearGame(int charaId) override;
    void FailedGame() override;
    void StartCutInWaza() override;
    std::weak_ptr<const void> Life() const override { return Component::Life(); }

    // What the player aims with; for the journeys.
    const PassIconBallView& Ball() const { return *_ballView; }
    const PassIconTargetView& Receiver(int index) const { return index == 0 ? *_target1View : *_target2View; }

private:
    void OnUpdate() override;
    // The flick is taken only while the player aims: after the start, with the ball at rest and the game not held.
    bool IsAiming() const;
    Routine Ready();
    Routine StatusUpWaza();
    Routine RetryTutorial();
    void SetUpReceiver(PassIconTargetView& view, ArrowObjectView& arrow, size_t index, Vec2 place);

    Ref<PassIconBallView> _ballView;
    Ref<SoccerGameFlickView> _flickView;
    Ref<SdCharaObjectView> _passPlayerObjectView;
    Ref<Text> _passPlayerStatusText;
    Ref<CharaScoreView> _statusView;
    std::array<Ref<PassIconEnemyView>, 2> _enemyViews;
    Ref<PassIconTargetView> _target1View, _target2View;
    Ref<ArrowObjectView> _arrowTarget1, _arrowTarget2;
    Shared<Domain::SoccerGame::PassData> _passData;
    std::optional<Domain::SoccerGame::PassCharacterData> _passCharacter;
    std::vector<Domain::SoccerGame::PassCharacterData> _targetList;
    bool _isReady = false;
    bool _isEnd = true;
    bool _isStarted = false;
    // The pass has been decided; a second report would be a second save.
    bool _isDecided = false;
};

}  // namespace Orvane::View::SoccerGame
