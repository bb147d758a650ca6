/// A picture as the stage knows it: its size at once, its pixels only when a renderer asks for them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

/// Red, green, blue and alpha bytes, premultiplied, from the top row down.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}

    std::uint8_t* at(int x, int y) { return &pixels[(std::size_t{1} * y * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t{1} * y * width + x) * 4]; }

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Always held by a `shared_ptr`, so that a renderer can tell when it is gone.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Holds all that it needs, so it may run on any thread at any time. Throws `FileError` for a damaged file.
    using Decoder = std::function<Bitmap()>;

    Texture(std::string name, int width, int height, std::function<Decoder()> fetch)
        : name(std::move(name)), width(width), height(height), fetch(std::move(fetch))
    {
    }

    /// For pixels that are made by the game itself.
    static std::shared_ptr<const Texture> of(std::string name, Bitmap bitmap)
    {
        const int width = bitmap.width, height = bitmap.height;
        return std::make_shared<Texture>(std::move(name), width, height,
                                         [kept = std::move(bitmap)] { return Decoder([kept] { return kept; }); });
    }

    Bitmap decode() const { return fetch()(); }

    const std::string name;
    const int width, height;
    /// Reads the file anew and leaves the slow part for later. Throws `FileError`.
    const std::function<Decoder()> fetch;
};

} // namespace stage
