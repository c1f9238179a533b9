// The shared texture of glyphs and corner masks, rasterised at the real resolution, so that panels and their texts
// are drawn in one batch.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace Orvane {

// Coverage, one byte a pixel, rows from the top.
struct Mask {
    glm::ivec2 size{0};
    // From the point that the mask is drawn at to its upper left corner, y up.
    glm::ivec2 offset{0};
    std::vector<uint8_t> coverage;
};

class Atlas {
public:
    enum class Kind { Corner, Glyph };
    struct Key {
        Kind kind;
        std::array<int, 5> values;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Shared<Texture> page;
        // In pixels; `position` counts from the page's upper left.
        Vec2 position{0}, size{0}, offset{0};

        Vec2 Uv(Vec2 pixel) const { return (position + pixel) / page->Size(); }
    };

    static Atlas& Current();

    // While one lives, the masks made are for frames to come: the pages that they go on are kept for a few seconds of
    // frames, although nothing shows them, so that they are still there when what was prepared is first drawn.
    class Ahead {
    public:
        explicit Ahead(Atlas& atlas) : _atlas(atlas) { ++_atlas._ahead; }
        ~Ahead() { --_atlas._ahead; }
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;

    private:
        Atlas& _atlas;
    };

    // Starts afresh when the scale has changed. When the pages hold more than a full one, lets go of those shown least
    // lately, but not of those that the last frame showed, nor of those that masks made ahead have just gone on: texts
    // still drawn from one keep it alive and stay as they are, and what they ask for again comes anew.
    // DrawList::Begin calls it.
    void BeginFrame(float pixelScale);
    // Lets go of every page, between two frames, when a scene replaces the last: the new one's masks go on pages of
    // its own, sized to them, instead of being drawn from the full pages that the screens before it filled, each of
    // which a window's renderer holds a copy of at four bytes a pixel. The masks of those pages are kept aside, as
    // tight as they are, up to a full page's bytes, the latest scenes' first: one asked for again is copied from there
    // rather than rasterised anew. Meshes built before it are stale.
    void StartAfresh();
    // Tells the atlas that a texture, if it is one of its pages, is shown in this frame. DrawList::Add calls it.
    void Drawn(const Texture& texture);
    // Pixels to a canvas unit.
    float PixelScale() const { return _pixelScale; }
    // Rises with every fresh start; meshes built before it are stale.
    int Generation() const { return _generation; }
    // Whether a frame has been drawn since the resolution last changed.
    bool HasBegun() const { return _frame > 0; }
    // How many masks have been rasterised since the resolution last changed.
    int64_t MasksMade() const { return _masksMade; }

    // A mask that is empty, or larger than a page, gives an entry without a page.
    const Entry& Find(const Key& key, const std::function<Mask()>& rasterize);
    // A solid spot, for flat colour.
    const Entry& White();

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    struct Page {
        Shared<Texture> texture;
        int lastDrawn = 0;
        // The last frame that masks made ahead keep it for.
        int keptUntil = 0;
    };

    // Each page is twice the one before, up to the full size, and large enough for the largest mask it must take.
    void AddPage(int largest = 0);
    Entry Place(const Mask& mask);
    // False when every page is kept.
    bool LetGoOfOnePage(int shownLast);

    std::unordered_map<Key, Entry, KeyHash> _entries;
    // The masks of the pages let go of at fresh starts, with the fresh start that let each go, and their bytes.
    struct Kept {
        Mask mask;
        int start = 0;
    };
    std::unordered_map<Key, Kept, KeyHash> _kept;
    size_t _keptBytes = 0;
    int _starts = 0;
    // Those that hold entries, the one being filled among them.
    std::vector<Page> _pages;
    Shared<Texture> _page;
    // A full-sized page that was let go and that nothing draws from, for the next page to reuse.
    Shared<Texture> _spare;
    Entry _white;
    // Masks fill shelves from left to right; each shelf takes masks of about one height.
    std::map<int, glm::ivec2> _shelves;
    int _side = 0, _usedHeight = 0;
    int _frame = 0;
    int _ahead = 0;
    int64_t _masksMade = 0;
    float _pixelScale = 1;
    int _generation = 1;
};

}  // namespace Orvane
