/*
 * Hands out textures by file and shares them between callers. Opening a file reads its head for
 * the size and leaves the pixels to a decoder that runs later. Resource pictures stay cached for
 * good, while document pictures are held weakly and opened again once nobody uses them. Wishes to
 * keep a picture ready are tracked apart from that, as weak pointers that lapse with the caller's.
 */
#include "stage/pictures.h"

#include "stage/codecs.h"
#include "stage/outline.h"

#include <fmt/core.h>

namespace stage {

std::shared_ptr<const Texture> Pictures::open(const FilePath& file) const
{
    constexpr std::size_t headSize = 4096;
    constexpr double largestGrowth = 2;
    const Files& files = files_;
    const auto size = pictureSize(files.read(file, headSize));
    if (!size)
        throw FileError(file, "not a picture");
    // Applies to document files whose baked size is known. For a baked width of 100, 200 still
    // passes and 201 is refused.
    if (const auto baked = file.folder == Folder::documents && baked_ ? baked_(file.name) : std::nullopt;
        baked && (size->width > largestGrowth * baked->x || size->height > largestGrowth * baked->y))
        throw FileError(file, fmt::format("{}x{} is far larger than the game's own picture for its place", size->width,
                                          size->height));
    // The closure refers to the Files object itself, not to this Pictures, so that object must
    // outlive the texture.
    return std::make_shared<Texture>(file.name, size->width, size->height, [&files, file, size] {
        return Texture::Decoder([bytes = files.read(file), file, size](bool half) {
            auto bitmap = half ? decodeHalved(bytes) : decodePicture(bytes);
            // The file may have changed since its head was read, so the size is compared again;
            // the texture's width and height thus hold for whatever is decoded.
            if (!bitmap || pictureSize(bytes) != size)
                throw FileError(file, "the picture is damaged");
            return std::move(*bitmap);
        });
    });
}

std::shared_ptr<const Texture> Pictures::get(const FilePath& file)
{
    if (file.folder == Folder::resources) {
        // If open throws, the entry stays null and the next call tries again.
        auto& texture = resources_[file.name];
        return texture ? texture : texture = open(file);
    }
    auto texture = documents_[file.name].lock();
    if (!texture)
        documents_[file.name] = texture = open(file);
    return texture;
}

bool Pictures::available(const FilePath& file)
{
    try {
        return files_.exists(file) && get(file);
    } catch (const FileError&) {
        return false;
    }
}

Vec Pictures::sizeOf(const FilePath& file)
{
    const auto texture = get(file);
    return {static_cast<double>(texture->width), static_cast<double>(texture->height)};
}

void Pictures::keepReady(const std::shared_ptr<const Texture>& picture)
{
    // Lapsed wishes are cleared on each new one, which keeps the list from growing without end.
    std::erase_if(keptReady_, [](const auto& known) { return known.expired(); });
    keptReady_.push_back(picture);
}

std::shared_ptr<const Texture> Pictures::readied(const FilePath& file)
{
    return available(file) ? readied(get(file)) : nullptr;
}

std::shared_ptr<const Texture> Pictures::readied(std::shared_ptr<const Texture> picture)
{
    // With a count of its own, since the picture itself outlives the wish.
    const auto holder = std::make_shared<std::shared_ptr<const Texture>>(std::move(picture));
    // Points at the picture but shares ownership of the holder. When the last copy goes, the weak
    // entry expires even though the cache still has the texture.
    const std::shared_ptr<const Texture> wish(holder, holder->get());
    keepReady(wish);
    return wish;
}

// The raw pointers own nothing, and a picture wished for twice appears twice.
std::vector<const Texture*> Pictures::keptReady() const
{
    std::vector<const Texture*> living;
    for (const auto& known : keptReady_)
        if (const auto picture = known.lock())
            living.push_back(picture.get());
    return living;
}

std::vector<Vec> Pictures::outline(const FilePath& file, double coarseness)
{
    return traceOutline(get(file)->decode(), coarseness);
}

const Texture& Pictures::disc()
{
    if (!disc_) {
        constexpr int radius = 128;
        Bitmap bitmap(2 * radius, 2 * radius);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                // Coverage falls from 1 to 0 over one pixel around the rim: a pixel centre 127.5
                // away is full, one at 128 gets half, and one at 128.5 is clear. All four bytes
                // get the same value, which is premultiplied white.
                const double inside = radius + 0.5 - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
                std::fill_n(bitmap.at(x, y), 4, static_cast<std::uint8_t>(std::clamp(inside, 0.0, 1.0) * 255 + 0.5));
            }
        disc_ = Texture::of("disc", std::move(bitmap));
    }
    return *disc_;
}

} // namespace stage
