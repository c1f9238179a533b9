/*
 * Keeps a view's opacity in an OpacityGroup on its node and records a failed play together with
 * the game that follows.
 */
#include "features/minigame/mini_game_view.h"

#include "engine/core/node.h"
#include "engine/widgets/visual.h"

namespace Orvane::View::SoccerGame {

float MiniGameView::GetCanvasGroupAlpha() const {
    const auto* group = GetNode().Find<OpacityGroup>();
    // A node without a group counts as fully opaque; the setter adds one on first use.
    return group ? group->Alpha() : 1.0f;
}

void MiniGameView::SetCanvasGroupAlpha(float alpha) {
    auto* group = GetNode().Find<OpacityGroup>();
    if (!group) group = &GetNode().Add<OpacityGroup>();
    group->SetAlpha(alpha);
}

bool MiniGameView::SaveFailure(Domain::SoccerGame::SoccerGameType game, Domain::SoccerGame::SoccerGameType next) const {
    if (Host().IsTutorial()) return false;
    auto& data = Host().GetGameData();
    data.SaveGameResult(game, Domain::SoccerGame::ResultFailed);
    // Stored before the save, so that the data passed on already names the next game.
    data.SetPlayGameType(next);
    Host().SaveGameData(data, false);
    return true;
}

}  // namespace Orvane::View::SoccerGame
