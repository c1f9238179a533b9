// The real client against the real server over real HTTP, without a window, in virtual time. One seed decides the
// chance on both sides and how late each reply comes, so a run repeats exactly.
#pragma once

#include "base/files.h"
#include "server/local_server.h"
#include "tools/harness/lockstep/lockstep_http.h"
#include "tools/harness/player/player.h"

namespace Orvane::Testing {

class LockstepWorkers;

enum class StartAs {
    // At the title. With an empty data folder, that is a fresh install.
    Visitor,
    // Signed in: at the first step of the tutorial, or past it and well stocked.
    Beginner,
    Veteran,
};

struct GameOptions {
    StartAs player = StartAs::Veteran;
    // Where a signed-in player goes first. Empty stays in a blank scene, to set arguments or build views in.
    std::string scene = "Clubroom";
    // Changes the account before its first sign-in.
    std::function<void(Server::Context&)> prepare;
    // A player who signs in without the title has read the news, unless this is set, so that it covers no screen.
    bool hasUnreadNews = false;
    // The store asks before each purchase, as the game's own window does; by default it takes every purchase at once.
    bool asksAtTheStore = false;
    uint64_t seed = 1;
    std::string launchLink;
    // By default a temporary folder, and the packed sample content.
    std::filesystem::path dataFolder, contentFolder;
    // Another game's server, for a second device. Its clock then follows that game.
    std::shared_ptr<Server::LocalServer> server;
    // The server starts every practice match at its end.
    bool isMiniGameSkipped = false;
    // The testers' overlay over every scene, and a server that answers its commands.
    bool isDebug = false;
    // The game that every practice match starts with, 1 to 4 for one alone.
    int firstMiniGame = 0;
    // Workers on the platform's own pool, running beside the frames and sleeping in real time as in the game, rather
    // than taking turns with the frames. A run then no longer repeats exactly.
    bool hasFreeWorkers = false;
};

class Game : public Player {
public:
    // Wednesday, 15 April 2026, at noon in Japan.
    static constexpr int64_t StartTime = 1776222000;

    explicit Game(GameOptions options = {});
    ~Game() override;

    Engine& GetEngine() override { return *_engine; }
    void Step() override;

    // Cuts the client off from its storage as a kill would, and starts another at the title on the same data.
    void Restart();
    // The same without the title: the new client signs in by itself and goes to this scene.
    void RestartIn(const std::string& scene);
    // An ordinary scene switch, with its redirects; it returns once the overlay has gone.
    void Goto(const std::string& scene);
    // Starts an event's match as its button on the event map does. It returns once the overlay has gone: on the confirm
    // screen or in the opening scenario, or with too little CP where the player was.
    void StartMatch(int storyId);
    // The same without waiting.
    void BeginMatch(int storyId);
    // Waits until that scene is there and uncovered.
    void WaitForScreen(const std::string& scene);
    // Waits for the condition, unless the game comes to wait for the answer to an alert first, such as a failed
    // request's on the way into a screen. Gives what that alert says then, its texts joined by " | ".
    std::optional<std::string> WaitUnlessAsked(const std::string& what, const std::function<bool()>& condition);
    // Whether the client has started and no scene switch or loading screen covers the scene.
    static bool IsUncovered();
    // Runs a routine to its end, on a component that survives scene changes.
    void Complete(Routine routine);

    Server::LocalServer& LocalServer() { return *_options.server; }
    const std::shared_ptr<Server::LocalServer>& SharedServer() const { return _options.server; }
    LockstepHttp& Http() { return *_http; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    // The device's account, as the server has it.
    int UserId() const;
    Server::Account Account();
    // The server's and the device's time, which run on from there.
    void SetClock(int64_t unixTime);
    int64_t Now() const;

    // The game server's paths asked so far, in order, and the last exchange on one; that throws when there is none.
    std::vector<std::string> Requests();
    Server::Exchange LastRequest(std::string_view path);
    void WaitForRequest(const std::string& path);
    void ClearRequests();
    // "SE 1", "BGM 2", "VOICE 1020000": the cues played so far.
    std::vector<std::string>& Sounds() { return *_sounds; }
    const std::vector<std::string>& OpenedAddresses() const;
    // The exceptions that this game's clients have logged.
    std::vector<std::string> LoggedFaults() const;

protected:
    // Keeps the newest exchanges and cues alone, enough for what a check reads after a short run.
    void TrimRecords() override;

private:
    void Launch(const std::string& firstScene);
    void Kill();
    void SignIn(const std::string& scene);

    GameOptions _options;
    std::optional<TemporaryFolder> _temporaryFolder;
    // In frames since the epoch. The server's threads read it.
    std::shared_ptr<std::atomic<int64_t>> _clock;
    std::shared_ptr<std::vector<std::string>> _sounds = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> _earlierFaults;
    std::shared_ptr<LockstepHttp> _http;
    std::shared_ptr<LockstepWorkers> _workers;
    std::optional<Engine> _engine;
    uint64_t _launches = 0;
    // What BeginMatch started, which must outlive its request for the reply to lead on.
    std::shared_ptr<const void> _matchStarter;
};

}  // namespace Orvane::Testing
