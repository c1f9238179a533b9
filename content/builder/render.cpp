/*
 * Parses SVG text with librsvg, paints it through cairo into a Pixels buffer, and packs such
 * buffers as PNG or JPEG files. Pixels is the meeting point: RenderSvg fills one, and the encoders
 * read it without changing it, cairo working on its memory rather than on a copy. The small PNG
 * goes through a palette and falls back to the full-colour encoder when there is none. Errors from
 * librsvg and from PNG writing become exceptions.
 */
#include "content/builder/render.h"

#include <cairo.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include "base/errors.h"
#include "content/builder/palette.h"

namespace Orvane::Content {
namespace {

constexpr int JpegQuality = 86;
constexpr double MaxSide = 8192;

// The lambda's type is the deleter, so a handle holds no function pointer; unique_ptr does not
// call it for null.
template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;
using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

// Takes ownership of the error, which must not be null. The message is formatted into the
// exception before unwinding frees it.
[[noreturn]] void Fail(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    Throw("{}", error->message);
}

// The surface borrows the memory of `pixels`, which must outlive it and must not be resized
// meanwhile. No conversion is needed, since ARGB32 is also a native-endian 32-bit word with
// premultiplied alpha.
Surface SurfaceOver(const Pixels& pixels) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.argb.data()));
    return Surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4));
}

std::string EncodeIndexedPng(const IndexedPixels& indexed, int width, int height) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA_COLORMAP,
                    .colormap_entries = static_cast<png_uint_32>(indexed.palette.size())};
    // An upper bound for the file, so one write is enough. The write puts the true length in
    // `size`, and the string is then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, 0);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, indexed.indexes.data(), 0, indexed.palette.data()))
        Throw("cannot write a PNG: {}", image.message);
    file.resize(size);
    return file;
}

}  // namespace

Pixels RenderSvg(std::string_view svg, float density) {
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) Fail(error);

    double width = 0, height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height);
    // Checked before anything is allocated. At density 1.5 a side of 5461 units passes (8191.5)
    // and one of 5462 does not (8193). Refusing a zero side also protects the divisions below.
    if (std::min(width, height) * density < 1 || std::max(width, height) * density > MaxSide)
        Throw("the picture needs a width and a height, of 1 to {} pixels", MaxSide);
    Pixels pixels{static_cast<int>(std::lround(width * density)), static_cast<int>(std::lround(height * density))};
    // New elements are zero, so the canvas starts out transparent.
    pixels.argb.resize(static_cast<size_t>(pixels.width) * pixels.height);

    const Surface surface = SurfaceOver(pixels);
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The scale comes from the rounded size, not from `density`, so that the drawing reaches the
    // last pixel: 101 units at 1.5 become 152 pixels, a scale of about 1.505.
    cairo_scale(context.get(), pixels.width / width, pixels.height / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Fail(error);
    // Drawing may still be pending in cairo; the flush makes sure that it has reached `argb`.
    cairo_surface_flush(surface.get());
    return pixels;
}

std::string EncodePng(const Pixels& pixels) {
    std::string file;
    // Cairo hands over the file in pieces, and each is added to the string behind `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(SurfaceOver(pixels).get(), append, &file))
        Throw("cannot write a PNG: {}", cairo_status_to_string(status));
    return file;
}

std::string EncodeSmallPng(const Pixels& pixels) {
    const auto indexed = ReduceToPalette(pixels.argb);
    return indexed ? EncodeIndexedPng(*indexed, pixels.width, pixels.height) : EncodePng(pixels);
}

std::string EncodeJpeg(const Pixels& pixels) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = pixels.width;
    jpeg.image_height = pixels.height;
    jpeg.input_components = 4;
    // A pixel 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine and as A, R, G, B
    // on a big-endian one. The alpha byte is ignored, so premultiplied colours come out as if over
    // black.
    jpeg.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // Needs the input colour space set above, and resets the settings below, so it has to stay
    // between them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JpegQuality, TRUE);
    jpeg.optimize_coding = TRUE;
    // Colour at full resolution: halving it smears the edges of flat shapes.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    // `at` is the index of a row's first pixel. The library wants exactly image_height rows before
    // the finish, so `argb` must hold width times height pixels.
    for (size_t at = 0; at < pixels.argb.size(); at += pixels.width) {
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(&pixels.argb[at]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocates the buffer with malloc, may replace it as the file grows, and leaves
    // it to the caller. So it is owned only now, when the pointer is final.
    const Handle<unsigned char, free> owned(buffer);
    return {reinterpret_cast<const char*>(buffer), size};
}

// Only the PNG signature is looked for; any other bytes are labelled as JPEG.
std::string DataUri(std::string_view file) {
    const Handle<gchar, g_free> text(g_base64_encode(reinterpret_cast<const guchar*>(file.data()), file.size()));
    return fmt::format("data:image/{};base64,{}", file.starts_with("\x89PNG") ? "png" : "jpeg", text.get());
}

}  // namespace Orvane::Content
