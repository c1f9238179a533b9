#include "features/minigame/games/pass/pass_game_view.h"

namespace Orvane::View::SoccerGame {

using Domain::SoccerGame::SoccerGameType;

Ref<MiniGameView> BuildGameView(Node& parent, SoccerGameType type) {
    switch (type) {
        case SoccerGameType::PASS_PHASE: return Ref<MiniGameView>(parent.Create<PassGameView>("PassGame"));
        default: return nullptr;
    }
}

}  // namespace Orvane::View::SoccerGame
