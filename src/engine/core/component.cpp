/*
 * Runs a component's hooks and routines. Create acts once, on first activation; Synchronize then
 * calls OnEnable or OnDisable when the live state differs from the wanted one. The flags change
 * before their hook runs, so a hook that calls back in here does not set itself off again.
 */
#include "engine/core/component.h"

#include "base/errors.h"
#include "engine/core/routine_run.h"
#include "engine/core/world.h"

namespace Orvane {

Component::~Component() = default;

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine || !_node->IsActiveInHierarchy()) return {};
    const auto run = std::make_shared<RoutineRun>(std::move(routine), typeid(*this));
    std::erase_if(_routines, [](const RoutineHandle& known) { return !known.IsRunning(); });
    // Listed before its first step, so that a step which deactivates the node already finds this
    // run to stop.
    _routines.emplace_back(run);
    World::Current().routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // The member list is emptied first, so that changes to it while these routines stop do not
    // disturb the loop.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Create() {
    if (_isCreated || !_node->IsActiveInHierarchy()) return;
    _isCreated = true;
    World::Current().Enrol(*this);
    RunHook(&Component::OnCreate, "OnCreate");
}

void Component::Synchronize() {
    if (!_isCreated || _isLive == IsActiveAndEnabled()) return;
    _isLive = !_isLive;
    if (!_isLive) return RunHook(&Component::OnDisable, "OnDisable");
    if (!_isStarted) World::Current().unstarted.emplace_back(this);
    RunHook(&Component::OnEnable, "OnEnable");
}

void Component::RunHook(void (Component::*hook)(), std::string_view name) {
    // An exception ends here, so the caller can go on to the hooks of other components.
    try {
        (this->*hook)();
    } catch (...) {
        Faults::Report(std::current_exception(), fmt::format("{}::{}", TypeName(typeid(*this)), name));
    }
}

void Destroy(Component& component) { World::Current().doomedComponents.emplace_back(component); }

}  // namespace Orvane
