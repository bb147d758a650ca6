/*
 * Renders, loads, transforms and saves pictures whose pixels are 32-bit values with the colours
 * already multiplied by alpha, the layout of cairo's ARGB32. Drawing goes through short-lived
 * cairo contexts that work directly on the pixel memory, so nothing has to be copied back. PNG
 * files keep colours unmultiplied, so they are converted on the way in and out. JPEG files have no
 * alpha, so loading makes every pixel opaque and saving drops the alpha byte.
 */
#include "bake/core/picture.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <jpeglib.h>

namespace bake {
namespace {

// Takes over `error` and frees it, so the message is copied first.
std::runtime_error svgError(const Path& origin, GError* error)
{
    const std::string text = (origin.empty() ? "drawing" : origin.string()) + ": " + error->message;
    g_error_free(error);
    return std::runtime_error(text);
}

// Applies `change` to the three colour channels and keeps alpha. Opaque pixels are returned as
// they are, since both conversions would leave them alike, and clear ones become 0, which also
// spares `savePng` a division by zero.
std::uint32_t withChannels(std::uint32_t pixel, auto change)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255)
        return pixel;
    if (alpha == 0)
        return 0;
    std::uint32_t result = alpha << 24;
    // The cap keeps a colour greater than its alpha from spilling into the next channel.
    for (const int shift : {0, 8, 16})
        result |= std::min(255U, change(pixel >> shift & 255, alpha)) << shift;
    return result;
}

} // namespace

Picture::Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Picture Picture::fromSvg(std::string_view document, const Path& origin)
{
    using Handle = std::unique_ptr<void, void (*)(void*)>;
    // The stream reads `document` in place, so that memory must last until the handle has been
    // loaded.
    const Handle stream(g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr),
                        g_object_unref);
    // Relative references in the drawing are resolved against this file; without an origin there
    // is no base.
    const Handle base(origin.empty() ? nullptr : g_file_new_for_path(origin.c_str()), g_object_unref);
    GError* error = nullptr;
    // The flag lifts the XML parser's size limits, which large drawings can exceed.
    RsvgHandle* svg =
        rsvg_handle_new_from_stream_sync(static_cast<GInputStream*>(stream.get()), static_cast<GFile*>(base.get()),
                                         RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error);
    if (!svg)
        throw svgError(origin, error);
    const Handle owner(svg, g_object_unref);

    RsvgRectangle viewport{};
    // Fails for sizes in percent too, as they have no length in pixels.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &viewport.width, &viewport.height))
        throw std::runtime_error(origin.string() + ": the drawing states no width and height");
    // The picture has whole pixels while the viewport keeps its fraction: a width of 100.4 gives
    // 100 pixels.
    Picture picture(std::lround(viewport.width), std::lround(viewport.height));
    if (!rsvg_handle_render_document(svg, picture.cairo().get(), &viewport, &error))
        throw svgError(origin, error);
    return picture;
}

Picture Picture::load(const Path& file)
{
    // The match is exact: ".jpeg" or ".JPG" is read as PNG.
    return file.extension() == ".jpg" ? loadJpeg(file) : loadPng(file);
}

void Picture::save(const Path& file) const
{
    if (file.extension() == ".jpg")
        saveJpeg(file);
    else
        savePng(file);
}

Box Picture::inkBox() const
{
    // Starts with impossible bounds, so `right` is still -1 when no pixel has ink.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (alpha(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // The bounds are inclusive, hence the + 1: a single pixel at (5, 7) gives a box at 5, 7 of
    // size 1 by 1.
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Picture Picture::cropped(Box box) const
{
    Picture result(box.width, box.height);
    // The negative offset moves the box's corner to the origin, and cairo clips what falls
    // outside.
    result.draw(*this, -box.x, -box.y);
    return result;
}

Picture Picture::resized(int width, int height) const
{
    Picture result(width, height);
    const Cairo context = result.cairo();
    // Each axis has its own scale, so proportions can change: 200 by 100 resized to 100 by 100
    // uses 0.5 and 1.
    cairo_scale(context.get(), double(width) / width_, double(height) / height_);
    cairo_set_source_surface(context.get(), surface().get(), 0, 0);
    // Repeats the edge pixels outward; otherwise the filter would blend the border with clear
    // surroundings and leave it half transparent.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
    return result;
}

void Picture::draw(const Picture& other, double x, double y, double scale)
{
    const Cairo context = cairo();
    // Moving before scaling keeps `x` and `y` in pixels of this picture, whatever the scale.
    cairo_translate(context.get(), x, y);
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), other.surface().get(), 0, 0);
    cairo_paint(context.get());
}

Cairo Picture::cairo()
{
    // The context holds its own reference to the surface, so the temporary handle may go. The
    // pixels still belong to the picture, which must outlive the context.
    return {cairo_create(surface().get()), cairo_destroy};
}

Picture::Surface Picture::surface() const
{
    // Cairo takes only writable memory. Surfaces of const pictures serve just as sources here, so
    // their pixels are not changed.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
            cairo_surface_destroy};
}

void Picture::savePng(const Path& file) const
{
    std::vector<std::uint32_t> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), [](std::uint32_t pixel) {
        // Divides alpha out again, rounding to nearest: 100 at alpha 128 gives (25500 + 64) / 128
        // = 199.
        return withChannels(pixel, [](auto value, auto alpha) { return (value * 255 + alpha / 2) / alpha; });
    });
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width_),
                    .height = png_uint_32(height_),
                    .format = PNG_FORMAT_BGRA};
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + image.message);
}

Picture Picture::loadPng(const Path& file)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error(file.string() + ": " + image.message);
    // Must come after the header is read, which sets the format to the file's own; libpng then
    // converts to this one.
    image.format = PNG_FORMAT_BGRA;
    Picture picture(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, picture.pixels_.data(), 0, nullptr))
        throw std::runtime_error(file.string() + ": " + image.message);
    for (std::uint32_t& pixel : picture.pixels_)
        pixel = withChannels(pixel, [](auto value, auto alpha) { return (value * alpha + 127) / 255; });
    return picture;
}

void Picture::saveJpeg(const Path& file) const
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = width_;
    jpeg.image_height = height_;
    jpeg.input_components = 4;
    // The fourth byte is ignored. As the colours are multiplied by alpha, clear areas come out as
    // if laid over black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so that comes first; they also set a quality,
    // so ours comes after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&pixels_[y * width_]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // libjpeg may replace the buffer as it grows, so it is owned only once compression has
    // finished; it comes from `malloc`, hence `free`.
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(bytes, std::free);
    writeFile(file, {reinterpret_cast<const char*>(bytes), size});
}

Picture Picture::loadJpeg(const Path& file)
{
    // The decoder reads from this string without copying it, so it must live until the last row is
    // read.
    const std::string bytes = readFile(file);
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // Reading the header picks a default colour space, so this goes between it and the start.
    // Alpha is filled with 255, so no multiplying is needed.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    Picture picture(jpeg.output_width, jpeg.output_height);
    for (int y = 0; y < picture.height_; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(&picture.at(0, y));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
    return picture;
}

} // namespace bake
