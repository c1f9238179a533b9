/*
 * Drives an engine from a real window. Each round of Run delivers the waiting window events, takes
 * the steps that FramePacer says are due, draws one frame and sleeps until the next step. The
 * events set the closed and minimised flags that the loop then reads, so they are delivered before
 * the steps.
 */
#include "engine/host/host.h"

#include <thread>

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/widgets/input.h"
#include "engine/widgets/input_field.h"

namespace Orvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto StepLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::FramesPerSecond;
constexpr int MaxStepsAtOnce = 4;

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

// Counts the step due at _next itself and each whole one since. At 2.5 steps past it, 3 are due
// and _next lands half a step ahead. If 10 are due, _next moves by all 10 but 4 are returned, so
// the other 6 are dropped.
int FramePacer::TakeDueSteps(TimePoint now) {
    if (now < _next) return 0;
    const auto due = (now - _next) / StepLength + 1;
    _next += due * StepLength;
    return static_cast<int>(std::min<int64_t>(due, MaxStepsAtOnce));
}

Host::Host(Engine& engine, const std::string& title, bool isFullScreen)
    : _engine(engine),
      _window(title, static_cast<int>(CanvasSize.x), static_cast<int>(CanvasSize.y), isFullScreen),
      _renderer(_window) {
    const Runtime::Scope scope(_engine.GetRuntime());
    Font::OpenAll();
}

void Host::Run(const std::function<bool()>& keepRunning) {
    const Runtime::Scope scope(_engine.GetRuntime());
    for (FramePacer pacer(Clock::now());; std::this_thread::sleep_until(pacer.NextStep())) {
        for (const Platform::WindowEvent& event : _window.Poll()) Deliver(event);
        if (_isClosed) return;
        // Taken even while minimised: otherwise _next would stay in the past and the sleep would
        // return at once.
        int steps = pacer.TakeDueSteps(Clock::now());
        if (_isMinimized) continue;
        for (; steps > 0; --steps) {
            if (!keepRunning()) return;
            _engine.Step();
        }
        Present();
    }
}

void Host::Deliver(const Platform::WindowEvent& event) {
    std::visit(Overloaded{
                   [this](const Platform::MouseEvent& mouse) { DeliverMouse(mouse); },
                   [](const Platform::WheelEvent& wheel) { Input::TurnWheel(wheel.delta.y); },
                   [this](const Platform::MinimizeEvent& change) { _engine.Pause(_isMinimized = change.isMinimized); },
                   [this](const Platform::QuitEvent&) { _isClosed = true; },
                   [](const auto& keystroke) {
                       // Gets the events that no lambda above names by type; without a focused
                       // field they are dropped.
                       if (InputField* field = InputField::Focused()) field->Receive(keystroke);
                   },
               },
               event);
}

void Host::DeliverMouse(const Platform::MouseEvent& event) {
    const Vec2 position = _renderer.View().ToCanvas(event.position);
    switch (event.action) {
        case Platform::MouseEvent::Action::Move: return Input::Move(position);
        // Not limited to the canvas, so a press that began on it can end over the bands.
        case Platform::MouseEvent::Action::Up: return Input::Release(position);
        case Platform::MouseEvent::Action::Down:
            // What waits unseen beside the canvas must not be pressed through the black bands.
            if (CanvasRect.Contains(position)) Input::Press(position);
    }
}

void Host::Present() {
    const Letterbox view = _renderer.View();
    Runtime::State<ScreenPixels>().size = view.pixels;
    const InputField* field = InputField::Focused();
    _window.SetTextInput(field ? std::optional(view.ToPixels(field->CaretOnScreen())) : std::nullopt);
    _list.Begin(view.pixelScale);
    _engine.Draw(_list);
    _renderer.Present(_list);
}

}  // namespace Orvane
