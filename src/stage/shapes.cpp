/*
 * Breaks each shape into boxes for the canvas to paint. A rectangle goes one of three ways: a
 * gradient baked beforehand into a texture, which wins over rounding and outline; nine slices when
 * its corners are round; or a flat box with an optional frame. A line paints three strips on a
 * canvas turned along it.
 */
#include "stage/shapes.h"

#include "stage/draw_list.h"
#include "stage/stage.h"

namespace stage {

Rect& Rect::filledWith(const RadialGradient& gradient)
{
    constexpr int side = 128;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Samples at pixel centres, in fractions of the square bitmap. It is stretched over
            // the bounds when drawn, so an oblong shows ellipses.
            const double distance = (Vec{x + 0.5, y + 0.5} / side - gradient.centre).length();
            const double t = (distance - gradient.innerRadius) / (gradient.outerRadius - gradient.innerRadius);
            const Color color = mix(gradient.inner, gradient.outer, std::clamp(t, 0.0, 1.0));
            std::uint8_t* pixel = bitmap.at(x, y);
            // Colours are stored multiplied by alpha, and the last 1.0 yields the alpha itself:
            // red 1 at alpha 0.5 gives 128 for both.
            for (const double channel : {color.r, color.g, color.b, 1.0})
                *pixel++ = static_cast<std::uint8_t>(channel * color.a * 255 + 0.5);
        }
    gradient_ = Texture::of("radial gradient", std::move(bitmap));
    return *this;
}

void Rect::draw(const Canvas& canvas)
{
    if (gradient_) {
        canvas.paint(*bounds(), {gradient_.get()});
    } else if (cornerRadius_ > 0) {
        // A larger shape lies whole under the smaller fill: at width 4 one grows by 2, the other
        // shrinks by 2.
        if (strokeWidth_ > 0)
            drawRounded(canvas, strokeWidth_ / 2, stroke_);
        drawRounded(canvas, -strokeWidth_ / 2, fill);
    } else {
        canvas.paint(*bounds(), {.top = fill, .bottom = fill});
        if (strokeWidth_ > 0)
            drawFrame(canvas);
    }
}

/// Nine slices of the disc: its quarters are the corners, and its middle lines stretch between them.
void Rect::drawRounded(const Canvas& canvas, double grownBy, Color color) const
{
    const Vec half = size / 2 + Vec{grownBy, grownBy};
    // A circle of radius 10 grown by 1 gives xs of -11, 0, 0, 11, so its empty middle slices are
    // skipped below.
    const double radius = std::min({cornerRadius_ + grownBy, half.x, half.y});
    const double xs[] = {-half.x, radius - half.x, half.x - radius, half.x};
    const double ys[] = {-half.y, radius - half.y, half.y - radius, half.y};
    constexpr double uvs[] = {0, 0.5, 0.5, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Box slice{xs[column], ys[row], xs[column + 1], ys[row + 1]};
            const Texture* disc = row == 1 || column == 1 ? nullptr : &stage().pictures().disc();
            if (slice.width() > 0 && slice.height() > 0)
                canvas.paint(slice, {disc, {uvs[column], uvs[row], uvs[column + 1], uvs[row + 1]}, color, color});
        }
}

void Rect::drawFrame(const Canvas& canvas) const
{
    const double w = strokeWidth_;
    const Brush brush{.top = stroke_, .bottom = stroke_};
    for (const double side : {-0.5, 0.5}) {
        canvas.paint(Box::around({0, side * size.y}, {size.x + w, w}), brush);
        // Shorter by w, so that no corner is painted twice, which a translucent stroke would show.
        canvas.paint(Box::around({side * size.x, 0}, {w, size.y - w}), brush);
    }
}

Transform Line::along() const
{
    return Transform::placing({}, toDegrees(reach.angle()), {1, 1});
}

std::optional<Box> Line::bounds() const
{
    return along()(Box{0, -strokeWidth / 2, reach.length(), strokeWidth / 2});
}

/// The sides fade over one pixel, so that a slanted line has no steps.
void Line::draw(const Canvas& canvas)
{
    const Canvas turned = canvas.within(along());
    const double pixel = 1 / (turned.transform.yAxis.length() * canvas.list.pixelsPerUnit);
    // At width 3 and pixel 1 the core reaches 1 and the fade ends at 2, half gone at the nominal
    // edge of 1.5.
    const double core = std::max(0.0, (strokeWidth - pixel) / 2), length = reach.length();
    const Color clear{color.r, color.g, color.b, 0};
    turned.paint({0, -core - pixel, length, -core}, {.top = clear, .bottom = color});
    turned.paint({0, -core, length, core}, {.top = color, .bottom = color});
    turned.paint({0, core, length, core + pixel}, {.top = color, .bottom = clear});
}

} // namespace stage
