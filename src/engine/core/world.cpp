/*
 * Carries one client's scenes and components through the phases of a step. Enrol puts a component
 * on every phase's list, and RunPhase calls its hooks and thins those lists out. Loads and doomed
 * objects wait in queues until ActivateScenes and DestroyDoomed take them. A tree goes in two
 * moves, Retire before Free: the first runs the last hooks while the tree is whole, the second
 * ends its references and destroys it. Hooks may add to a list being walked, hence the loops by
 * index or over a list taken out beforehand.
 */
#include "engine/core/world.h"

#include "engine/core/phase_hooks.h"
#include "engine/core/routine_run.h"
#include "engine/graphics/atlas.h"
#include "engine/runtime/runtime.h"

namespace Orvane {

int64_t Time::Frame() { return World::Current().frame; }

World::World() : persistent(NewRoot("Persistent")) { scenes.push_back(NewRoot("")); }

World::~World() = default;

World& World::Current() { return Runtime::State<World>(); }

std::unique_ptr<Node> World::NewRoot(std::string name) {
    std::unique_ptr<Node> root(new Node(std::move(name), nullptr));
    root->_isActiveInHierarchy = true;
    return root;
}

void World::Enrol(Component& component) {
    for (auto& members : phases) members.emplace_back(component);
}

void World::ActivateScenes() {
    // The queue is emptied first, so a load begun by a template waits for the next step. The list
    // taken out holds one reference to each load: a count of 1 means that nobody else keeps it,
    // and a held load then goes.
    for (const Shared<SceneLoad>& load : std::exchange(loads, {})) {
        if (load->_isAllowed) {
            Activate(*load);
        } else if (load.Pointer().use_count() > 1) {
            loads.push_back(load);
        }
    }
}

void World::Activate(SceneLoad& load) {
    std::vector<std::unique_ptr<Node>> left;
    if (load._mode == SceneMode::Single) {
        for (const auto& scene : scenes) Retire(*scene);
        left.swap(scenes);
        // The texts of the scenes before filled the glyph pages; the new one's are made on pages of their own.
        Atlas::Current().StartAfresh();
    }
    // The new root goes in before the old trees are freed, so that `scenes` has a front while
    // their destructors run.
    Node& root = *scenes.emplace_back(NewRoot(load._name));
    for (auto& scene : left) Free(std::move(scene));

    // Inactive while the template fills it; RefreshActive then brings up the tree as a whole.
    root._isActiveInHierarchy = false;
    Faults::Guard("the scene " + load._name, [&] { root.Fill(load._build); });
    // Even when its template has failed, the root has to take the alerts that follow.
    root._isHeld = false;
    root.RefreshActive();
    load._root = root;
    load._progress = 1;
}

void World::RunStartHooks() {
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // The flag is set before the hook runs, so a component listed twice starts once. One that
        // is not live leaves the list unstarted.
        if (component && component->_isLive && !std::exchange(component->_isStarted, true))
            component->RunHook(&Component::OnStart, "OnStart");
    }
    unstarted.clear();
}

void World::RunPhase(Phase phase) {
    struct Hook {
        void (Component::*method)();
        std::string_view name;
        bool needsStart;
    };
    // In the order of Phase, whose value is the index.
    constexpr std::array<Hook, static_cast<size_t>(Phase::Count)> Hooks{{
        {&Component::OnUpdate, "OnUpdate", true},
        {&Component::OnAnimate, "OnAnimate", false},
        {&Component::OnPhysics, "OnPhysics", false},
        {&Component::OnLateUpdate, "OnLateUpdate", true},
        {&Component::OnLayout, "OnLayout", false},
    }};
    const Hook& hook = Hooks.at(static_cast<size_t>(phase));
    auto& members = phases.at(static_cast<size_t>(phase));
    // By index: a hook may add members.
    for (size_t i = 0; i < members.size(); ++i) {
        Component* component = members[i].Get();
        if (!component || !component->_isLive || (hook.needsStart && !component->_isStarted)) continue;
        component->RunHook(hook.method, hook.name);
        // The flag is cleared so that it counts for this phase alone. The slot is only emptied,
        // which keeps the indices steady; the sweep below removes it, along with those of
        // components that have died.
        if (std::exchange(component->_isPhaseUnused, false)) members[i] = nullptr;
    }
    std::erase_if(members, [](const Ref<Component>& member) { return !member; });
    if (phase == Phase::Physics)
        for (size_t i = 0; i < afterPhysics.size(); ++i) Faults::Guard("a physics pass", afterPhysics[i]);
}

void PhaseHooks::AfterPhysics(std::function<void()> hook) { World::Current().afterPhysics.push_back(std::move(hook)); }

void World::RunRoutines(bool atEndOfFrame) {
    isEndOfFrame = atEndOfFrame;
    // A routine started by another one's Poll joins the end of the list and is polled in the same
    // pass.
    for (size_t i = 0; i < routines.size(); ++i) routines[i]->Poll(atEndOfFrame);
    std::erase_if(routines, [](const auto& run) { return !run->IsRunning(); });
}

void World::DestroyDoomed() {
    // OnDestroy may doom more, so this repeats until both lists stay empty. When a parent and its
    // child are both doomed, freeing the parent first clears the child's reference, and the child
    // is skipped.
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component) Remove(*component);
        for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
            if (node) Remove(*node);
    }
}

void World::Remove(Component& component) {
    component.SetEnabled(false);
    if (component._isCreated) component.RunHook(&Component::OnDestroy, "OnDestroy");
    component.StopAllRoutines();
    // Destroys the component, so nothing may touch it after this.
    std::erase_if(component._node->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::Remove(Node& node) {
    // These two roots must always exist, so they only lose their children.
    if (&node == persistent.get() || &node == scenes.front().get()) return DestroyChildren(node);
    Retire(node);
    if (node._parent) return Free(node.Detach());
    const auto place = std::ranges::find(scenes, &node, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> scene = std::move(*place);
    scenes.erase(place);
    Free(std::move(scene));
}

// Runs the last hooks, while every reference within the tree still holds.
void World::Retire(Node& node) {
    node._isHeld = true;
    node.RefreshActive();
    // Collected before any hook runs, since a hook may change the tree being visited.
    std::vector<Component*> created;
    node.Visit([&](Node& inner) {
        for (const auto& component : inner._components)
            if (component->_isCreated) created.push_back(component.get());
    });
    for (Component* component : created) component->RunHook(&Component::OnDestroy, "OnDestroy");
}

// All references die before any destructor runs.
void World::Free(std::unique_ptr<Node> node) {
    node->Visit([](Node& inner) {
        inner.EndLife();
        for (const auto& component : inner._components) component->EndLife();
    });
}

std::vector<Ref<Component>> World::CreatedComponents() const {
    std::vector<Ref<Component>> all;
    for (Node* root : Scenes::Roots()) {
        root->Visit([&](Node& node) {
            for (const auto& component : node._components)
                if (component->_isCreated) all.emplace_back(*component);
        });
    }
    return all;
}

void World::Pause(bool isPaused) {
    for (const auto& component : CreatedComponents()) Faults::Guard("OnPause", [&] { component->OnPause(isPaused); });
}

void World::Quit() {
    for (const auto& component : CreatedComponents()) component->RunHook(&Component::OnQuit, "OnQuit");
    loads.clear();
    for (const auto& scene : scenes) Retire(*scene);
    Retire(*persistent);
    routines.clear();
    // Each root is replaced by an empty one before it is freed, so the World stays usable during
    // and after the destructors.
    for (auto& scene : scenes) Free(std::exchange(scene, NewRoot("")));
    Free(std::exchange(persistent, NewRoot("Persistent")));
    sceneTable.clear();
}

}  // namespace Orvane
