/*
 * Turns text into placed glyphs with HarfBuzz, and glyphs into coverage masks with FreeType. A
 * font is opened once per runtime and typeface. Shaping gives glyph ids with advances and offsets
 * in ems; an id then goes back in with a look to fetch its atlas entry, and a mask is drawn when
 * the atlas asks for one. Both halves read the same bytes of the font file, which the shaping half
 * owns.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "base/errors.h"
#include "engine/runtime/runtime.h"

namespace Orvane {
namespace {

// unique_ptr skips the call for null, so a handle that was not made needs no check.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

// FreeType counts in 64ths of a pixel.
int ToFixed(float pixels) { return RoundToInt(pixels * 64); }

struct OpenFonts {
    std::array<std::unique_ptr<Font>, 3> fonts;
};

}  // namespace

// File, face and font are each made from the one before, so their order of declaration matters.
// The buffer is reused by each Shape call, so two threads must not shape with one font at once.
class Font::Shaper {
public:
    explicit Shaper(const std::filesystem::path& path)
        : _file(hb_blob_create_from_file(path.c_str())),
          _face(hb_face_create(_file.get(), 0)),
          _font(hb_font_create(_face.get())),
          _buffer(hb_buffer_create()) {
        // HarfBuzz gives an empty object rather than null for a file it cannot read, so a face
        // without glyphs is the sign of failure.
        if (hb_face_get_glyph_count(_face.get()) == 0) Throw("The font {} is missing or unreadable", path.string());
    }

    std::span<const char> FileBytes() const {
        unsigned length = 0;
        const char* bytes = hb_blob_get_data(_file.get(), &length);
        return {bytes, length};
    }

    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool vertical, bool ligatures) {
        hb_buffer_t* buffer = _buffer.get();
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                            -1);
        hb_buffer_set_direction(buffer, vertical ? HB_DIRECTION_TTB : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, vertical ? HB_SCRIPT_KATAKANA : HB_SCRIPT_LATIN);
        hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
        // Kerning suits Latin words, but would take kana off their grid.
        const hb_feature_t features[]{
            {HB_TAG('l', 'i', 'g', 'a'), ligatures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            {HB_TAG('k', 'e', 'r', 'n'), std::ranges::all_of(text, [](char32_t c) { return c < 0x80; }),
             HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
        hb_shape(_font.get(), buffer, features, std::size(features));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        // No scale is set on the font, so positions come in font units: 500 with 1000 units per em
        // is 0.5 em.
        const float em = hb_face_get_upem(_face.get());
        std::vector<ShapedGlyph> glyphs;
        glyphs.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            const hb_glyph_position_t& place = places[i];
            // Horizontal text has no y advance, and vertical text has a negative one since y
            // points up: 0 - (-1000) still gives 1 em. The cluster is an index into text.
            glyphs.push_back({infos[i].codepoint, infos[i].cluster, (place.x_advance - place.y_advance) / em,
                              Vec2(place.x_offset, place.y_offset) / em});
        }
        return glyphs;
    }

private:
    Owned<hb_blob_t, hb_blob_destroy> _file;
    Owned<hb_face_t, hb_face_destroy> _face;
    Owned<hb_font_t, hb_font_destroy> _font;
    Owned<hb_buffer_t, hb_buffer_destroy> _buffer;
};

class Font::Rasterizer {
public:
    // FreeType reads from these bytes without copying them, so they must outlive this object.
    explicit Rasterizer(std::span<const char> file) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) Throw("Cannot start FreeType");
        // Owned before the face is opened, so the throw below still closes the library.
        _library.reset(library);
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0, &_face)) {
            Throw("A font file is damaged");
        }
    }

    Mask Rasterize(uint32_t id, const GlyphLook& look) {
        constexpr FT_Fixed One = 0x10000, Slant = One / 5;
        // In 16.16 fixed point, x grows by a fifth of y: a point 10 pixels above the baseline
        // moves 2 to the right. The transform is applied as a glyph loads and stays on the face,
        // so each call sets it anew first.
        FT_Matrix shear{One, look.italic ? Slant : 0, 0, One};
        FT_Vector shift{ToFixed(look.shift), 0};
        FT_Set_Transform(_face, &shear, &shift);
        FT_Glyph glyph = nullptr;
        // No hinting: a text must take the same room at every resolution.
        if (FT_Set_Char_Size(_face, 0, ToFixed(look.size), 0, 0) != 0 ||
            FT_Load_Glyph(_face, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(_face->glyph, &glyph) != 0) {
            return {};
        }
        if (look.outline <= 0) return Render(glyph);

        // A stroke alone is hollow where the glyph is thicker than it, so the glyph itself fills it in.
        Mask stroke = Render(Stroked(glyph, look.outline));
        // Stroked left the glyph alive for this call. Render frees it, so it must not be used
        // afterwards.
        const Mask body = Render(glyph);
        for (int y = 0; y < body.size.y && !stroke.coverage.empty(); ++y) {
            for (int x = 0; x < body.size.x; ++x) {
                // Offsets hold the left column and the top row, the latter counted upwards, hence
                // the opposite signs. With the body at (2, 10) and the stroke at (1, 11), body
                // pixel (0, 0) falls on stroke pixel (1, 1). The clamp keeps the write inside the
                // stroke.
                const glm::ivec2 at =
                    glm::clamp(glm::ivec2(x + body.offset.x - stroke.offset.x, y + stroke.offset.y - body.offset.y),
                               glm::ivec2(0), stroke.size - 1);
                uint8_t& coverage = stroke.coverage[at.y * stroke.size.x + at.x];
                coverage = std::max(coverage, body.coverage[y * body.size.x + x]);
            }
        }
        return stroke;
    }

private:
    // A new glyph, or none.
    FT_Glyph Stroked(FT_Glyph glyph, float radius) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(_library.get(), &stroker) != 0) return nullptr;
        FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // With false the original is kept and only the local pointer moves to the new glyph.
        const bool failed = FT_Glyph_Stroke(&glyph, stroker, false) != 0;
        FT_Stroker_Done(stroker);
        return failed ? nullptr : glyph;
    }

    // Frees the glyph.
    static Mask Render(FT_Glyph glyph) {
        // On success the outline is freed and the pointer moves to the bitmap; on failure it stays
        // on the outline. An owner made after the call thus frees the right one. A null from
        // Stroked fails here and gives an empty mask.
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
        const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
        if (failed) return {};
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        Mask mask{{rendered.bitmap.width, rendered.bitmap.rows}, {rendered.left, rendered.top}};
        for (int y = 0; y < mask.size.y; ++y) {
            // The pitch can exceed the width, so rows are copied one by one without their padding.
            const uint8_t* row = rendered.bitmap.buffer + y * rendered.bitmap.pitch;
            mask.coverage.insert(mask.coverage.end(), row, row + mask.size.x);
        }
        return mask;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    // Goes with the library.
    FT_Face _face = nullptr;
};

Font& Font::Of(Typeface typeface) {
    const auto index = static_cast<size_t>(typeface);
    std::unique_ptr<Font>& font = Runtime::State<OpenFonts>().fonts.at(index);
    // FontFiles is read on first use, so changing it later does not affect a typeface already
    // open.
    if (!font) {
        const FontFiles& files = Runtime::State<FontFiles>();
        font = std::make_unique<Font>(typeface, std::array{files.regular, files.bold, files.icons}.at(index));
    }
    return *font;
}

void Font::OpenAll() {
    // A missing file shows up here instead of at the first text that needs it.
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold, Typeface::Icons}) Of(typeface);
}

Font::Font(Typeface typeface, const std::filesystem::path& file)
    : _typeface(typeface), _shaper(std::make_unique<Shaper>(file)) {}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, bool vertical) {
    return _shaper->Shape(text, vertical, _typeface == Typeface::Icons);
}

const Atlas::Entry& Font::Glyph(uint32_t id, const GlyphLook& look) {
    // Doubling leaves the low bit for italic. Lengths are keyed in the 64ths that FreeType is
    // given, so sizes that round alike share an entry: 12.5 pixels is 800.
    const int face = static_cast<int>(_typeface) * 2 + look.italic;
    const Atlas::Key key{Atlas::Kind::Glyph,
                         {face, static_cast<int>(id), ToFixed(look.size), ToFixed(look.outline), ToFixed(look.shift)}};
    return Atlas::Current().Find(key, [&] {
        // Made on first demand, so FreeType starts only for a font that has to draw.
        if (!_rasterizer) _rasterizer = std::make_unique<Rasterizer>(_shaper->FileBytes());
        return _rasterizer->Rasterize(id, look);
    });
}

}  // namespace Orvane
