// Runs an engine in a real window: hands it the player's input, steps it 30 times a second and shows each frame.
#pragma once

#include <chrono>

#include "engine/graphics/renderer.h"
#include "platform/window/window.h"

namespace Orvane {

class Engine;

// Says when steps are due. After a short delay it catches up; after a long one the game just resumes.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit FramePacer(TimePoint start) : _next(start) {}

    int TakeDueSteps(TimePoint now);
    TimePoint NextStep() const { return _next; }

private:
    TimePoint _next;
};

class Host {
public:
    // Opens the window. Throws when there is no display or a font is missing.
    Host(Engine& engine, const std::string& title, bool isFullScreen = false);

    // Until the window is closed, or `keepRunning`, which is asked before each step, says no. While the window is
    // minimised the application is paused and nothing steps.
    void Run(const std::function<bool()>& keepRunning = [] { return true; });

private:
    void Deliver(const Platform::WindowEvent& event);
    void DeliverMouse(const Platform::MouseEvent& event);
    void Present();

    Engine& _engine;
    Platform::Window _window;
    Renderer _renderer;
    DrawList _list;
    bool _isMinimized = false, _isClosed = false;
};

}  // namespace Orvane
