#include "engine/graphics/renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <set>

#include "base/errors.h"
#include "platform/window/window.h"

namespace Orvane {
namespace {

using DeviceTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// SDL's driver of that name, else its own choice.
SDL_Renderer* CreateRenderer(SDL_Window* window, std::string driver) {
    if (driver.empty() && SDL_GetHint(SDL_HINT_RENDER_DRIVER)) driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The software driver would otherwise hand its pixels to the window through OpenGL, and keep all that it avoids.
    if (driver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    for (int index = 0; !driver.empty() && index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && driver == info.name)
            return SDL_CreateRenderer(window, index, 0);
    }
    return SDL_CreateRenderer(window, -1, 0);
}

SDL_Rect ToSdl(const Rect& rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

}  // namespace

class Renderer::Device {
public:
    Device(SDL_Window* window, const std::string& driver)
        : _renderer(CreateRenderer(window, driver), SDL_DestroyRenderer) {
        if (!_renderer) Throw("Cannot draw in the window: {}", SDL_GetError());
        // Pictures are unpacked on other threads and give their pixels back once they reach the device. Left to
        // itself, the allocator raises its bar for large blocks to the largest one given back, so that the next
        // pictures are carved from those threads' arenas, which keep what is freed at their top even through a trim.
        // With a fixed bar, each large block goes back to the system as soon as it is given back.
        constexpr int LargeBlock = 128 * 1024;
        mallopt(M_MMAP_THRESHOLD, LargeBlock);
        mallopt(M_TRIM_THRESHOLD, LargeBlock);
    }

    glm::ivec2 Size() const {
        glm::ivec2 size(0);
        SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
        return size;
    }

    void Present(const DrawList& list, Bitmap* pixels) {
        ++_frame;
        std::erase_if(_copies, [](const auto& copy) { return copy.second.source.expired(); });
        const Letterbox view(Size());
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(_renderer.get());
        std::vector<Texture::Wanted> textures;
        std::vector<const DrawList::Batch*> fresh;
        std::set<const Texture*> waiting;
        int unpackingAside = _isStarting ? UnpackingAside(list) : 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            if (!batch.texture || !NeedsPixels(batch.texture, batch.level)) continue;
            Texture& texture = *batch.texture;
            if (waiting.contains(&texture)) continue;
            // Until the first whole frame, a picture that is still packed is left out and unpacked aside: the window
            // shows at once, and the pictures fill in as they come. Only a few are unpacked at a time, since the
            // first screen's pictures are large and would otherwise all be in memory at once, several times over.
            if (_isStarting && !texture.IsUnpacked()) {
                const bool wasUnpacking = texture.IsUnpackingAside();
                if (!wasUnpacking && unpackingAside >= MostUnpackingAside) {
                    waiting.insert(&texture);
                    continue;
                }
                if (!texture.UnpackAside(batch.level)) {
                    waiting.insert(&texture);
                    if (!wasUnpacking) ++unpackingAside;
                    continue;
                }
                if (wasUnpacking) --unpackingAside;
            }
            textures.push_back({&texture, batch.level});
            fresh.push_back(&batch);
        }
        _isStarting = !waiting.empty();
        // Each picture goes to the device as soon as it is unpacked and then gives its pixels back.
        Texture::UnpackAll(textures, [&](const Texture& texture) {
            for (const DrawList::Batch* batch : fresh)
                if (&*batch->texture == &texture) CopyOf(batch->texture, batch->level);
        });
        for (const DrawList::Batch& batch : list.Batches()) {
            if (batch.texture && waiting.contains(&*batch.texture)) continue;
            const SDL_Rect clip = ToSdl(view.ToPixels(batch.clip));
            if (SDL_RectEmpty(&clip)) continue;
            SDL_RenderSetClipRect(_renderer.get(), &clip);
            if (batch.kind == DrawList::Batch::Kind::Sepia) {
                DrawSepia(clip);
            } else {
                DrawQuads(batch, list.Vertices().subspan(batch.firstVertex, batch.vertexCount), view);
            }
        }
        if (pixels) ReadBack(*pixels);
        SDL_RenderPresent(_renderer.get());
        LetGoOfCopiesNotDrawnLately();
        // The pixels given back were mostly unpacked on other threads, whose memory the allocator would keep for them.
        if (std::exchange(_hasForgotten, false)) malloc_trim(0);
    }

    int64_t CopiedBytes() const {
        int64_t bytes = 0;
        for (const auto& [key, copy] : _copies) {
            int width = 0, height = 0;
            if (copy.texture && SDL_QueryTexture(copy.texture.get(), nullptr, nullptr, &width, &height) == 0)
                bytes += int64_t{width} * height * 4;
        }
        return bytes;
    }

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        DeviceTexture texture{nullptr, SDL_DestroyTexture};
        int64_t drawnIn = 0;
    };

    // A screen's pictures stay alive in caches after it is left, and the driver keeps a copy of each at four bytes a
    // pixel. Those not drawn for a few seconds go: a picture from a file is unpacked again, and any other is copied
    // again from the pixels it keeps, in the frame that draws it next. Not before the first whole frame, whose
    // pictures may still be unpacking aside and would otherwise be left out again.
    static constexpr int64_t KeptFrames = 90;

    void LetGoOfCopiesNotDrawnLately() {
        if (_isStarting) return;
        std::erase_if(_copies, [&](const auto& copy) { return _frame - copy.second.drawnIn > KeptFrames; });
    }

    void ReadBack(Bitmap& pixels) {
        const glm::ivec2 size = Size();
        pixels.width = size.x;
        pixels.height = size.y;
        pixels.rgba.assign(static_cast<size_t>(size.x) * size.y * 4, 0);
        if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), size.x * 4) != 0)
            Throw("Cannot read the window's pixels: {}", SDL_GetError());
    }

    void DrawQuads(const DrawList::Batch& batch, std::span<const Vertex> vertices, const Letterbox& view) {
        SDL_Texture* texture = CopyOf(batch.texture, batch.level);
        if (!texture) return;
        _vertices.clear();
        for (const auto& [position, uv, color] : vertices) {
            // SDL refuses a whole batch for one coordinate that rounding pushed past the edge.
            const Vec2 pixel = view.ToPixels(position), inside = glm::clamp(uv, 0.0f, 1.0f);
            _vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {inside.x, inside.y}});
        }
        const int indexCount = static_cast<int>(vertices.size() / 4 * 6);
        while (std::ssize(_quadIndices) < indexCount) {
            const int first = static_cast<int>(_quadIndices.size() / 6 * 4);
            for (const int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(first + corner);
        }
        SDL_SetTextureBlendMode(
            texture, batch.kind == DrawList::Batch::Kind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _quadIndices.data(), indexCount);
    }

    // Blending cannot mix one channel into another, so the picture makes a round trip through memory.
    void DrawSepia(const SDL_Rect& area) {
        const size_t bytes = static_cast<size_t>(area.w) * area.h * 4;
        if (!_sepia || _sepia->Size() != Vec2(area.w, area.h)) {
            _sepiaPixels.resize(bytes);
            _sepia = Texture::FromPixels(area.w, area.h, _sepiaPixels);
        }
        if (SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, _sepiaPixels.data(), area.w * 4) !=
            0) {
            return;
        }
        TurnSepia(_sepiaPixels);
        _sepia->Update(_sepiaPixels);
        SDL_Texture* texture = CopyOf(_sepia, 0);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer.get(), texture, nullptr, &area);
    }

    // One at a time: the title's large pictures would otherwise be unpacked, and held, side by side.
    static constexpr int MostUnpackingAside = 1;

    static int UnpackingAside(const DrawList& list) {
        std::set<const Texture*> unpacking;
        for (const DrawList::Batch& batch : list.Batches())
            if (batch.texture && batch.texture->IsUnpackingAside()) unpacking.insert(&*batch.texture);
        return static_cast<int>(unpacking.size());
    }

    // A picture that has its copy here and cannot change needs no pixels of its own any more.
    bool NeedsPixels(const Shared<Texture>& source, int level) const {
        const auto copy = _copies.find({&*source, level});
        return copy == _copies.end() || copy->second.source.expired() || !source->CanForgetPixels();
    }

    SDL_Texture* CopyOf(const Shared<Texture>& source, int level) {
        Copy& copy = _copies[{&*source, level}];
        copy.drawnIn = _frame;
        const bool isNew = copy.source.expired();
        // A picture that cannot change is copied once, and then its pixels are given back.
        if (!isNew && source->CanForgetPixels()) return copy.texture.get();
        if (source->IsCoverage()) return CopyOfCoverage(copy, source, isNew);
        const Bitmap& bitmap = source->Pixels(level);
        Texture::Rows rows = level == 0 ? source->TakeUpdatedRows() : Texture::Rows{};
        if (isNew) {
            MakeCopy(copy, source, {bitmap.width, bitmap.height});
            rows = {0, bitmap.height};
        }
        if (rows.end > rows.begin) {
            const SDL_Rect area{0, rows.begin, bitmap.width, rows.end - rows.begin};
            SDL_UpdateTexture(copy.texture.get(), &area, bitmap.At(0, rows.begin), bitmap.width * 4);
        }
        if (isNew && source->CanForgetPixels()) {
            source->ForgetPixels();
            _hasForgotten = true;
        }
        return copy.texture.get();
    }

    void MakeCopy(Copy& copy, const Shared<Texture>& source, glm::ivec2 size) {
        copy.source = source.Pointer();
        copy.texture.reset(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }

    // A page of masks keeps one byte a pixel: its changed rows become four a few at a time, as they are copied.
    SDL_Texture* CopyOfCoverage(Copy& copy, const Shared<Texture>& source, bool isNew) {
        constexpr int RowsAtOnce = 64;
        const glm::ivec2 size(source->Size());
        Texture::Rows rows = source->TakeUpdatedRows();
        if (isNew) {
            MakeCopy(copy, source, size);
            rows = {0, size.y};
        }
        for (int begin = rows.begin; begin < rows.end; begin += RowsAtOnce) {
            const int end = std::min(rows.end, begin + RowsAtOnce);
            source->CoverageRows(begin, end, _coverageRows);
            const SDL_Rect area{0, begin, size.x, end - begin};
            SDL_UpdateTexture(copy.texture.get(), &area, _coverageRows.data(), size.x * 4);
        }
        return copy.texture.get();
    }

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer;
    bool _isStarting = true;
    bool _hasForgotten = false;
    int64_t _frame = 0;
    std::map<std::pair<const Texture*, int>, Copy> _copies;
    std::vector<SDL_Vertex> _vertices;
    std::vector<uint8_t> _coverageRows;
    std::vector<int> _quadIndices;
    Shared<Texture> _sepia;
    std::vector<uint8_t> _sepiaPixels;
};

Renderer::Renderer(Platform::Window& window, const std::string& driver)
    : _device(std::make_unique<Device>(window.Handle(), driver)) {}
Renderer::~Renderer() = default;

Letterbox Renderer::View() const { return Letterbox(_device->Size()); }
int64_t Renderer::CopiedBytes() const { return _device->CopiedBytes(); }
void Renderer::Present(const DrawList& list, Bitmap* pixels) { _device->Present(list, pixels); }

}  // namespace Orvane
