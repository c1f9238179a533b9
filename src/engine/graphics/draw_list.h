// One frame's picture: quads in canvas space, back to front, in as few batches as their order allows.
#pragma once

#include "engine/graphics/canvas_space.h"
#include "engine/graphics/mesh.h"

namespace Orvane {

enum class Blend {
    Normal,
    Additive,
    // A tint of 0.5 leaves the picture as it is; more brightens it.
    NeutralGray,
};

class DrawList {
public:
    struct Batch {
        enum class Kind { Normal, Additive, Sepia };

        Kind kind = Kind::Normal;
        Shared<Texture> texture;
        // See Texture::Pixels.
        int level = 0;
        Rect clip;
        uint32_t firstVertex = 0, vertexCount = 0;
    };

    // Empties the list for a picture with this many pixels to a canvas unit. Build meshes after it, as it may make
    // them stale.
    void Begin(float pixelScale = 1);

    void Add(const Mesh& mesh, const Affine& toCanvas = {}, Color tint = {}, Blend blend = Blend::Normal);
    // In canvas space. Nested clips intersect.
    void PushClip(const Rect& clip) { _clips.push_back(Clip().Intersection(clip)); }
    void PopClip() { _clips.pop_back(); }
    const Rect& Clip() const { return _clips.empty() ? CanvasRect : _clips.back(); }
    // Cuts what is added from now on to a convex polygon in canvas space; no corners lift that.
    void SetStencil(std::vector<Vec2> corners);
    // Lays this colour over the pictures added from now on, mixing them towards it by its alpha; alpha 0 ends it.
    void SetOverlay(Color overlay) { _overlay = overlay; }
    // Turns all that was added so far to sepia.
    void AddSepia();

    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }

private:
    void Append(const Mesh& mesh, const Affine& toCanvas, Color tint, Batch::Kind kind, bool isSilhouette = false);
    void CutToStencil(const Mesh::Run& run);
    Vertex* Extend(const Mesh::Run& run, int level, Batch::Kind kind);

    std::vector<Batch> _batches;
    // Only ever grows, so that a frame does not pay for clearing it.
    std::vector<Vertex> _vertices;
    uint32_t _vertexCount = 0;
    std::vector<Rect> _clips;
    // Anticlockwise.
    std::vector<Vec2> _stencil;
    float _pixelScale = 1;
    Color _overlay = Colors::Clear;
};

// What a sepia batch does to pixels.
void TurnSepia(std::span<uint8_t> rgba);

}  // namespace Orvane
