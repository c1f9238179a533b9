/*
 * Sets the order of a step and enters the Runtime's scope before reaching the World. Quit runs in
 * the destructor's body, while the Runtime and its states still exist.
 */
#include "engine/engine.h"

#include "engine/core/world.h"
#include "engine/widgets/input.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/stage.h"

namespace Orvane {

Engine::Engine(uint64_t seed) : _runtime(seed) {
    // The Runtime drops its states newest first, and these two must see all others out.
    Faults::Clear();
    World::Current();
}

Engine::~Engine() {
    const Runtime::Scope scope(_runtime);
    World::Current().Quit();
}

void Engine::Step() {
    using Phase = World::Phase;
    const Runtime::Scope scope(_runtime);
    World& world = World::Current();

    ++world.frame;
    world.isEndOfFrame = false;
    world.ActivateScenes();
    Input::BeginFrame();
    Runtime::State<PointerRouter>().Route();
    // A component enrolled during Update gets OnStart, and with it OnUpdate and OnLateUpdate, from
    // the next step on.
    world.RunStartHooks();
    world.RunPhase(Phase::Update);
    world.RunRoutines(false);
    world.RunPhase(Phase::Animate);
    world.RunPhase(Phase::Physics);
    world.RunPhase(Phase::LateUpdate);
    // Before Layout, so that what these routines change is laid out in the same step.
    world.RunRoutines(true);
    world.RunPhase(Phase::Layout);
    world.DestroyDoomed();
}

void Engine::Draw(DrawList& list) {
    const Runtime::Scope scope(_runtime);
    Stage::Draw(list);
}

void Engine::Pause(bool isPaused) {
    const Runtime::Scope scope(_runtime);
    World::Current().Pause(isPaused);
}

}  // namespace Orvane
