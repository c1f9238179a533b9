/*
 * Runs an engine against HTTP and workers that advance only when stepped, with its data in a
 * folder that outlives restarts. Restart rebuilds engine and services, Step moves all three on by
 * one, and Start and Await run a routine to its end on a singleton component.
 */
#include "tests/support/connected/connected_sandbox.h"

#include "foundation/singleton.h"
#include "foundation/title_return.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"

namespace Orvane::Testing {
namespace {

struct Runner : Halvery::SingletonComponent<Runner> {};

struct EmptyTitle : TitleReturn {
    void ReturnToTitle() override {
        Scenes::Load("Title", [](Node&) {}, SceneMode::Single);
    }
};

}  // namespace

void ConnectedSandbox::Restart() {
    using namespace Platform;
    _engine.emplace();
    _http = std::make_shared<LockstepHttp>(1);
    _workers = std::make_shared<LockstepWorkers>();
    const Folders& folders = Runtime::Install<Folders>(std::make_shared<Folders>(Folders::Under(Folder())));
    // Preferences are opened in the data folder that Folders has just worked out, so what an
    // earlier client stored there is still present.
    Runtime::Install<Preferences>(std::make_shared<Preferences>(folders.data));
    Runtime::Install<HttpClient>(_http);
    Runtime::Install<WorkerScheduler>(_workers);
    Runtime::Install<TitleReturn>(std::make_shared<EmptyTitle>());
}

void ConnectedSandbox::Step() {
    // HTTP and workers go first, so that what they finish is ready for the engine in the same
    // step.
    _http->Step();
    _workers->Step();
    _engine->Step();
}

RoutineHandle ConnectedSandbox::Start(Routine routine) {
    return Runner::CreateInstance()->StartRoutine(std::move(routine));
}

void ConnectedSandbox::Await(RoutineHandle routine) {
    WaitUntil("the end of a routine", [&] { return !routine; });
}

}  // namespace Orvane::Testing
