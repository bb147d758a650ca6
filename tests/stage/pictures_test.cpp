#include "headless/host.h"
#include "stage/codecs.h"
#include "stage/outline.h"

#include <gmock/gmock.h>

#include <jpeglib.h>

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

} // namespace
