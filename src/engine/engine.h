// One running client: its Runtime, its nodes and its frame loop. Whoever owns it decides when a step is due.
#pragma once

#include "engine/runtime/runtime.h"

namespace Orvane {

class DrawList;

class Engine {
public:
    explicit Engine(uint64_t seed = 0);
    // Tells every component that the application quits, then destroys all nodes.
    ~Engine();

    // Advances the game by one frame.
    void Step();
    // Adds the frame's picture to the list. Drawing changes nothing, so a run without a window may leave it out.
    void Draw(DrawList& list);
    // The application goes to the background, or returns.
    void Pause(bool isPaused);

    Runtime& GetRuntime() { return _runtime; }

private:
    Runtime _runtime;
};

}  // namespace Orvane
