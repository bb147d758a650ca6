/// A picture in memory, and its ways in from SVG and out to PNG and JPEG.
#pragma once

#include "bake/core/files.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace bake {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

using Cairo = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

class Picture {
public:
    Picture() = default;
    /// A clear picture.
    Picture(int width, int height);

    /// Renders an SVG document at the size it states. `origin` is the file it came from, if any: it is named in
    /// errors, and references to other files start there.
    static Picture fromSvg(std::string_view document, const Path& origin = {});
    /// Reads a PNG or a JPEG.
    static Picture load(const Path& file);
    /// Writes a PNG or a JPEG, by the file's extension.
    void save(const Path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }

    /// Premultiplied 0xAARRGGBB, as cairo keeps it.
    std::uint32_t& at(int x, int y) { return pixels_[y * width_ + x]; }
    std::uint32_t at(int x, int y) const { return pixels_[y * width_ + x]; }
    int alpha(int x, int y) const { return at(x, y) >> 24; }

    /// The smallest box around everything that is not clear.
    Box inkBox() const;
    Picture cropped(Box box) const;
    Picture resized(int width, int height) const;
    void draw(const Picture& other, double x, double y, double scale = 1);

    /// A context that draws on this picture, which must outlive it.
    Cairo cairo();

    bool operator==(const Picture&) const = default;

private:
    using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

    Surface surface() const;
    void savePng(const Path& file) const;
    void saveJpeg(const Path& file) const;
    static Picture loadPng(const Path& file);
    static Picture loadJpeg(const Path& file);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace bake
