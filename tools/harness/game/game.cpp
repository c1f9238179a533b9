/*
 * Runs the whole client without a window against a local server, one frame at a time, for tests to
 * drive. The constructor picks a data folder and server, launches the client and signs in; Launch
 * builds a new engine and its services, and Step advances clock, network, workers and engine in
 * that order. The server, the clock and the recorded sounds belong to the Game and outlive an
 * engine, so Kill and a new Launch act as a restart of the app on the same data. The waits end
 * only through such steps, and most of them lean on IsUncovered.
 */
#include "tools/harness/game/game.h"

#include <thread>

#include "ui/dialogs/store_pay_dialog.h"

#include "app/client.h"
#include "core/boot/account_store.h"
#include "core/boot/boot_loader.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "engine/widgets/text.h"
#include "foundation/alerts/alert_view_controller.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/preference_store.h"
#include "platform/device/device.h"
#include "platform/opener/address_opener.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"
#include "platform/store/local_store.h"
#include "platform/workers/workers.h"
#include "server/shared/news.h"
#include "tools/harness/frame_demo/frame_demo_scene.h"
#include "tools/harness/gallery/gallery.h"
#include "tools/harness/lockstep/lockstep_workers.h"
#include "ui/match/soccer_start.h"

namespace Orvane::Testing {
namespace {

using namespace Platform;
using Core::OrvaneSceneManager;

// Writes each cue as its type's name and index, parted by a space. The list is shared with the
// Game, and each launch gets a new recorder on the same list, so cues from before a restart stay
// in it.
class CueRecorder : public Halvery::CueListener {
public:
    explicit CueRecorder(std::shared_ptr<std::vector<std::string>> cues) : _cues(std::move(cues)) {}
    void OnCuePlayed(Halvery::AudioTypeEnum type, int index) override {
        _cues->push_back(fmt::format("{} {}", NameOf(type), index));
    }

private:
    std::shared_ptr<std::vector<std::string>> _cues;
};

// Gives Complete a component to run routines on that belongs to no scene of the game.
struct RoutineRunner : Halvery::SingletonComponent<RoutineRunner> {};

}  // namespace

// True once start-up is done and neither a scene switch nor the loading cover is in the way. The
// boot loader is tested first, as it may not exist yet in the first frames.
bool Game::IsUncovered() {
    const auto boot = Core::BootLoader::Instance();
    return boot && boot->IsReady() && !OrvaneSceneManager::Instance()->IsSwitching() &&
           !Core::Loading::Instance()->IsLoading();
}

Game::Game(GameOptions options) : _options(std::move(options)), _clock(std::make_shared<std::atomic<int64_t>>()) {
    SetClock(StartTime);
    // Noted before the folder is replaced by a temporary one, since the database below also
    // depends on whether the caller named a folder.
    const bool isKept = !_options.dataFolder.empty();
    if (isKept) std::filesystem::create_directories(_options.dataFolder);
    if (!isKept) _options.dataFolder = _temporaryFolder.emplace().Path();
    if (!_options.server) {
        // The server reads the same clock as the device, through a shared pointer, so a SetClock
        // or a step moves both at once.
        _options.server = std::make_shared<Server::LocalServer>(Server::ServerOptions{
            .contentFolder = _options.contentFolder.empty() ? ORVANE_CONTENT_DIR : _options.contentFolder,
            .databaseFile = isKept ? _options.dataFolder / "server.sqlite" : "",
            .clock = [clock = _clock] { return *clock / Time::FramesPerSecond; },
            .seed = _options.seed,
            .isRecording = true,
            .isMiniGameSkipped = _options.isMiniGameSkipped,
            .isDebug = _options.isDebug,
            .firstMiniGame = _options.firstMiniGame});
    }

    // A visitor stays at the title with no account made, so `scene` and `prepare` go unused.
    if (_options.player == StartAs::Visitor) {
        Launch(SceneName::Title);
        return;
    }
    Launch(App::LaunchSceneName);
    // A kept folder may already hold a user, who is then signed in as is; `prepare` runs only for
    // an account made here. The account must be stored before SignIn waits for start-up.
    if (UserId() == 0) {
        Server::GameServer& server = LocalServer().Game();
        const auto account = server.CreateAccount(_options.player == StartAs::Veteran ? Server::AccountKind::Veteran
                                                                                      : Server::AccountKind::New);
        if (_options.prepare) server.RunAs(account.userId, _options.prepare);
        Core::StoreAccount({account.userId, account.viewId, account.key, account.iv});
    }
    SignIn(_options.scene);
}

Game::~Game() = default;

void Game::Launch(const std::string& firstScene) {
    // Each launch has its own seed, yet a run can be repeated: with seed 7 the first launch uses 7
    // and the next 8.
    const uint64_t seed = _options.seed + _launches++;
    _engine.emplace(seed);
    Runtime::State<Settings>() = Settings(LocalServer().BaseUrl());
    const Folders& folders = Runtime::Install<Folders>(std::make_shared<Folders>(Folders::Under(_options.dataFolder)));
    Runtime::Install<Preferences>(std::make_shared<Preferences>(folders.data));
    Runtime::Install<ProtectedStorage>(std::make_shared<ProtectedStorage>(folders.data, ProtectedStorage::Place::File));
    // The launch link is taken out of the options, so only the first launch sees it and a restart
    // opens without it.
    Runtime::State<Device>() = {
        .name = "harness",
        .model = "headless",
        .operatingSystem = "Linux",
        .launchLink = std::exchange(_options.launchLink, ""),
        .now = [clock = _clock] { return static_cast<double>(*clock) / Time::FramesPerSecond; }};
    Runtime::Install<AddressOpener>(std::make_shared<RecordingOpener>());
    const auto store = std::make_shared<LocalStore>(folders.data, seed);
    if (_options.asksAtTheStore) View::AskAtTheStore(*store);
    Runtime::Install<StoreService>(store);
    // The Game keeps its own typed pointer as well, because Step and the request records need more
    // than the HttpClient service offers.
    Runtime::Install<HttpClient>(_http = std::make_shared<LockstepHttp>(seed));
    // With free workers `_workers` stays null, which is how Step knows that there is nothing to
    // advance by hand.
    if (_options.hasFreeWorkers)
        Runtime::Install<WorkerScheduler>(MakeWorkerScheduler());
    else
        Runtime::Install<WorkerScheduler>(_workers = std::make_shared<LockstepWorkers>());
    Runtime::Install<Halvery::CueListener>(std::make_shared<CueRecorder>(_sounds));

    Scenes::Register(GallerySceneName, [](Node& root) {
        BuildGallery(root);
        Core::Loading::Instance()->Hide(0);
    });
    Scenes::Register<FrameDemoScene>(FrameDemoScene::Name);
    App::StartClient(firstScene, _options.isDebug);
    _engine->Step();
}

// The clock moves first, so everything in the frame sees the same time; replies and worker results
// come before the engine's step, which can then use them in the same frame.
void Game::Step() {
    const Runtime::Scope scope(_engine->GetRuntime());
    ++*_clock;
    _http->Step();
    if (_workers) _workers->Step();
    _engine->Step();
    // Free workers run in real time, and a frame without a window takes far less than their work: the master data
    // that start-up reads on one would still be half read when a wait's patience of frames ran out on a busy machine.
    // Each frame leaves them a little time, so that they decide now between frames and now while one runs.
    if (_options.hasFreeWorkers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Order matters: the faults are read and the storage services reached while the engine still
// exists, and the match starter is released before it goes. LoggedFaults already begins with the
// earlier faults, so the assignment adds to them. Until the next Launch there is no engine, and
// Step must not be called.
void Game::Kill() {
    _earlierFaults = LoggedFaults();
    _matchStarter.reset();
    Runtime::Service<Preferences>().CutOff();
    Runtime::Service<ProtectedStorage>().CutOff();
    _engine.reset();
}

void Game::Restart() {
    Kill();
    Launch(SceneName::Title);
}

void Game::RestartIn(const std::string& scene) {
    Kill();
    Launch(App::LaunchSceneName);
    SignIn(scene);
}

// The news is marked as read before the scene changes, so that the first screen does not find it
// unread. An empty scene name stays where start-up ended.
void Game::SignIn(const std::string& scene) {
    WaitUntil("start-up", IsUncovered);
    if (!_options.hasUnreadNews) Domain::Store().UpdateLastNewsID(Server::NewestNewsId());
    if (!scene.empty()) Goto(scene);
}

void Game::Goto(const std::string& scene) {
    OrvaneSceneManager::Instance()->LoadScene(scene, false);
    WaitUntil("the switch to " + scene, IsUncovered);
}

void Game::StartMatch(int storyId) {
    BeginMatch(storyId);
    WaitUntil("the start of a match", IsUncovered);
}

// Returns without waiting, for callers that want to watch the start; StartMatch adds the wait. The
// loading cover goes up first, or that wait could find the old screen uncovered and end at once.
void Game::BeginMatch(int storyId) {
    Core::Loading::Instance()->Show(0);
    Domain::Store().StoryUser()->UpdateNowStoryId(storyId);
    // The reply goes to the starter, which must outlive this call.
    const auto starter = MakeShared<View::EventSoccerStart>(false);
    _matchStarter = starter.Pointer();
    starter->RequestSoccerStartAPI(true);
}

void Game::WaitForScreen(const std::string& scene) {
    WaitUntil("the screen " + scene, [&] { return Scenes::ActiveName() == scene && IsUncovered(); });
}

// Waits for the condition or for an alert, whichever comes first. The condition is tested first,
// so `alert` is set only if it did not hold, and nothing is returned when it did. Otherwise the
// result joins the alert's visible, non-empty texts, such as "Title | Yes | No".
std::optional<std::string> Game::WaitUnlessAsked(const std::string& what, const std::function<bool()>& condition) {
    Node* alert = nullptr;
    WaitUntil(what, [&] {
        if (condition()) return true;
        alert = Scenes::FindNode([](Node& node) { return node.Find<AlertViewController>() != nullptr; });
        return alert != nullptr;
    });
    if (!alert) return std::nullopt;
    std::vector<std::string> texts;
    alert->Visit([&](Node& node) {
        const Text* text = node.Find<Text>();
        if (text && node.IsActiveInHierarchy() && !text->GetText().empty()) texts.push_back(text->PlainText());
    });
    return fmt::format("{}", fmt::join(texts, " | "));
}

// The handle turns false when the routine ends, which is what the wait looks for.
void Game::Complete(Routine routine) {
    const RoutineHandle running = RoutineRunner::CreateInstance()->StartRoutine(std::move(routine));
    WaitUntil("the end of a routine", [&] { return !running; });
}

int Game::UserId() const { return PreferenceStore::GetInt(PreferenceKey::UserId); }

Server::Account Game::Account() { return LocalServer().Game().ReadAccount(UserId()); }

// The clock counts frames, not seconds. Now divides and drops the rest, so it still gives the set
// time after FramesPerSecond - 1 steps and moves on by one second with the next.
void Game::SetClock(int64_t unixTime) { *_clock = unixTime * Time::FramesPerSecond; }

int64_t Game::Now() const { return *_clock / Time::FramesPerSecond; }

std::vector<std::string> Game::Requests() {
    std::vector<std::string> paths;
    for (const Server::Exchange& exchange : LocalServer().Traffic()) paths.push_back(exchange.path);
    return paths;
}

// Searches from the back for the newest match and throws if there is none. The traffic is held in
// a local because the iterator points into it; the exchange is returned as a copy.
Server::Exchange Game::LastRequest(std::string_view path) {
    const auto traffic = LocalServer().Traffic();
    const auto found = std::ranges::find(traffic.rbegin(), traffic.rend(), path, &Server::Exchange::path);
    if (found == traffic.rend()) Throw("no request went to {}", path);
    return *found;
}

// The count does not tell old requests from new, so an earlier one to the same path satisfies it.
// Two further frames let the client act on the reply.
void Game::WaitForRequest(const std::string& path) {
    WaitUntil("a reply from " + path, [&] { return _http->CountOf(path) > 0 && _http->IsIdle(); });
    RunFrames(2);
}

void Game::ClearRequests() {
    LocalServer().ClearTraffic();
    _http->ClearTraffic();
}

// Each list is cut back to its newest part only once it has grown to twice that, so that a trim is rare.
void Game::TrimRecords() {
    // At 4,001 exchanges the lists are cut to 2,000, and at 40,001 cues to 20,000. The client's
    // count decides for the server's traffic too, so both are trimmed together.
    constexpr size_t KeptExchanges = 2'000, KeptCues = 20'000;
    if (_http->Traffic().size() > 2 * KeptExchanges) {
        _http->KeepNewestTraffic(KeptExchanges);
        LocalServer().KeepNewestTraffic(KeptExchanges);
    }
    if (_sounds->size() > 2 * KeptCues)
        _sounds->erase(_sounds->begin(), _sounds->end() - static_cast<std::ptrdiff_t>(KeptCues));
}

// Relies on the opener that Launch installs; with any other the reference cast would throw.
const std::vector<std::string>& Game::OpenedAddresses() const {
    return dynamic_cast<RecordingOpener&>(Runtime::Service<AddressOpener>()).Opened();
}

// Faults from before a Kill come first, then those of the running engine, each with its place.
std::vector<std::string> Game::LoggedFaults() const {
    std::vector<std::string> faults = _earlierFaults;
    for (const Fault& fault : Faults::Logged()) faults.push_back(fault.message + " (in " + fault.place + ")");
    return faults;
}

}  // namespace Orvane::Testing
