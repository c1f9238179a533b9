// All that the engine keeps for one client, and the phases of a step. Internal to the engine.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scenes.h"

namespace Orvane {

// Holds the node trees, the queues of work put off and the lists that each phase walks.
// Engine::Step calls the public methods in a fixed order; hooks in between fill the queues, which
// a later call empties. Trees are owned here, while the lists hold references that turn null when
// their target's life ends.
struct World {
    enum class Phase { Update, Animate, Physics, LateUpdate, Layout, Count };

    World();
    ~World();
    static World& Current();

    void Enrol(Component& component);
    void ActivateScenes();
    void RunStartHooks();
    void RunPhase(Phase phase);
    void RunRoutines(bool atEndOfFrame);
    void DestroyDoomed();
    void Pause(bool isPaused);
    void Quit();

    int64_t frame = 0;
    // Stays true from the second pass of routines until the next step begins.
    bool isEndOfFrame = false;

    std::unique_ptr<Node> persistent;
    // The active scene first.
    std::vector<std::unique_ptr<Node>> scenes;
    std::map<std::string, Template> sceneTable;
    std::vector<Shared<SceneLoad>> loads;

    std::vector<Ref<Component>> unstarted;
    // Indexed by Phase; a component leaves each list separately.
    std::array<std::vector<Ref<Component>>, static_cast<size_t>(Phase::Count)> phases;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::function<void()>> afterPhysics;

private:
    static std::unique_ptr<Node> NewRoot(std::string name);
    void Activate(SceneLoad& load);
    static void Retire(Node& node);
    static void Free(std::unique_ptr<Node> node);
    static void Remove(Component& component);
    void Remove(Node& node);
    std::vector<Ref<Component>> CreatedComponents() const;
};

}  // namespace Orvane
