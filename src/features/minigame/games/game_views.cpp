#include "features/minigame/mini_game_view.h"

namespace Orvane::View::SoccerGame {

// The games are not part of this build yet; the server starts every match at its end.
Ref<MiniGameView> BuildGameView(Node& /*parent*/, Domain::SoccerGame::SoccerGameType /*type*/) { return nullptr; }

}  // namespace Orvane::View::SoccerGame
