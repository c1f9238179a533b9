/*
 * Shows the one banner that fits a match result, holds it for a count of frames and hides it
 * again. Initialize has to run first: it picks the banner and sets _isWin, from which
 * UpdateDisplay takes its jingle and its hold. The screen polls _isEnd, and the callback carries
 * it on to the coach panel.
 */
#include "features/minigame/result/soccer_game_result_cut_in_view.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "engine/core/node.h"

namespace Orvane::View::SoccerGame {

using Domain::GameResultType;

void SoccerGameResultCutInView::Initialize(GameResultType gameResult) {
    _isEnd = false;
    GetNode().SetActive(true);
    for (const auto& banner : {_winObject, _bigVictoryObject, _fullVictoryObject, _loseObject, _drawObject})
        banner->SetActive(false);
    const std::pair<GameResultType, Ref<Node>> banners[]{{GameResultType::LOSE, _loseObject},
                                                         {GameResultType::WIN, _winObject},
                                                         {GameResultType::BIGVICTORY, _bigVictoryObject},
                                                         {GameResultType::FULLVICTORY, _fullVictoryObject},
                                                         {GameResultType::DRAW, _drawObject}};
    for (const auto& [type, banner] : banners)
        if (type == gameResult) banner->SetActive(true);
    // A draw is not a win here, so it gets the losing jingle and _loseDisplayFrame.
    _isWin = gameResult == GameResultType::WIN || gameResult == GameResultType::BIGVICTORY ||
             gameResult == GameResultType::FULLVICTORY;
}

Routine SoccerGameResultCutInView::UpdateDisplay(Callback<> callback) {
    PlaySE(_isWin ? DefineSE::SOCCER_WIN : DefineSE::SOCCER_LOSE);
    // By reference: the loop counts the member itself down to 0, one per frame.
    int& frames = _isWin ? _winDisplayFrame : _loseDisplayFrame;
    for (; frames > 0; --frames) co_await NextFrame();
    _isEnd = true;
    for (const auto& banner : {_winObject, _bigVictoryObject, _fullVictoryObject, _loseObject, _drawObject})
        if (banner->IsActiveSelf()) banner->SetActive(false);
    callback();
}

}  // namespace Orvane::View::SoccerGame
