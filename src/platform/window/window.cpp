/*
 * Opens the one SDL window and turns SDL's events into the game's own. Poll drains SDL's queue
 * through Translate, which hands key presses to TranslateKey and drops whatever the game has no
 * use for. SDL measures in the desktop's units while callers use pixels, so positions pass through
 * Density in both directions. _textArea records whether text input is on, and with it whether
 * Ctrl+V pastes. F11 is handled here and is not reported as a key.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include "base/errors.h"

namespace {

// Whether someone acts on a request for full screen. Without a window manager nobody does: the
// window keeps its size while SDL takes it for the display's, and only its top-left part is seen.
bool HasWindowManager(SDL_Window* window) {
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // has to be filled in before the call.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Anything but X11, or a failed query, counts as managed, which leaves full screen to SDL.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True asks only for an atom that exists already. If no client has ever created it, no window
    // manager has announced itself under that name.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // A window manager keeps the id of a window of its own in this property of the root window.
    // One item is enough, as only its presence matters; a missing property or one of another type
    // gives a count of 0.
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data) == Success &&
                       count > 0;
    // Xlib may allocate a buffer even when the property holds nothing, so it is freed whatever the
    // count.
    if (data) XFree(data);
    return found;
}

}  // namespace

namespace Orvane::Platform {
namespace {

constexpr int MinWidth = 512, MinHeight = 288;

constexpr std::pair<SDL_Keycode, Key> Keys[]{
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

// Takes over a string that SDL allocated and frees it once it is copied. Null becomes an empty
// string.
std::string TakeSdlText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
bool HasDisplay() {
    // Needs video to be running already, since SDL names no driver before that. The constructor
    // asks only after SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool isFullScreen) {
    // The hints come before SDL starts, as the driver is chosen then. They ask for long
    // compositions in full, let the click that focuses the window count as a click too, and keep
    // the desktop's compositor running.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Merely trying Wayland without these makes its library print an error of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        Throw("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) {
        // Copied first, because SDL_Quit may discard the message.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        Throw("Cannot open a window: {}", reason);
    }
    SDL_SetWindowMinimumSize(_window, MinWidth, MinHeight);
    // SDL can begin with text input already on; switching it off matches the empty _textArea.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(_window);
    // This ends all of SDL, so no two Windows can live side by side, and whatever uses Handle()
    // must be gone before.
    SDL_Quit();
}

std::vector<WindowEvent> Window::Poll() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

void Window::SetTextInput(const std::optional<Rect>& area) {
    // An unchanged area costs nothing, so this can be called every frame.
    if (area == _textArea) return;
    if (area) {
        // From pixels to the desktop's units: at a density of 2, a corner at (200, 100) becomes
        // (100, 50).
        const glm::ivec2 position = area->min / Density(), size = area->Size() / Density();
        const SDL_Rect rect{position.x, position.y, size.x, size.y};
        // Started only on the way from off to on; while it is on, a new area merely moves the
        // rectangle.
        if (!_textArea) SDL_StartTextInput();
        SDL_SetTextInputRect(&rect);
    } else {
        SDL_StopTextInput();
    }
    _textArea = area;
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
    using enum MouseEvent::Action;
    switch (event.type) {
        case SDL_QUIT: return QuitEvent{};
        case SDL_MOUSEMOTION: return MouseEvent{Move, Vec2(event.motion.x, event.motion.y) * Density()};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return MouseEvent{event.button.state == SDL_PRESSED ? Down : Up,
                              Vec2(event.button.x, event.button.y) * Density()};
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_TEXTEDITING: return CompositionEvent{event.edit.text, event.edit.start};
        // Unlike the plain editing event, which holds its text in itself, this one carries
        // allocated text that the receiver must free.
        case SDL_TEXTEDITING_EXT: return CompositionEvent{TakeSdlText(event.editExt.text), event.editExt.start};
        case SDL_KEYDOWN: return TranslateKey(event);
        case SDL_WINDOWEVENT: {
            const bool isMinimized = SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
            // Every window event leads to a look at the flag, but only a change is reported, so
            // moving or resizing yields nothing here.
            if (std::exchange(_isMinimized, isMinimized) != isMinimized) return MinimizeEvent{isMinimized};
            break;
        }
        default: break;
    }
    return std::nullopt;
}

std::optional<WindowEvent> Window::TranslateKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    // Repeats are ignored, or holding F11 would keep switching back and forth.
    if (pressed.sym == SDLK_F11 && !event.key.repeat) {
        ToggleFullScreen();
    }
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && _textArea) {
        return TextEvent{TakeSdlText(SDL_GetClipboardText())};
    }
    if (pressed.sym == SDLK_a && (pressed.mod & KMOD_CTRL)) return KeyEvent{Key::SelectAll};
    for (const auto& [code, key] : Keys) {
        if (code == pressed.sym) return KeyEvent{key};
    }
    return std::nullopt;
}

void Window::ToggleFullScreen() {
    if (HasWindowManager(_window)) {
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so this test
        // recognises it too.
        const bool isFullScreen = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(_window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // With nobody to ask, the window covers its display itself, without a border, and goes back to where it was.
    if (_windowedArea) {
        // Emptying _windowedArea marks the window as windowed again, so the next F11 covers the
        // display once more.
        const Area area = *std::exchange(_windowedArea, std::nullopt);
        SDL_SetWindowBordered(_window, SDL_TRUE);
        SDL_SetWindowSize(_window, area.width, area.height);
        SDL_SetWindowPosition(_window, area.x, area.y);
        return;
    }
    Area area{};
    SDL_Rect display;
    SDL_GetWindowPosition(_window, &area.x, &area.y);
    SDL_GetWindowSize(_window, &area.width, &area.height);
    // A failed index of -1 becomes the first display. If its bounds cannot be read, nothing has
    // been changed yet and _windowedArea stays empty.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &display) != 0) return;
    _windowedArea = area;
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
}

// A window 1280 units wide with 2560 pixels gives 2. A width of 0 gives 1, which avoids dividing
// by zero.
float Window::Density() const {
    int units = 0, pixels = 0;
    SDL_GetWindowSize(_window, &units, nullptr);
    SDL_GetWindowSizeInPixels(_window, &pixels, nullptr);
    return units > 0 ? static_cast<float>(pixels) / units : 1;
}

}  // namespace Orvane::Platform
