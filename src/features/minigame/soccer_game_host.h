// What a mini-game's view may ask of the match scene that runs it. The scene implements this; the games know nothing
// else of it, so that they can be built and tested without the scene.
#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace Orvane::Domain::SoccerGame {
class SoccerGameData;
}

namespace Orvane::View::SoccerGame {

class SoccerGameHost {
public:
    // The match state. A game writes its result, the next game and the next players into it before it reports.
    virtual Domain::SoccerGame::SoccerGameData& GetGameData() = 0;
    // Reports the end of a game: the server hears of it and the next game follows. With `isNotNextGame` the state is
    // only kept (a dribble phase cleared, an item picked up).
    virtual void SaveGameData(const Domain::SoccerGame::SoccerGameData& gameData, bool isNotNextGame) = 0;
    // Plays a member's technique cut-in: `callStart` once it covers the field, `callEnd` when it is gone. Without a
    // cut-in for `wazaId` both run at once.
    virtual void StartSoccerMangaWaza(int wazaId, Callback<> callStart, Callback<> callEnd) = 0;

    // The lesson match: the guide's word after a failure, which the game waits for before its next try, and the
    // advance of the guide as each game is cleared.
    virtual bool IsTutorial() const = 0;
    virtual Routine RetryMassage() = 0;
    virtual void UpdateStateDribble() = 0;
    virtual void UpdateStatePass() = 0;
    virtual void UpdateStateShoot() = 0;
    virtual void UpdateStateEnd() = 0;

    // So that a game can hold the scene by a Ref.
    virtual std::weak_ptr<const void> Life() const = 0;

protected:
    ~SoccerGameHost() = default;
};

}  // namespace Orvane::View::SoccerGame
