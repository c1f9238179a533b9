// The game's three typefaces: which glyphs a text takes, and their pictures. Each opens when first used.
#pragma once

#include <filesystem>

#include "engine/graphics/atlas.h"

namespace Orvane {

enum class Typeface : uint8_t { Regular, Bold, Icons };

// Change Runtime::State<FontFiles>() before the first text to use other files.
struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    std::filesystem::path bold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    std::filesystem::path icons = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
};

// Lengths are in ems, y up.
struct ShapedGlyph {
    static constexpr uint32_t Missing = 0;

    uint32_t id;
    // The first character that it stands for.
    uint32_t character;
    float advance;
    Vec2 offset;
};

// Lengths are in pixels.
struct GlyphLook {
    float size;
    // How far the glyph is fattened on every side.
    float outline = 0;
    // How far right of a pixel corner it starts.
    float shift = 0;
    bool italic = false;
};

class Font {
public:
    // Throws when the file is missing or is no font.
    static Font& Of(Typeface typeface);
    // Finds that out at start-up.
    static void OpenAll();

    Font(Typeface typeface, const std::filesystem::path& file);
    ~Font();

    // Vertical glyphs hang from a pen that runs down the middle of the column.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool vertical);
    const Atlas::Entry& Glyph(uint32_t id, const GlyphLook& look);

private:
    class Shaper;
    class Rasterizer;

    Typeface _typeface;
    std::unique_ptr<Shaper> _shaper;
    std::unique_ptr<Rasterizer> _rasterizer;
};

}  // namespace Orvane
