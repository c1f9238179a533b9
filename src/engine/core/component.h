// Behaviour attached to a node. Including this brings in what every view needs: nodes, Ref, Callback and Routine.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/node.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace Orvane {

class Visual;

class Component : public Object {
public:
    virtual ~Component();

    // Not yet known in a constructor.
    Node& GetNode() const { return *_node; }
    // Shows or hides the node.
    void SetActive(bool isActive) { _node->SetActive(isActive); }

    // A disabled component gets no updates, but its routines go on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isEnabled && _node->IsActiveInHierarchy(); }

    // Runs the routine at once to its first wait. It ends when the node is deactivated or destroyed; on an inactive
    // node it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Spares the drawing pass a dynamic_cast per component.
    virtual Visual* AsVisual() { return nullptr; }

protected:
    Component() = default;

    // On first activation, once the whole template is built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update. To make it a routine, start one here.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}
    // The application goes to the background, or returns.
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend struct World;

    // The phases of a step, in order. Override those you need; the engine stops calling the ones left as they are.
    virtual void OnUpdate() { _isPhaseUnused = true; }
    virtual void OnAnimate() { _isPhaseUnused = true; }
    virtual void OnPhysics() { _isPhaseUnused = true; }
    virtual void OnLateUpdate() { _isPhaseUnused = true; }
    virtual void OnLayout() { _isPhaseUnused = true; }

    void Create();
    // Calls OnEnable or OnDisable if either is due.
    void Synchronize();
    void RunHook(void (Component::*hook)(), std::string_view name);

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isPhaseUnused = false;
};

// Removes the component from its node at the end of the frame.
void Destroy(Component& component);

}  // namespace Orvane
