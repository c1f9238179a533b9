// The base of the four mini-games' views. The match scene builds one view per game, and each time that game comes up
// it initialises the view, waits until it is ready, fades it in, and starts it on the player's touch. The view plays
// and reports its end through the host.
#pragma once

#include <optional>

#include "base/shared.h"
#include "domain/match/soccer_game_data.h"
#include "engine/core/ref.h"
#include "features/minigame/soccer_game_host.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

// What the start reply holds for the games, shared by the scene and its views for the length of the match.
struct MiniGameRecords {
    Shared<Domain::SoccerGame::DribbleData> dribble;
    Shared<Domain::SoccerGame::PassData> pass;
    Shared<Domain::SoccerGame::ShootData> shoot;
    Shared<Domain::SoccerGame::DefenseData> defense;
    // For the shoot game: the member who takes the shot; none when the match names no shooter.
    std::optional<Domain::SoccerGame::ShootCharaData> shooter;
};

class MiniGameView : public ViewComponent {
public:
    // Called before every play of this game; a view played a second time sets itself up again.
    virtual void Initialize(SoccerGameHost& host, const MiniGameRecords& records) = 0;
    // True once the view's own preparation after Initialize has ended.
    virtual bool IsReady() const = 0;
    // Begins play, after the player's touch.
    virtual void StartGame() = 0;

    // The opacity of the whole view, for the cross-fade between games.
    float GetCanvasGroupAlpha() const;
    void SetCanvasGroupAlpha(float alpha);

protected:
    // Keeps the host, so that a game can reach it.
    void SetHost(SoccerGameHost& host) { _host = &host; }
    SoccerGameHost& Host() const { return *_host; }
    // The end of a failed play. Outside the lesson the failure of `game` and the game that comes next are saved, and it
    // is true; in the lesson nothing is saved, since the game is played again.
    bool SaveFailure(Domain::SoccerGame::SoccerGameType game, Domain::SoccerGame::SoccerGameType next) const;

private:
    Ref<SoccerGameHost> _host;
};

// Builds the view of one game inside `parent`, hidden; null for a game that this build lacks.
Ref<MiniGameView> BuildGameView(Node& parent, Domain::SoccerGame::SoccerGameType type);

}  // namespace Orvane::View::SoccerGame
