/*
 * Creates the view for a game type as a child of the given node and returns it as a MiniGameView,
 * so callers need not know the four classes.
 */
#include "features/minigame/games/defense/defense_game_view.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "features/minigame/games/shoot/shoot_game_view.h"

namespace Orvane::View::SoccerGame {

using Domain::SoccerGame::SoccerGameType;

Ref<MiniGameView> BuildGameView(Node& parent, SoccerGameType type) {
    switch (type) {
        case SoccerGameType::DRIBBLE_PHASE: return Ref<MiniGameView>(parent.Create<DribbleGameView>("DribbleGame"));
        case SoccerGameType::PASS_PHASE: return Ref<MiniGameView>(parent.Create<PassGameView>("PassGame"));
        case SoccerGameType::SHOOT_PHASE: return Ref<MiniGameView>(parent.Create<ShootGameView>("ShootGame"));
        case SoccerGameType::DEFENSE_PHASE: return Ref<MiniGameView>(parent.Create<DefenseGameView>("DefenseGame"));
        // Any other type creates nothing and gives an empty Ref, so the caller has to test the
        // result.
        default: return nullptr;
    }
}

}  // namespace Orvane::View::SoccerGame
