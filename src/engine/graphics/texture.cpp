/*
 * Keeps pictures in whatever form they can be rebuilt from and produces their RGBA pixels when
 * they are wanted. Decode() reads only the header and stores the encoded bytes; Pixels() unpacks
 * them later, unless UnpackAside() or UnpackAll() has already done so on other threads. `_levels`
 * holds the pixels by number of halvings, and its first entries may be empty when only a smaller
 * size was wanted. Coverage textures and those with a `remake` function rebuild their levels from
 * these instead. Updates change the full size, drop the smaller levels and widen `_updatedRows`.
 */
#include "engine/graphics/texture.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <condition_variable>
#include <csetjmp>
#include <mutex>
#include <thread>

#include "base/errors.h"
#include "base/log.h"
#include "engine/graphics/vector_picture.h"

namespace Orvane {
namespace {

// Longest side that Decode() accepts. It also keeps byte counts within an int: 8192 x 8192 x 4 is
// 268,435,456.
constexpr int MaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reads `count` bytes, highest first: 0x01 0x02 gives 258. The loop variable is unsigned so that
// bytes above 127 are not sign-extended. `at` must not lie beyond the end.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, count)) value = value << 8 | byte;
    return value;
}

// The header chunk comes first in a PNG, so the size has a fixed place: 8 bytes of signature, 4 of
// length and 4 of chunk type put the width at 16.
std::optional<glm::uvec2> PngSize(std::string_view bytes) {
    constexpr size_t WidthAt = 16, HeightAt = 20;
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < HeightAt + 4) return std::nullopt;
    // The closing chunk is searched for from the back; a file that was cut short normally lacks
    // it.
    if (bytes.rfind("IEND") == std::string_view::npos) return std::nullopt;
    return glm::uvec2(BigEndian(bytes, WidthAt, 4), BigEndian(bytes, HeightAt, 4));
}

std::optional<glm::uvec2> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8") || bytes.rfind("\xff\xd9") == std::string_view::npos) return std::nullopt;
    // Walks the segments. The stored length counts its own two bytes but not the two of the
    // marker, so a segment at 2 with length 16 is followed by one at 20. Anything but 0xff where a
    // marker should be ends the search without a size.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff'; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        // Baseline, extended and progressive frames. Within such a segment the height is stored
        // before the width.
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) return glm::uvec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    return std::nullopt;
}

// All zero, so transparent black; HalveRows() relies on this for the pixels it skips.
Bitmap Blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
}

// Filtering mixes in the colour of invisible pixels, so each takes that of its most solid neighbour.
void BleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            uint8_t* pixel = bitmap.At(x, y);
            // Only colour is replaced and alpha stays 0. A filled pixel is thus never a source for
            // the next one, which makes it possible to work in place.
            if (pixel[3] != 0) continue;
            const uint8_t* best = pixel;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
                const uint8_t* last = bitmap.At(std::min(x + 1, bitmap.width - 1), row);
                for (const uint8_t* other = bitmap.At(std::max(x - 1, 0), row); other <= last; other += 4) {
                    if (other[3] > best[3]) best = other;
                }
            }
            // With no visible neighbour the pixel keeps its colour.
            if (best != pixel) std::copy_n(best, 3, pixel);
        }
    }
}

// The alpha-weighted mean of each two by two block of two rows (the lower may be the upper again) of a picture.
void HalveRows(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* half) {
    // An odd width rounds up, and its last column is paired with itself. Weighting by alpha keeps
    // invisible colours out: one red pixel of alpha 255 beside three of alpha 0 stays pure red,
    // with alpha (255 + 2) / 4 = 64.
    for (int x = 0; x < (width + 1) / 2; ++x, half += 4) {
        const int left = x * 2 * 4, right = std::min(x * 2 + 1, width - 1) * 4;
        glm::ivec4 sum(0);
        for (const uint8_t* pixel : {upper + left, upper + right, lower + left, lower + right})
            sum += glm::ivec4(pixel[0], pixel[1], pixel[2], 1) * static_cast<int>(pixel[3]);
        // Four invisible pixels have no mean colour and would divide by zero; the output keeps
        // what it held.
        if (sum.a == 0) continue;
        for (int channel = 0; channel < 3; ++channel) half[channel] = (sum[channel] + sum.a / 2) / sum.a;
        half[3] = (sum.a + 2) / 4;
    }
}

// Sides round up, so 5 becomes 3 and 1 stays 1. The last row of an odd height is averaged with
// itself.
Bitmap Halve(const Bitmap& source) {
    Bitmap half = Blank((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        HalveRows(source.At(0, y * 2), source.At(0, std::min(y * 2 + 1, source.height - 1)), source.width,
                  half.At(0, y));
    BleedEdges(half);
    return half;
}

// Converted straight into the bitmap where the loaded format allows it, so that a picture is held twice at most while
// it is unpacked, not three times. Halved, it is converted two rows at a time and never held at its full size.
std::optional<Bitmap> ToBitmap(Surface loaded, bool halved) {
    // A picture that failed to load arrives here as a null surface.
    if (!loaded) return std::nullopt;
    const SDL_Surface& source = *loaded;
    const bool isStraight = !SDL_ISPIXELFORMAT_INDEXED(source.format->format) && !SDL_HasColorKey(loaded.get());
    Bitmap bitmap;
    if (isStraight && halved) {
        bitmap = Blank((source.w + 1) / 2, (source.h + 1) / 2);
        // Room for two tightly packed RGBA rows, used again for each pair.
        std::vector<uint8_t> rows(static_cast<size_t>(source.w) * 2 * 4);
        uint8_t* const lower = &rows[static_cast<size_t>(source.w) * 4];
        for (int y = 0; y < bitmap.height; ++y) {
            // The last pair of an odd height has only one row, which then serves as both upper and
            // lower.
            const int count = std::min(2, source.h - y * 2);
            const auto* first =
                static_cast<const uint8_t*>(source.pixels) + static_cast<ptrdiff_t>(y) * 2 * source.pitch;
            if (SDL_ConvertPixels(source.w, count, source.format->format, first, source.pitch, SDL_PIXELFORMAT_RGBA32,
                                  rows.data(), source.w * 4) != 0)
                return std::nullopt;
            HalveRows(rows.data(), count == 2 ? lower : rows.data(), source.w, bitmap.At(0, y));
        }
    } else if (isStraight) {
        bitmap = Blank(source.w, source.h);
        if (SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch,
                              SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), source.w * 4) != 0)
            return std::nullopt;
    } else {
        // Palettes and colour keys need the full conversion, which makes the colour key transparent.
        const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        // Frees the loaded picture before the bitmap is allocated, so that no third copy exists.
        loaded.reset();
        if (!rgba) return std::nullopt;
        bitmap = Blank(rgba->w, rgba->h);
        for (int y = 0; y < bitmap.height; ++y) {
            // Copied row by row because the surface's pitch may be larger than its visible row.
            std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, bitmap.width * 4, bitmap.At(0, y));
        }
        // Halve() bleeds the edges of its result itself.
        if (halved) return Halve(bitmap);
    }
    loaded.reset();
    BleedEdges(bitmap);
    return bitmap;
}

// Reads a picture's rows one by one into the bitmap, or two at a time into `rows` to halve them into it, so that a
// halved picture is never held at its full size. The decoders leave a damaged file by a long jump, which skips
// destructors: everything that they write lives in the caller, and nothing from here to them has one.
template <class ReadRow>
void ReadRows(int width, int height, bool halved, Bitmap& bitmap, std::vector<uint8_t>& rows, ReadRow read) {
    // Allocated here, once the decoder knows the size, but owned by the caller, so a jump out of
    // `read` does not leak it.
    bitmap = halved ? Blank((width + 1) / 2, (height + 1) / 2) : Blank(width, height);
    if (!halved) {
        for (int y = 0; y < height; ++y) read(bitmap.At(0, y));
        return;
    }
    rows.resize(static_cast<size_t>(width) * 2 * 4);
    uint8_t* const upper = rows.data();
    uint8_t* const lower = upper + static_cast<ptrdiff_t>(width) * 4;
    // With an odd height the last row has no partner and is averaged with itself. A row that does
    // not exist must not be asked for, as the decoder would take that for an error.
    for (int y = 0; y < height; y += 2) {
        read(upper);
        if (y + 1 < height) read(lower);
        HalveRows(upper, y + 1 < height ? lower : upper, width, bitmap.At(0, y / 2));
    }
}

// libjpeg reports damage by calling error_exit, which must not return: it jumps back into ReadJpeg.
struct JpegErrors {
    // Must stay the first member: JumpBack() gets only a pointer to the manager and casts it to
    // the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->back, 1);  // NOLINT(cert-err52-cpp)
}

bool ReadJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view encoded, bool halved, Bitmap& bitmap,
              std::vector<uint8_t>& rows) {
    // Returns a second time, with 1, when JumpBack() is called. It has to precede the decoder
    // calls below, which may all fail. The caller destroys the decoder in either case.
    if (setjmp(errors.back) != 0) return false;  // NOLINT(cert-err52-cpp)
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size());
    jpeg_read_header(&jpeg, TRUE);
    // Has to stand between the header, whose reading sets a default colour space, and the start of
    // decompression. The output size read below is settled only by that start.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    ReadRows(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height), halved, bitmap, rows,
             [&jpeg](uint8_t* row) {
                 // The call returns how many rows it wrote, so 0 means asking again for the same
                 // row.
                 while (jpeg_read_scanlines(&jpeg, &row, 1) == 0) {
                 }
             });
    jpeg_finish_decompress(&jpeg);
    return true;
}

// Straight from its bytes to RGBA. A JPEG has no transparent pixels, so its edges need no bleeding.
std::optional<Bitmap> UnpackJpeg(std::string_view encoded, bool halved, std::string& fault) {
    JpegErrors errors{};
    jpeg_decompress_struct jpeg{};
    // The error manager must be in place before the decoder is created, since creation can already
    // report faults through it.
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    // Damage that the decoder mends as it goes would be printed.
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&jpeg);
    Bitmap bitmap;
    std::vector<uint8_t> rows;
    const bool isRead = ReadJpeg(jpeg, errors, encoded, halved, bitmap, rows);
    if (!isRead) {
        // The jump left only an error code and its parameters in the manager; the text is made
        // from them here.
        std::array<char, JMSG_LENGTH_MAX> message{};
        errors.manager.format_message(reinterpret_cast<j_common_ptr>(&jpeg), message.data());
        fault = message.data();
    }
    // Reached after success and after a jump alike, and frees what libjpeg allocated on either
    // path.
    jpeg_destroy_decompress(&jpeg);
    if (!isRead) return std::nullopt;
    return bitmap;
}

// A read position in the encoded bytes, handed to libpng as its input. `at` never passes the end,
// so the remainder computed from it cannot wrap.
struct PngReading {
    std::string_view encoded;
    size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep bytes, size_t count) {
    auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
    // png_error() does not return, so the copy below runs only when enough bytes remain.
    if (count > reading.encoded.size() - reading.at) png_error(png, "the picture ends early");
    std::copy_n(reading.encoded.data() + reading.at, count, bytes);
    reading.at += count;
}

// libpng's handler for damage, which must not return: it jumps back into ReadPng.
[[noreturn]] void PngFault(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // The text has been copied into the caller's string by now, which outlives the jump.
    png_longjmp(png, 1);
}

bool ReadPng(png_structp png, png_infop info, bool halved, Bitmap& bitmap, std::vector<uint8_t>& rows) {
    // Returns again with a nonzero value after PngFault(). Everything that libpng does in this
    // function must come after it.
    if (setjmp(png_jmpbuf(png)) != 0) return false;  // NOLINT(cert-err52-cpp)
    png_read_info(png, info);
    // Palettes, grey and transparent colours all become 8-bit RGBA.
    png_set_expand(png);
    // Together these give four bytes a pixel, the row size that ReadRows() allocates: 16-bit
    // channels lose their low byte, grey becomes three channels, and a picture without alpha gets
    // 0xff.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Puts the conversions into effect, so it must follow them and precede the first row.
    png_read_update_info(png, info);
    ReadRows(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)),
             halved, bitmap, rows, [png](uint8_t* row) { png_read_row(png, row, nullptr); });
    return true;
}

// Straight from its bytes to RGBA, for a PNG whose rows come one after the other.
std::optional<Bitmap> UnpackPng(std::string_view encoded, bool halved, std::string& fault) {
    PngReading reading{encoded};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, PngFault, [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Also covers a reader that could not be created; destroying a null one is harmless.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        fault = "no memory for the decoder";
        return std::nullopt;
    }
    png_set_read_fn(png, &reading, ReadPngBytes);
    Bitmap bitmap;
    std::vector<uint8_t> rows;
    const bool isRead = ReadPng(png, info, halved, bitmap, rows);
    // Needed on both paths, since a jump leaves the reader and its info allocated.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!isRead) return std::nullopt;
    BleedEdges(bitmap);
    return bitmap;
}

// The interlace method is the last byte of the header chunk: the width at 16, the height at 20,
// then four single bytes put it at 28.
bool IsInterlacedPng(std::string_view bytes) {
    constexpr size_t InterlaceAt = 28;
    return bytes.size() > InterlaceAt && bytes[InterlaceAt] != 0;
}

// The levels of a picture from the first that is wanted: those above it are left empty. Damage that the header did
// not show is found in the middle of drawing, so it gives an empty picture.
std::deque<Bitmap> Unpack(const std::string& encoded, int width, int height, int level = 0) {
    // Any level above 0 starts from the half size; Pixels() halves further from there.
    const bool halved = level > 0;
    std::string fault;
    // Decode() has seen that it is a whole PNG or JPEG. SDL_image takes only an interlaced PNG, whose rows come in
    // several passes, and holds it whole.
    std::optional<Bitmap> bitmap;
    if (encoded.starts_with("\xff\xd8"))
        bitmap = UnpackJpeg(encoded, halved, fault);
    else if (!IsInterlacedPng(encoded))
        bitmap = UnpackPng(encoded, halved, fault);
    else
        bitmap = ToBitmap(
            {IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1), SDL_FreeSurface},
            halved);
    // The JPEG and PNG readers fill in `fault` themselves, so an empty one points to the SDL_image
    // path.
    if (!bitmap && fault.empty()) fault = SDL_GetError();
    // Rounds up as the halving does, so that a 5 pixel side is expected as 3. The blank picture
    // for damaged data gets this size too.
    if (halved) width = (width + 1) / 2, height = (height + 1) / 2;
    if (!bitmap || bitmap->width != width || bitmap->height != height) {
        Log::Warning("A picture is damaged: {}", fault.empty() ? "its size is not the one in its header" : fault);
        bitmap = Blank(width, height);
    }
    // Keeps the index equal to the number of halvings: a halved picture goes to index 1. Pixels()
    // recognises the empty entry at 0 by its width of 0.
    std::deque<Bitmap> levels(halved ? 1 : 0);
    levels.push_back(std::move(*bitmap));
    return levels;
}

// A width of 0 loads the picture at its own size; otherwise the height follows in proportion. The
// loader leaves the stream open, so it is closed here.
Surface LoadSvg(std::string_view svg, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return {nullptr, SDL_FreeSurface};
    Surface surface(IMG_LoadSizedSVG_RW(stream, width, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

Shared<Sprite> SpriteFromSvg(std::string_view svg, std::string name) {
    constexpr int Density = 2;
    // Loaded once only to learn the width, then drawn again at double size instead of being
    // enlarged: 40 units become 80 pixels, and the density makes the sprite 40 wide again.
    const Surface native = LoadSvg(svg, 0);
    const int width = native ? native->w * Density : 0;
    auto bitmap = native ? ToBitmap(LoadSvg(svg, width), false) : std::nullopt;
    if (!bitmap) Throw("The picture {} is not SVG", name);
    // Drawn again from its text when the renderer wants the pixels that it has given back.
    auto remake = [svg = std::string(svg), width] {
        // Uses the width fixed at creation, because Pixels() refuses a remade picture of another
        // size.
        auto again = ToBitmap(LoadSvg(svg, width), false);
        if (!again) Throw("A vector picture cannot be drawn again");
        return std::move(*again);
    };
    return Sprite::Of(Texture::FromPixels(bitmap->width, bitmap->height, std::move(bitmap->rgba), std::move(remake)),
                      std::move(name), Density);
}

std::string EncodePng(const Bitmap& bitmap) {
    // The surface borrows the bitmap's bytes without copying them, so the bitmap must outlive it.
    // The cast is needed because SDL takes a non-const pointer; saving only reads.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    constexpr size_t RoomForChunks = 4096;
    // The memory stream cannot grow, so room is reserved first: 100 x 100 pixels get 80,000 +
    // 4,096 bytes. If that is too little, saving fails and throws.
    std::string bytes(bitmap.rgba.size() * 2 + RoomForChunks, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The stream's position is the number of bytes written, and must be asked for before closing.
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!saved) Throw("Cannot encode a picture: {}", SDL_GetError());
    return bytes;
}

// Only the size and the end marker are checked, so damage in between shows up when the picture is
// unpacked. Missing or cut data throws here.
Shared<Texture> Texture::Decode(std::string bytes) {
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    if (!size) Throw("Not a whole PNG or JPEG picture");
    if (std::min(size->x, size->y) == 0 || std::max(size->x, size->y) > MaxSide) {
        Throw("A picture of {}x{} pixels cannot be shown", size->x, size->y);
    }
    auto texture = MakeShared<Texture>();
    texture->_width = static_cast<int>(size->x);
    texture->_height = static_cast<int>(size->y);
    // Shared and constant, so that a thread started by UnpackAside() can go on reading the bytes
    // after the texture is gone.
    texture->_encoded = std::make_shared<const std::string>(std::move(bytes));
    return texture;
}

// The byte count must match the size exactly. `remake` is called by Pixels() when the levels have
// been dropped, and must return the same size.
Shared<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, std::function<Bitmap()> remake) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Throw("{} bytes are not a picture of {}x{} pixels", rgba.size(), width, height);
    }
    auto texture = MakeShared<Texture>();
    texture->_width = width;
    texture->_height = height;
    texture->_levels.push_back({width, height, std::move(rgba)});
    texture->_remake = std::move(remake);
    return texture;
}

Shared<Texture> Texture::Coverage(int width, int height) {
    // A negative side would become huge as a size_t. Taken as 0 here, it reaches the overload
    // below, which refuses it.
    return Coverage(width, height, std::vector<uint8_t>(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0)));
}

// Takes one alpha byte a pixel. The four-byte form, white with this alpha, is made only when
// Pixels() or CoverageRows() is called.
Shared<Texture> Texture::Coverage(int width, int height, std::vector<uint8_t> coverage) {
    if (width <= 0 || height <= 0) Throw("A texture of {}x{} pixels cannot be made", width, height);
    if (coverage.size() != static_cast<size_t>(width) * height)
        Throw("A coverage of {} bytes is no page of {}x{} pixels", coverage.size(), width, height);
    auto texture = MakeShared<Texture>();
    texture->_width = width;
    texture->_height = height;
    texture->_coverage = std::move(coverage);
    texture->_isCoverage = texture->_wasUpdated = true;
    return texture;
}

void Texture::UpdateCoverage(int x, int y, int width, int height, std::span<const uint8_t> alpha) {
    if (!_isCoverage) Throw("Only a coverage texture takes an alpha of its own");
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        alpha.size() != static_cast<size_t>(width) * height) {
        Throw("A block of {}x{} at {}, {} does not fit the texture", width, height, x, y);
    }
    if (alpha.empty()) return;
    // Smaller levels were made from the old alpha and are dropped. The full size, if present, is
    // patched below instead of being rebuilt.
    _levels.resize(std::min<size_t>(_levels.size(), 1));
    for (int row = 0; row < height; ++row) {
        const std::span<const uint8_t> from = alpha.subspan(static_cast<size_t>(row) * width, width);
        std::ranges::copy(from, &_coverage[static_cast<size_t>(y + row) * _width + x]);
        if (_levels.empty()) continue;
        uint8_t* const pixels = _levels[0].At(x, y + row);
        // The colour is already white from CoverageRows().
        for (int column = 0; column < width; ++column) pixels[column * 4 + 3] = from[column];
    }
    // Grows one range to hold all changed rows, with the end exclusive and an end of 0 meaning
    // none yet. Rows 10 to 20 followed by 3 to 5 give 3 to 20.
    _updatedRows = {_updatedRows.end == 0 ? y : std::min(_updatedRows.begin, y),
                    std::max(_updatedRows.end, y + height)};
}

void Texture::CoverageRows(int begin, int end, std::vector<uint8_t>& rgba) const {
    if (!_isCoverage || begin < 0 || end > _height || begin > end) Throw("No such rows of coverage");
    const size_t first = static_cast<size_t>(begin) * _width, count = static_cast<size_t>(end - begin) * _width;
    // Fills everything with 255 for white, then replaces the alpha. Equal bounds give an empty
    // result.
    rgba.assign(count * 4, 255);
    for (size_t pixel = 0; pixel < count; ++pixel) rgba[pixel * 4 + 3] = _coverage[first + pixel];
}

namespace {

// The loaders set themselves up on first use, which is not safe to race.
bool AreLoadersReady() {
    // A static local is initialised once even if several threads arrive together, and the result
    // is kept.
    static const bool isReady = IMG_Init(IMG_INIT_PNG) != 0;
    return isReady;
}

}  // namespace

// Shared by a texture and its unpacking thread, each holding a reference, so either may go first.
// `levels` stays unset until the thread is done, and the mutex guards it.
struct Texture::Aside {
    std::mutex mutex;
    std::optional<std::deque<Bitmap>> levels;
};

// Made to be called repeatedly: the first call starts a thread, and later ones return false until
// its result can be taken over. `level` counts only in the call that starts the thread.
bool Texture::UnpackAside(int level) {
    if (IsUnpacked()) return true;
    if (!_aside) {
        // Returns true because there is nothing to wait for; the picture is left to Pixels().
        if (!AreLoadersReady()) return true;
        _aside = std::make_shared<Aside>();
        // Captures copies and not `this`, since the detached thread may outlive the texture.
        std::thread([aside = _aside, encoded = _encoded, width = _width, height = _height, level] {
            std::deque<Bitmap> levels = Unpack(*encoded, width, height, level);
            const std::scoped_lock lock(aside->mutex);
            aside->levels = std::move(levels);
        }).detach();
    }
    std::optional<std::deque<Bitmap>> done;
    {
        // The lock ends with this block, before the reset below, which may destroy the mutex.
        const std::scoped_lock lock(_aside->mutex);
        if (_aside->levels) done = std::move(_aside->levels);
    }
    if (!done) return false;
    _aside.reset();
    _levels = std::move(*done);
    return true;
}

// Returns once every picture taken on has been handed to `unpacked`, which runs on the calling
// thread, in the order in which they finish. Textures being unpacked by UnpackAside() are left
// out.
void Texture::UnpackAll(std::span<const Wanted> textures, const std::function<void(Texture&)>& unpacked) {
    constexpr unsigned MostLanes = 8;
    std::vector<Wanted> packed;
    for (const Wanted& wanted : textures) {
        if (wanted.texture->IsUnpacked() || wanted.texture->_aside) continue;
        // A texture listed twice is unpacked once, at the lower level, from which the smaller one
        // can be made.
        const auto found = std::ranges::find(packed, wanted.texture, &Wanted::texture);
        if (found == packed.end())
            packed.push_back(wanted);
        else
            found->level = std::min(found->level, wanted.level);
    }
    // A single picture gains nothing from helpers and is left for Pixels().
    if (packed.size() < 2) return;
    if (!AreLoadersReady()) return;
    // hardware_concurrency() may return 0 when the number is unknown, hence the 1.
    const size_t lanes =
        std::min<size_t>({packed.size(), std::max(1u, std::thread::hardware_concurrency()), MostLanes});
    std::mutex mutex;
    std::condition_variable changed;
    // Those started but not yet handed over: at most one a lane, and no more pixels than a few screenfuls, so that
    // large pictures, such as the title's, are unpacked one at a time and each gives its pixels back before the next
    // is unpacked.
    constexpr size_t MostBytesAhead = 8 << 20;
    // For 1000 x 600 at level 1 this gives 500 x 300 x 4 = 600,000 bytes. It must give the same
    // result at the start and at the handover, or `bytesAhead` would drift.
    const auto bytesOf = [](const Wanted& wanted) {
        return static_cast<size_t>(std::max(1, wanted.texture->_width >> wanted.level)) *
               static_cast<size_t>(std::max(1, wanted.texture->_height >> wanted.level)) * 4;
    };
    size_t next = 0, ahead = 0, bytesAhead = 0;
    std::deque<Texture*> ready;
    bool isStopped = false;
    const auto canStart = [&] {
        // With nothing ahead, a picture starts whatever its size; otherwise one above the limit
        // would wait forever. The waiting helper tests `next` against the end first, so
        // packed[next] exists.
        return ahead == 0 || (ahead < lanes && bytesAhead + bytesOf(packed[next]) <= MostBytesAhead);
    };
    const auto unpack = [&] {
        for (;;) {
            Wanted wanted;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return isStopped || next == packed.size() || canStart(); });
                if (isStopped || next == packed.size()) return;
                // Claimed under the same lock as the test, so two helpers cannot take one picture
                // or exceed the limits together.
                wanted = packed[next++];
                ++ahead;
                bytesAhead += bytesOf(wanted);
            }
            Texture* const texture = wanted.texture;
            // The slow part runs without the lock, so that the lanes really work side by side.
            std::deque<Bitmap> levels = Unpack(*texture->_encoded, texture->_width, texture->_height, wanted.level);
            {
                const std::scoped_lock lock(mutex);
                texture->_levels = std::move(levels);
                ready.push_back(texture);
            }
            // Helpers and the calling thread wait on the same variable, so waking just one could
            // wake the wrong one.
            changed.notify_all();
        }
    };
    // Declared after everything that the helpers use, so it is destroyed first, and a jthread
    // joins when destroyed.
    std::vector<std::jthread> helpers;
    for (size_t lane = 0; lane < lanes; ++lane) helpers.emplace_back(unpack);
    try {
        for (size_t handed = 0; handed < packed.size(); ++handed) {
            Texture* texture = nullptr;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !ready.empty(); });
                texture = ready.front();
                ready.pop_front();
            }
            // Called without the lock, so helpers can go on while it runs.
            if (unpacked) unpacked(*texture);
            {
                const std::scoped_lock lock(mutex);
                // Room is given back only after the callback, which has had the chance to release
                // the pixels.
                --ahead;
                bytesAhead -= bytesOf(*std::ranges::find(packed, texture, &Wanted::texture));
            }
            changed.notify_all();
        }
    } catch (...) {
        {
            // Without this, an exception from the callback would leave helpers waiting for room
            // that never comes, and joining them would hang.
            const std::scoped_lock lock(mutex);
            isStopped = true;
        }
        changed.notify_all();
        throw;
    }
}

// Waits for a running UnpackAside(), rebuilds what is absent, applies a pending paint and then
// halves down to the wanted level. The deque keeps references to earlier levels valid when smaller
// ones are appended, but an update or ForgetPixels() ends them.
const Bitmap& Texture::Pixels(int level) {
    while (_aside && !UnpackAside()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Painting needs the full size. A level larger than the first one unpacked is unpacked again, from the file.
    const int first = _pendingPaint ? 0 : level;
    // The source is chosen in a fixed order: coverage, then `remake`, then the encoded bytes. Only
    // the last can leave the front levels empty.
    if (_isCoverage && _levels.empty()) {
        _levels.push_back({_width, _height, {}});
        CoverageRows(0, _height, _levels[0].rgba);
    } else if (_remake && _levels.empty()) {
        _levels.push_back(_remake());
        if (_levels[0].width != _width || _levels[0].height != _height)
            Throw("A picture was made again at another size");
    } else if (_levels.empty() || (first < std::ssize(_levels) && _levels[first].width == 0)) {
        // For level 2 this gives an empty entry and the half size, and the loop below appends the
        // quarter. Asking for level 0 later finds the empty entry and unpacks the full picture.
        _levels = Unpack(*_encoded, _width, _height, first);
    }
    if (_pendingPaint) {
        // Smaller levels would show the picture before painting.
        _levels.resize(1);
        // The function is taken out of the member before it runs, so that it runs once.
        std::exchange(_pendingPaint, nullptr)(_levels[0]);
        _updatedRows = {0, _height};
    }
    while (std::ssize(_levels) <= level) _levels.push_back(Halve(_levels.back()));
    return _levels[level];
}

// References obtained from Pixels() are invalid after this.
void Texture::ForgetPixels() {
    if (!CanForgetPixels()) return;
    _levels.clear();
}

Shared<Texture> Texture::Silhouette() {
    // A changing texture gets none, because the cached copy would keep the old shape.
    if (_wasUpdated || _pendingPaint) return nullptr;
    if (!_silhouette) {
        // Works on a copy: the alpha stays, and every colour becomes white.
        std::vector<uint8_t> rgba = Pixels().rgba;
        for (size_t i = 0; i < rgba.size(); i += 4) std::fill_n(&rgba[i], 3, uint8_t{255});
        _silhouette = FromPixels(_width, _height, std::move(rgba));
        _silhouette->name = name + "#silhouette";
    }
    return _silhouette;
}

void Texture::Update(std::span<const uint8_t> rgba) { Update(0, 0, _width, _height, rgba); }

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> rgba) {
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        rgba.size() != static_cast<size_t>(width) * height * 4) {
        Throw("A block of {}x{} at {}, {} does not fit the texture", width, height, x, y);
    }
    if (_isCoverage) Throw("A coverage texture takes its alpha alone");
    if (rgba.empty()) return;
    // Brings in the pixels around the block and runs a pending paint first, so that the block
    // lands on top of it.
    Pixels();
    _levels.resize(1);
    for (int row = 0; row < height; ++row) std::copy_n(&rgba[row * width * 4], width * 4, _levels[0].At(x, y + row));
    _updatedRows = {_updatedRows.end == 0 ? y : std::min(_updatedRows.begin, y),
                    std::max(_updatedRows.end, y + height)};
    _wasUpdated = true;
}

// Replaces a paint that has not run yet. The changed rows are noted only when Pixels() runs it, so
// repeated calls in between cost no painting.
void Texture::UpdateLazily(std::function<void(Bitmap&)> paint) {
    _pendingPaint = std::move(paint);
    _wasUpdated = true;
}

Shared<Sprite> Sprite::Of(Shared<Texture> texture, std::string name, float density) {
    // Worked out before the texture is moved away below. At density 2, 80 x 60 pixels make a
    // sprite of 40 x 30.
    const Vec2 size = texture->Size() / density;
    return MakeShared<Sprite>(Sprite{.name = std::move(name), .texture = std::move(texture), .size = size});
}

}  // namespace Orvane
