#include "engine/graphics/draw_list.h"

namespace Orvane {
namespace {

// Two points side by side.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

bool IsUpright(const Affine& transform, float zoom) {
    constexpr float Tolerance = 1e-4f;
    return std::abs(transform.x.y) + std::abs(transform.y.x) + std::abs(std::abs(transform.x.x) - zoom) +
               std::abs(std::abs(transform.y.y) - zoom) <
           Tolerance;
}

// Plain filtering skips pixels, and so shimmers, once a picture is drawn at less than half its size.
int LevelFor(const Mesh::Run& run, const Affine& toCanvas, float pixelScale) {
    constexpr int MaxLevel = 5;
    constexpr float MaxDensity = 1.99f;
    if (run.density == 0 || run.texture->WasUpdated()) return 0;
    float density = run.density / (std::sqrt(std::abs(toCanvas.Determinant())) * pixelScale);
    int level = 0;
    for (; density > MaxDensity && level < MaxLevel; density /= 2) ++level;
    return level;
}

// The hottest loop of a frame, so it takes two vertices at a time.
void Place(std::span<Vertex> vertices, const Affine& toCanvas, std::optional<float> snapScale) {
    // Rounding a little off the middle sends both sides of a quad the same way when they fall on half pixels. The
    // offset makes truncation round down.
    constexpr float Offset = 16384, Half = 0.53f;
    const Float4 x{toCanvas.x.x, toCanvas.x.y, toCanvas.x.x, toCanvas.x.y};
    const Float4 y{toCanvas.y.x, toCanvas.y.y, toCanvas.y.x, toCanvas.y.y};
    const Float4 origin{toCanvas.origin.x, toCanvas.origin.y, toCanvas.origin.x, toCanvas.origin.y};
    const float scale = snapScale.value_or(1), pixel = 1 / scale;
    for (Vertex *pair = vertices.data(), *end = pair + vertices.size(); pair != end; pair += 2) {
        const Vec2 a = pair[0].position, b = pair[1].position;
        Float4 placed = x * Float4{a.x, a.x, b.x, b.x} + y * Float4{a.y, a.y, b.y, b.y} + origin;
        if (snapScale) {
            const Int4 whole = __builtin_convertvector(placed * scale + (Offset + Half), Int4);
            placed = (__builtin_convertvector(whole, Float4) - Offset) * pixel;
        }
        pair[0].position = {placed[0], placed[1]};
        pair[1].position = {placed[2], placed[3]};
    }
}

void Tint(std::span<Vertex> vertices, Color tint) {
    const glm::uvec4 factor = glm::clamp(glm::vec4(tint.r, tint.g, tint.b, tint.a), 0.0f, 1.0f) * 256.0f + 0.5f;
    for (Vertex& vertex : vertices) vertex.color = (glm::uvec4(vertex.color) * factor + 128u) >> 8u;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The part of a convex polygon that lies to the left of the line.
std::vector<Vertex> LeftOf(const std::vector<Vertex>& polygon, Vec2 from, Vec2 to) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = Cross(to - from, a.position - from), depthB = Cross(to - from, b.position - from);
        if (depthA >= 0) kept.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        const float share = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share),
                        Lerp(glm::vec4(a.color), glm::vec4(b.color), share) + 0.5f});
    }
    return kept;
}

}  // namespace

void DrawList::Begin(float pixelScale) {
    // The last frame's batches go first, so that the atlas sees which of its pages are still drawn from.
    _batches.clear();
    Atlas::Current().BeginFrame(pixelScale);
    _pixelScale = pixelScale;
    _clips.clear();
    _stencil.clear();
    _vertexCount = 0;
}

void DrawList::Add(const Mesh& mesh, const Affine& toCanvas, Color tint, Blend blend) {
    if (mesh.IsEmpty() || tint.a <= 0 || toCanvas.Bounds(mesh.Bounds()).Intersection(Clip()).IsEmpty()) return;
    if (blend != Blend::NeutralGray) {
        Append(mesh, toCanvas, tint, blend == Blend::Additive ? Batch::Kind::Additive : Batch::Kind::Normal);
        // The same shape once more in the flat colour, so that the picture shows through by what the overlay leaves.
        if (_overlay.a > 0 && blend == Blend::Normal)
            Append(mesh, toCanvas, _overlay.WithAlpha(_overlay.a * tint.a), Batch::Kind::Normal, true);
        return;
    }
    // Vertex colours end at 1, so what lies beyond is added in a second pass.
    const Color doubled = (tint * 2).WithAlpha(tint.a);
    Append(mesh, toCanvas, doubled, Batch::Kind::Normal);
    if (std::max({doubled.r, doubled.g, doubled.b}) > 1) {
        Append(mesh, toCanvas, doubled - Colors::White.WithAlpha(0), Batch::Kind::Additive);
    }
}

void DrawList::SetStencil(std::vector<Vec2> corners) {
    _stencil = std::move(corners);
    if (_stencil.size() >= 3 && Cross(_stencil[1] - _stencil[0], _stencil[2] - _stencil[1]) < 0)
        std::ranges::reverse(_stencil);
}

void DrawList::AddSepia() { _batches.push_back({.kind = Batch::Kind::Sepia, .clip = CanvasRect}); }

void DrawList::Append(const Mesh& mesh, const Affine& toCanvas, Color tint, Batch::Kind kind, bool isSilhouette) {
    const bool isUpright = IsUpright(toCanvas, mesh.Zoom());
    const Vertex* source = mesh.Vertices().data();
    for (Mesh::Run run : mesh.Runs()) {
        const Vertex* from = std::exchange(source, source + run.vertexCount);
        if (isSilhouette) {
            // The atlas changes as it fills; its shapes take the overlay's colour through their vertices instead.
            Shared<Texture> silhouette = run.density > 0 ? run.texture->Silhouette() : nullptr;
            if (!silhouette && run.density > 0) continue;
            if (silhouette) run.texture = std::move(silhouette);
        }
        if (run.density == 0 && run.texture) Atlas::Current().Drawn(*run.texture);
        const std::span target(Extend(run, LevelFor(run, toCanvas, _pixelScale), kind), run.vertexCount);
        std::copy_n(from, run.vertexCount, target.data());
        if (isSilhouette && run.density == 0)
            for (Vertex& vertex : target) vertex.color = glm::u8vec4(255, 255, 255, vertex.color.a);
        Place(target, toCanvas, run.snaps && isUpright ? std::optional(_pixelScale) : std::nullopt);
        if (tint != Colors::White) Tint(target, tint);
        if (!_stencil.empty()) CutToStencil(run);
    }
}

// Replaces the run that was just appended with what is left of its quads.
void DrawList::CutToStencil(const Mesh::Run& run) {
    _vertexCount -= run.vertexCount;
    _batches.back().vertexCount -= run.vertexCount;
    std::vector<Vertex> quads;
    for (uint32_t first = _vertexCount; first < _vertexCount + run.vertexCount; first += 4) {
        std::vector<Vertex> rest(&_vertices[first], &_vertices[first] + 4);
        for (size_t i = 0; i < _stencil.size(); ++i)
            rest = LeftOf(rest, _stencil[i], _stencil[(i + 1) % _stencil.size()]);
        for (size_t i = 1; i + 1 < rest.size(); i += 2)
            quads.insert(quads.end(), {rest[0], rest[i], rest[i + 1], rest[std::min(i + 2, rest.size() - 1)]});
    }
    if (!quads.empty()) {
        const Mesh::Run cut{.texture = run.texture, .vertexCount = static_cast<uint32_t>(quads.size())};
        std::ranges::copy(quads, Extend(cut, _batches.back().level, _batches.back().kind));
    } else if (_batches.back().vertexCount == 0) {
        _batches.pop_back();
    }
}

Vertex* DrawList::Extend(const Mesh::Run& run, int level, Batch::Kind kind) {
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (!last || last->texture != run.texture || last->kind != kind || last->level != level || last->clip != Clip()) {
        _batches.push_back({kind, run.texture, level, Clip(), _vertexCount});
    }
    _batches.back().vertexCount += run.vertexCount;
    _vertexCount += run.vertexCount;
    if (_vertices.size() < _vertexCount) _vertices.resize(_vertexCount * 2);
    return &_vertices[_vertexCount - run.vertexCount];
}

void TurnSepia(std::span<uint8_t> rgba) {
    // In 256ths: what each channel adds to the brightness, what white becomes, and the brown of the middle tones.
    constexpr glm::ivec3 Luma{77, 150, 29}, Paper{256, 246, 224}, Brown{130, 10, -100};
    std::array<glm::u8vec3, 256> tones;
    for (int gray = 0; gray < std::ssize(tones); ++gray) {
        tones[gray] = (Paper * gray + Brown * (gray * (255 - gray) / 255)) / 256;
    }
    for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        std::memcpy(pixel, &tones[(pixel[0] * Luma.r + pixel[1] * Luma.g + pixel[2] * Luma.b) / 256], 3);
    }
}

}  // namespace Orvane
