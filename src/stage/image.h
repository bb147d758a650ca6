/// Pictures on the stage: whole files, frames of a sheet, and sprites that play runs of frames.
#pragma once

#include "stage/node.h"

namespace stage {

struct Brush;

struct SheetFrame {
    /// Where the stored rectangle lies in a drawing whose clear border was cut away.
    struct Trim {
        int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    };

    int x = 0, y = 0, width = 0, height = 0;
    std::optional<Trim> trim;
    std::string name;

    Vec drawingSize() const;
};

/// The content size may differ from the picture's size in pixels; the rectangles then scale with it.
struct SheetLayout {
    std::vector<SheetFrame> frames;
    int sheetContentWidth = 0, sheetContentHeight = 0;

    /// Equal frames in reading order.
    static SheetLayout grid(int frameWidth, int frameHeight, int columns, int rows);
};

struct ImageSheet {
    enum class Ready {
        /// Its picture is kept ready while the sheet lives.
        whileItLives,
        /// Only while someone keeps it ready, else when it is drawn.
        onRequest,
    };

    /// Throws `FileError`.
    static std::shared_ptr<const ImageSheet> load(Stage& stage, const FilePath& picture, SheetLayout layout,
                                                  Ready ready = Ready::whileItLives);

    /// Frames are numbered from 1.
    const SheetFrame& frame(int number) const { return layout.frames.at(number - 1); }

    std::shared_ptr<const Texture> picture;
    SheetLayout layout;
};

/// What images and sprites share: how the picture is coloured and blended.
class Painted : public Node {
public:
    using Node::Node;

    /// Multiplies the picture.
    Color tint;
    bool greyscale = false;
    /// Added to each channel.
    double brightness = 0;
    bool additive = false;

protected:
    Brush brush(const Texture& texture) const;
    void drawFrame(const Canvas& canvas, const ImageSheet& sheet, int number, Vec size) const;
};

class Image : public Placeable<Image, Painted> {
public:
    /// Throws `FileError`.
    Image(Stage& stage, const FilePath& file);
    Image(Stage& stage, std::shared_ptr<const ImageSheet> sheet, int frame);

    /// The picture is stretched to this, before the node's scale. At first it is the picture's own size.
    Vec size;

    Image& sized(double newWidth, double newHeight) { return size = {newWidth, newHeight}, *this; }
    /// For a frame that is shown at many proportions: its corners, `corner` pixels square, keep their shape.
    Image& sliced(double corner) { return corner_ = corner, *this; }
    /// The path of the picture's file.
    const std::string& file() const;
    std::optional<Box> bounds() const override { return Box::around({}, size); }

protected:
    void draw(const Canvas& canvas) override;

private:
    void drawSliced(const Canvas& canvas) const;

    std::shared_ptr<const Texture> picture_;
    std::shared_ptr<const ImageSheet> sheet_;
    int frame_ = 0;
    double corner_ = 0;
};

struct Sequence {
    std::string name;
    int start = 1, count = 1;
    /// Of one pass over all frames.
    Millis time{};
    /// 0 repeats for ever.
    int loopCount = 1;
};

/// Shows the first frame of its first sequence until it is played. A sequence that ends rests on its last frame.
class Sprite : public Placeable<Sprite, Painted> {
public:
    Sprite(Stage& stage, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences);

    bool hasSequence(std::string_view name) const;
    /// Rests on that sequence's first frame. An unknown name changes nothing.
    Sprite& setSequence(std::string_view name);
    Sprite& play();
    Sprite& play(std::string_view name) { return setSequence(name).play(); }
    void pause();
    /// 2 plays twice as fast.
    Sprite& setTimeScale(double scale);

    bool isPlaying() const;
    const Sequence& sequence() const { return sequences_[current_]; }
    /// The number of the sheet's frame that shows.
    int frame() const;
    std::optional<Box> bounds() const override;

protected:
    void draw(const Canvas& canvas) override;

private:
    Millis played() const;
    bool atEnd() const;
    void markTime();

    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    bool running_ = false;
    double timeScale_ = 1;
    /// So much of the sequence had been played at that moment; the rest follows from the clock.
    Millis playedAtMark_{}, mark_{};
};

} // namespace stage
