#include "headless/host.h"
#include "stage/codecs.h"
#include "stage/outline.h"

#include <gmock/gmock.h>

#include <jpeglib.h>
#include <png.h>

namespace {

using namespace stage;

Bitmap noise(int width, int height)
{
    Bitmap bitmap(width, height);
    Random random(1);
    std::ranges::generate(bitmap.pixels, [&] { return random.between(0, 255); });
    return bitmap;
}

std::string encodeJpeg(Bitmap bitmap)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    std::string bytes(bitmap.pixels.size() + 4096, '\0');
    auto* start = reinterpret_cast<unsigned char*>(bytes.data());
    unsigned long size = bytes.size();
    jpeg_mem_dest(&jpeg, &start, &size);
    jpeg.image_width = bitmap.width, jpeg.image_height = bitmap.height;
    jpeg.input_components = 4, jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        JSAMPROW row = bitmap.at(0, y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return bytes.substr(0, size);
}

TEST(Pictures, DamageIsAnErrorThatNamesTheFileAndNeverACrash)
{
    headless::Host host;
    const FilePath file = document("house");
    const auto decode = [&](const std::string& bytes) {
        host.files.write(file.name, bytes);
        return host.stage.pictures().get(file)->decode();
    };
    for (const std::string& whole : {encodePng(noise(48, 32)), encodeJpeg(noise(48, 32))}) {
        EXPECT_EQ(decode(whole).width, 48);
        for (const std::size_t kept : {std::size_t{0}, std::size_t{12}, std::size_t{200}, whole.size() - 100})
            EXPECT_THAT([&] { decode(whole.substr(0, kept)); },
                        testing::ThrowsMessage<FileError>(testing::StartsWith("house: ")))
                << kept;
        for (std::size_t at = 0; at < 700; ++at) {
            std::string bytes = whole;
            bytes[at] ^= 0x55;
            decodePicture(bytes);
        }
    }
    EXPECT_FALSE(host.stage.pictures().available("missing.png"));
}

TEST(Pictures, OutlineFollowsTheLargestRegion)
{
    Bitmap bitmap(40, 40);
    EXPECT_TRUE(traceOutline(bitmap, 1).empty());
    bitmap.at(1, 1)[3] = 255;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < (y < 20 ? 40 : 20); ++x)
            bitmap.at(x, y)[3] = 255;
    const std::vector<Vec> corners{{10, 10}, {40, 10}, {40, 20}, {20, 20}, {20, 40}, {10, 40}, {10, 10}};
    EXPECT_EQ(traceOutline(bitmap, 1), corners);
    EXPECT_LT(traceOutline(bitmap, 15).size(), corners.size());
}

TEST(Codecs, HalvingWhileReadingEqualsHalvingAfterwardsAndNoticesDamage)
{
    Bitmap noise(7, 5);
    Random random(1);
    std::ranges::generate(noise.pixels, [&] { return random.between(0, 255); });
    const std::string png = encodePng(noise);
    EXPECT_EQ(decodeHalved(png)->pixels, halved(*decodePicture(png)).pixels);
    EXPECT_FALSE(decodeHalved(png.substr(0, png.size() / 2)));
}

/// Of the kinds that a PNG may be, as libpng writes them.
struct PngKind {
    const char* name;
    int colorType, bitDepth;
    /// Stated in the file, unless 0.
    double gamma = 0;
    int interlace = PNG_INTERLACE_NONE;

    friend void PrintTo(const PngKind& kind, std::ostream* out) { *out << kind.name; }
};

/// Noise, but the first pixel is (64, 128, 192) where the file has colour, 128 where it is grey, and opaque.
std::string writePng(const PngKind& kind, int width, int height)
{
    const int channels = kind.colorType == PNG_COLOR_TYPE_RGBA         ? 4
                         : kind.colorType == PNG_COLOR_TYPE_RGB        ? 3
                         : kind.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                       : 1;
    const int sampleBytes = kind.bitDepth / 8;
    std::vector<png_byte> samples(static_cast<std::size_t>(width * height * channels * sampleBytes));
    Random random(3);
    std::ranges::generate(samples, [&] {
        return static_cast<png_byte>(kind.colorType == PNG_COLOR_TYPE_PALETTE ? random.between(0, 3)
                                                                              : random.between(0, 255));
    });
    const std::vector<int> first = kind.colorType == PNG_COLOR_TYPE_PALETTE ? std::vector{0}
                                   : channels <= 2                          ? std::vector{128, 255}
                                                                            : std::vector{64, 128, 192, 255};
    for (int channel = 0; channel < channels; ++channel)
        std::fill_n(samples.begin() + channel * sampleBytes, sampleBytes, first[channel]);

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp to, png_bytep data, png_size_t count) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), count);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (kind.gamma)
        png_set_gAMA(png, info, kind.gamma);
    png_color palette[] = {{64, 128, 192}, {250, 10, 30}, {0, 0, 0}, {255, 255, 255}};
    png_byte opacity[] = {255, 100, 0, 200};
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, 4);
        png_set_tRNS(png, info, opacity, 4, nullptr);
    }
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y)
        rows.push_back(samples.data() + static_cast<std::size_t>(y * width * channels * sampleBytes));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

struct EveryPng : testing::TestWithParam<PngKind> {};

TEST_P(EveryPng, GivesWhatTheFileStoresAtBothSizes)
{
    const std::string png = writePng(GetParam(), 9, 7);
    const auto whole = decodePicture(png);
    ASSERT_TRUE(whole);
    const bool grey = GetParam().colorType == PNG_COLOR_TYPE_GRAY || GetParam().colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
    EXPECT_THAT(std::vector(whole->at(0, 0), whole->at(0, 0) + 4),
                grey ? testing::ElementsAre(128, 128, 128, 255) : testing::ElementsAre(64, 128, 192, 255));
    EXPECT_EQ(decodeHalved(png)->pixels, halved(*whole).pixels);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryPng,
                         testing::Values(PngKind{"Rgba", PNG_COLOR_TYPE_RGBA, 8},
                                         PngKind{"RgbGamma", PNG_COLOR_TYPE_RGB, 8, 1.0},
                                         PngKind{"Rgba16", PNG_COLOR_TYPE_RGBA, 16},
                                         PngKind{"Rgb16Gamma", PNG_COLOR_TYPE_RGB, 16, 1.0},
                                         PngKind{"Grey16", PNG_COLOR_TYPE_GRAY, 16},
                                         PngKind{"GreyAlphaGamma", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 0.8},
                                         PngKind{"Palette", PNG_COLOR_TYPE_PALETTE, 8},
                                         PngKind{"InterlacedGamma", PNG_COLOR_TYPE_RGBA, 8, 1.0, PNG_INTERLACE_ADAM7}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
