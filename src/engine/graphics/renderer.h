// Turns a draw list into pixels: in a window, or in memory for a screenshot. Either way the canvas is letterboxed,
// and the list should have been begun with that Letterbox's pixel scale.
#pragma once

#include <filesystem>

#include "engine/graphics/draw_list.h"

namespace Orvane {
namespace Platform {
class Window;
}

class Renderer {
public:
    // The window must outlive the renderer. The driver is one of SDL's by name, as in SDL_RENDER_DRIVER; empty leaves
    // the choice to SDL, and so to that variable.
    explicit Renderer(Platform::Window& window, const std::string& driver = "");
    ~Renderer();

    // Follows the window's size.
    Letterbox View() const;
    // With `pixels`, the frame is also read back into them as it is drawn, before it is shown.
    void Present(const DrawList& list, Bitmap* pixels = nullptr);
    // What the driver's copies of the pictures and glyph pages now hold, at four bytes a pixel.
    int64_t CopiedBytes() const;

private:
    class Device;
    std::unique_ptr<Device> _device;
};

// Needs no display.
Bitmap Rasterize(const DrawList& list, int width, int height);
// Begins a list at the right pixel scale, lets `draw` fill it and rasterises it.
Bitmap TakeScreenshot(int width, int height, const std::function<void(DrawList&)>& draw);
// The same, into a PNG file.
void SaveScreenshot(const std::filesystem::path& file, int width, int height,
                    const std::function<void(DrawList&)>& draw);

}  // namespace Orvane
