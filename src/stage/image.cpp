/*
 * Turns pictures and sheet frames into textured boxes on a canvas and works out which frame a
 * sprite shows. Images from a sheet and sprites both paint through drawFrame, which finds the
 * frame's share of the texture. A sprite stores no current frame: it derives one from the stage
 * clock, as the time banked at the last mark plus the scaled time since. Changes of speed or
 * running state that keep the progress must therefore bank it first.
 */
#include "stage/image.h"

#include "stage/draw_list.h"
#include "stage/stage.h"

namespace stage {

Vec SheetFrame::drawingSize() const
{
    return {static_cast<double>(trim ? trim->sourceWidth : width),
            static_cast<double>(trim ? trim->sourceHeight : height)};
}

SheetLayout SheetLayout::grid(int frameWidth, int frameHeight, int columns, int rows)
{
    SheetLayout layout{{}, frameWidth * columns, frameHeight * rows};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            layout.frames.push_back({column * frameWidth, row * frameHeight, frameWidth, frameHeight});
    return layout;
}

std::shared_ptr<const ImageSheet> ImageSheet::load(Stage& stage, const FilePath& picture, SheetLayout layout,
                                                   Ready ready)
{
    const auto sheet = std::make_shared<ImageSheet>(ImageSheet{stage.pictures().get(picture), std::move(layout)});
    // The pointer leads to the picture but shares ownership with the sheet, so what it counts is
    // the sheet's lifetime.
    if (ready == Ready::whileItLives)
        stage.pictures().keepReady({sheet, sheet->picture.get()});
    return sheet;
}

Brush Painted::brush(const Texture& texture) const
{
    return {&texture, {0, 0, 1, 1}, tint, tint, additive, greyscale ? 1.0 : 0.0, brightness};
}

void Painted::drawFrame(const Canvas& canvas, const ImageSheet& sheet, int number, Vec size) const
{
    const SheetFrame& frame = sheet.frame(number);
    const double sheetWidth = sheet.layout.sheetContentWidth, sheetHeight = sheet.layout.sheetContentHeight;
    Brush paint = brush(*sheet.picture);
    paint.uv = {frame.x / sheetWidth, frame.y / sheetHeight, (frame.x + frame.width) / sheetWidth,
                (frame.y + frame.height) / sheetHeight};

    const Vec drawing = frame.drawingSize();
    const double left = frame.trim ? frame.trim->sourceX : 0, top = frame.trim ? frame.trim->sourceY : 0;
    // Puts the drawing's top left at minus half the size. For a drawing 100 wide shown at 200, a
    // trimmed frame 30 wide at sourceX 20 spans -60 to 0.
    const Transform stretch = Transform::placing(size / -2, 0, {size.x / drawing.x, size.y / drawing.y});
    canvas.paint(stretch(Box{left, top, left + frame.width, top + frame.height}), paint);
}

Image::Image(Stage& stage, const FilePath& file) : Placeable(stage), picture_(stage.pictures().get(file))
{
    sized(picture_->width, picture_->height);
}

// Fields are initialised in the order of their declaration, so size and picture_ read the sheet
// before it is moved away. Declaring sheet_ ahead of them would break that.
Image::Image(Stage& stage, std::shared_ptr<const ImageSheet> sheet, int frame)
    : Placeable(stage),
      size(sheet->frame(frame).drawingSize()),
      picture_(sheet->picture),
      sheet_(std::move(sheet)),
      frame_(frame)
{
}

const std::string& Image::file() const
{
    return picture_->name;
}

void Image::draw(const Canvas& canvas)
{
    if (sheet_)
        drawFrame(canvas, *sheet_, frame_, size);
    else if (corner_ > 0)
        drawSliced(canvas);
    else
        canvas.paint(*bounds(), brush(*picture_));
}

void Image::drawSliced(const Canvas& canvas) const
{
    // Makes the corners square after the node's own scale: at xScale 4 and yScale 1, a corner of
    // 10 is 5 by 20 here and 20 by 20 when drawn.
    const double stretch = std::sqrt(std::abs(xScale / yScale));
    const Vec half = size / 2, corner{corner_ / stretch, corner_ * stretch};
    const double xs[] = {-half.x, corner.x - half.x, half.x - corner.x, half.x};
    const double ys[] = {-half.y, corner.y - half.y, half.y - corner.y, half.y};
    const double us[] = {0, corner_ / picture_->width, 1 - corner_ / picture_->width, 1};
    const double vs[] = {0, corner_ / picture_->height, 1 - corner_ / picture_->height, 1};
    Brush paint = brush(*picture_);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            paint.uv = {us[column], vs[row], us[column + 1], vs[row + 1]};
            canvas.paint({xs[column], ys[row], xs[column + 1], ys[row + 1]}, paint);
        }
}

Sprite::Sprite(Stage& stage, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences)
    : Placeable(stage), sheet_(std::move(sheet)), sequences_(std::move(sequences))
{
    // A run of 4 frames from 3 needs 6 in the sheet. A count of at least 1 also keeps frame() from
    // taking a remainder by zero.
    const auto fits = [this](const Sequence& run) {
        return run.start >= 1 && run.count >= 1 && run.start + run.count - 1 <= std::ssize(sheet_->layout.frames);
    };
    if (sequences_.empty() || !std::ranges::all_of(sequences_, fits))
        throw FileError(sheet_->picture->name, "the sheet lacks the frames of its sequences");
}

bool Sprite::hasSequence(std::string_view name) const
{
    return std::ranges::find(sequences_, name, &Sequence::name) != sequences_.end();
}

Sprite& Sprite::setSequence(std::string_view name)
{
    if (const auto found = std::ranges::find(sequences_, name, &Sequence::name); found != sequences_.end()) {
        current_ = found - sequences_.begin();
        running_ = false;
        playedAtMark_ = {};
    }
    return *this;
}

Sprite& Sprite::play()
{
    // Progress is kept, so a sequence that has reached its end stays there until setSequence
    // rewinds it.
    markTime();
    running_ = true;
    return *this;
}

void Sprite::pause()
{
    markTime();
    running_ = false;
}

Sprite& Sprite::setTimeScale(double scale)
{
    // Without this, time already played would be rescaled too: 100 ms at scale 1, then 50 at scale
    // 2, must give 200 and not 300.
    markTime();
    timeScale_ = scale;
    return *this;
}

bool Sprite::isPlaying() const
{
    return running_ && !atEnd();
}

int Sprite::frame() const
{
    const Sequence& run = sequence();
    if (run.time <= Millis{})
        return run.start;
    // Tested before the remainder below, which would wrap a finished run back to its first frame.
    if (atEnd())
        return run.start + run.count - 1;
    // Tolerance aside, 250 ms into a 400 ms run of 4 frames from 5 gives 2.5, cut to 2, so frame
    // 7.
    return run.start + static_cast<std::int64_t>((played() + Stage::tolerance) / run.time * run.count) % run.count;
}

std::optional<Box> Sprite::bounds() const
{
    return Box::around({}, sheet_->frame(frame()).drawingSize());
}

void Sprite::draw(const Canvas& canvas)
{
    const Sequence& run = sequence();
    // The scale puts both sides in sequence time: at scale 2, a 40 ms frame lasts 20 ms on the
    // clock.
    if (isPlaying() && run.time / run.count < Stage::frameTime * timeScale_ - Stage::tolerance)
        canvas.list.lively = true;
    const int number = frame();
    drawFrame(canvas, *sheet_, number, sheet_->frame(number).drawingSize());
}

Millis Sprite::played() const
{
    return playedAtMark_ + (running_ ? (stage().now() - mark_) * timeScale_ : Millis{});
}

bool Sprite::atEnd() const
{
    return sequence().loopCount > 0 && played() + Stage::tolerance >= sequence().time * sequence().loopCount;
}

void Sprite::markTime()
{
    // played() still reads the old mark_, so this must come before the mark moves.
    playedAtMark_ = played();
    mark_ = stage().now();
}

} // namespace stage
