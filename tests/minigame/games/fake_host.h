// The match scene as a game sees it, for playing one game on a field of its own.
#pragma once

#include "features/minigame/soccer_game_host.h"

namespace Orvane::Testing {

// Plays no technique, so that both of its calls come at once, as the scene does for a member without one.
class FakeHost : public Component, public View::SoccerGame::SoccerGameHost {
public:
    Domain::SoccerGame::SoccerGameData& GetGameData() override { return data; }
    void SaveGameData(const Domain::SoccerGame::SoccerGameData& gameData, bool isNotNextGame) override {
        saves.push_back(
            fmt::format("{} next {}", isNotNextGame ? "keep" : "save", static_cast<int>(gameData.GameType())));
    }
    void StartSoccerMangaWaza(int wazaId, Callback<> callStart, Callback<> callEnd) override {
        log.push_back(fmt::format("waza {}", wazaId));
        callStart();
        callEnd();
    }
    bool IsTutorial() const override { return isTutorial; }
    Routine RetryMassage() override {
        log.push_back("retry");
        co_await Frames(5);
    }
    void UpdateStateDribble() override { log.push_back("state dribble"); }
    void UpdateStatePass() override { log.push_back("state pass"); }
    void UpdateStateShoot() override { log.push_back("state shoot"); }
    void UpdateStateEnd() override { log.push_back("state end"); }
    std::weak_ptr<const void> Life() const override { return Component::Life(); }

    Domain::SoccerGame::SoccerGameData data;
    bool isTutorial = false;
    std::vector<std::string> saves, log;
};

}  // namespace Orvane::Testing
