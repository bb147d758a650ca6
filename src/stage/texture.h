/// A picture as the stage knows it: its size at once, its pixels only when a renderer asks for them.
#pragma once

#include "stage/pixels.h"

#include <functional>
#include <memory>
#include <string>

namespace stage {

/// Always made by `std::make_shared`, so that a renderer can tell when it is gone, and no other texture takes its
/// address while one holds it weakly.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Holds all that it needs, so it may run on any thread at any time. Throws `FileError` for a damaged file.
    /// With `half` it gives the picture `halved`.
    using Decoder = std::function<Bitmap(bool half)>;

    Texture(std::string name, int width, int height, std::function<Decoder()> fetch)
        : name(std::move(name)), width(width), height(height), fetch(std::move(fetch))
    {
    }

    /// For pixels that are made by the game itself.
    static std::shared_ptr<const Texture> of(std::string name, Bitmap bitmap)
    {
        const int width = bitmap.width, height = bitmap.height;
        return std::make_shared<Texture>(std::move(name), width, height, [kept = std::move(bitmap)] {
            return Decoder([kept](bool half) { return half ? halved(kept) : kept; });
        });
    }

    Bitmap decode() const { return fetch()(false); }

    const std::string name;
    const int width, height;
    /// Reads the file anew and leaves the slow part for later. Throws `FileError`.
    const std::function<Decoder()> fetch;
};

} // namespace stage
