// The desktop window: resizable, at the display's real resolution, full screen on F11.
#pragma once

#include <optional>
#include <vector>

#include "platform/window/window_events.h"

struct SDL_Window;
union SDL_Event;

namespace Orvane::Platform {

class Window {
public:
    // Throws when there is no display.
    Window(const std::string& title, int width, int height, bool isFullScreen = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // What happened since the last call.
    std::vector<WindowEvent> Poll();
    // Switches the input method on, with its candidates beside this area of pixels, or off.
    void SetTextInput(const std::optional<Rect>& area);

    SDL_Window* Handle() const { return _window; }

private:
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateKey(const SDL_Event& event);
    void ToggleFullScreen();
    // Pixels to one of the desktop's own units.
    float Density() const;

    SDL_Window* _window = nullptr;
    std::optional<Rect> _textArea;
    // Where the window was before it covered the display by itself.
    struct Area {
        int x, y, width, height;
    };
    std::optional<Area> _windowedArea;
    bool _isMinimized = false;
};

}  // namespace Orvane::Platform
