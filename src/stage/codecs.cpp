/*
 * Decodes PNG and JPEG bytes into RGBA bitmaps with premultiplied colour, and writes bitmaps as
 * PNG. `pictureSize` reads the size from the header, and the bitmaps are allocated by it before a
 * library runs, so each decoder checks that its library finds the same size. Library errors jump
 * back to a `setjmp` in the decoder, which frees the library's state and returns false; the
 * callers turn that into no picture. `decodeHalved` takes a PNG that is not interlaced two rows at
 * a time, without holding it whole, and decodes other pictures in full first.
 */
#include "stage/codecs.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <jpeglib.h>

namespace stage {
namespace {

// Caps a bitmap at 8192 x 8192 x 4 bytes = 256 MiB, whatever a header claims.
constexpr unsigned largestSide = 8192;

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    unsigned value = 0;
    for (const unsigned char byte : bytes.substr(at, count))
        value = value << 8 | byte;
    return value;
}

std::optional<PictureSize> sensible(unsigned width, unsigned height)
{
    if (width == 0 || height == 0 || width > largestSide || height > largestSide)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> jpegSize(std::string_view head)
{
    if (!head.starts_with("\xff\xd8"))
        return std::nullopt;
    // Walks the segments: a marker takes 2 bytes, and the length after it counts itself, so a
    // segment at 2 with length 16 leads to 2 + 2 + 16 = 20. The 9 bytes needed are marker, length,
    // one byte of precision, height and width, which puts the height at 5 and the width at 7.
    for (std::size_t at = 2; at + 9 <= head.size(); at += 2 + bigEndian(head, at + 2, 2))
        if (const unsigned marker = bigEndian(head, at, 2); marker >= 0xffc0 && marker <= 0xffc2)
            return sensible(bigEndian(head, at + 7, 2), bigEndian(head, at + 5, 2));
    return std::nullopt;
}

void premultiply(Bitmap& bitmap)
{
    // Opaque and black pixels would come out unchanged, so they are skipped. The 127 rounds to the
    // nearest: 100 at alpha 129 gives (12900 + 127) / 255 = 51, where plain division gives 50.
    for (std::uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4)
        if (pixel[3] != 255 && (pixel[0] | pixel[1] | pixel[2]))
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
}

void readFromText(png_structp png, png_bytep into, png_size_t count)
{
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (rest.copy(reinterpret_cast<char*>(into), count) < count)
        png_longjmp(png, 1);
    rest.remove_prefix(count);
}

/// Reads the whole picture into `bitmap`; or, given `halves`, two rows at a time into `bitmap` and their halves into
/// that. Either way the pixels are those that the file stores, as a picture in any other format gives them: 16 bits
/// are rounded to 8, and a gamma that the file states is not applied. As with JPEG, nothing here may need a
/// destructor.
bool readPng(std::string_view bytes, int height, Bitmap& bitmap, Bitmap* halves)
{
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp from, png_const_charp) { png_longjmp(from, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &bytes, readFromText);
    png_read_info(png, info);
    // Together these bring palettes, grey, 16 bits and a missing alpha, which becomes 255, to four
    // bytes a pixel.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The buffers were sized beforehand, so longer rows or more of them would be written past
    // their end. An interlaced file comes in several passes and cannot be halved two rows at a
    // time.
    if (png_get_rowbytes(png, info) != 4 * static_cast<std::size_t>(bitmap.width) ||
        std::cmp_not_equal(png_get_image_height(png, info), height) || (halves && passes != 1))
        png_longjmp(png, 1);
    if (!halves) {
        // Each pass of an interlaced file fills in rows that the one before began.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y)
                png_read_row(png, bitmap.at(0, y), nullptr);
        premultiply(bitmap);
    }
    for (int y = 0; halves && y < halves->height; ++y) {
        png_read_row(png, bitmap.at(0, 0), nullptr);
        // The last row of an odd height has no partner: of 5 rows, y = 2 reads row 4 and doubles
        // it, so that `halveRows` still gets two.
        if (2 * y + 1 < height)
            png_read_row(png, bitmap.at(0, 1), nullptr);
        else
            std::copy(bitmap.at(0, 0), bitmap.at(0, 1), bitmap.at(0, 1));
        premultiply(bitmap);
        halveRows(bitmap, 0, halves->at(0, y));
    }
    // Reads on to the closing chunk, so that a file cut short after its last row fails too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

/// The library reports errors by not returning, so nothing here may need a destructor.
bool decodeJpeg(std::string_view bytes, Bitmap& bitmap)
{
    std::jmp_buf escape;
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors), .client_data = &escape};
    errors.error_exit = [](j_common_ptr from) { std::longjmp(*static_cast<std::jmp_buf*>(from->client_data), 1); };
    errors.output_message = [](j_common_ptr) {};
    if (setjmp(escape)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (std::cmp_not_equal(jpeg.image_width, bitmap.width) || std::cmp_not_equal(jpeg.image_height, bitmap.height))
        std::longjmp(escape, 1);
    // With this format libjpeg-turbo sets the fourth byte to 255, so there is nothing to
    // premultiply.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    for (int y = 0; y < bitmap.height; ++y) {
        JSAMPROW row = bitmap.at(0, y);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
    // A file that is cut short only draws a warning.
    return errors.num_warnings == 0;
}

} // namespace

std::optional<PictureSize> pictureSize(std::string_view head)
{
    if (!isPng(head))
        return jpegSize(head);
    // The header chunk comes first in a PNG, with the width at byte 16 and the height at 20, so 24
    // bytes are enough.
    return head.size() < 24 ? std::nullopt : sensible(bigEndian(head, 16, 4), bigEndian(head, 20, 4));
}

std::optional<Bitmap> decodePicture(std::string_view bytes)
{
    const auto size = pictureSize(bytes);
    if (!size)
        return std::nullopt;
    Bitmap bitmap(size->width, size->height);
    if (!(isPng(bytes) ? readPng(bytes, size->height, bitmap, nullptr) : decodeJpeg(bytes, bitmap)))
        return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> decodeHalved(std::string_view bytes)
{
    constexpr std::size_t interlaceByte = 28;
    const auto size = pictureSize(bytes);
    // The interlace method follows 8 bytes of signature, 8 of chunk length and type, 8 of size and
    // 4 single fields, hence byte 28. Only 0 means that the rows are stored in order.
    if (!size || !isPng(bytes) || bytes.size() <= interlaceByte || bytes[interlaceByte] != 0) {
        const auto whole = decodePicture(bytes);
        return whole ? std::optional(halved(*whole)) : std::nullopt;
    }
    // Odd sides round up: 5 x 3 becomes 3 x 2.
    Bitmap rows(size->width, 2), result((size->width + 1) / 2, (size->height + 1) / 2);
    if (!readPng(bytes, size->height, rows, &result))
        return std::nullopt;
    return result;
}

std::string encodePng(const Bitmap& bitmap)
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    // This is an upper bound; the write sets `size` to the bytes it used, and the resize cuts off
    // the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

} // namespace stage
