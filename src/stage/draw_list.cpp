#include "stage/draw_list.h"

#include "stage/node.h"

namespace stage {
namespace {

VertexColor premultiplied(Color color, double opacity, bool additive)
{
    const double alpha = std::clamp(color.a, 0.0, 1.0) * opacity;
    const auto byte = [alpha](double value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0, 1.0) * alpha * 255 + 0.5);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

} // namespace

Canvas Canvas::maskedBy(const Mask& picture) const
{
    const Texture& texture = *picture.picture;
    const Transform placed = Transform::placing({picture.x, picture.y}, picture.rotation,
                                                {picture.xScale * texture.width, picture.yScale * texture.height});
    const Transform centred{.origin = {-0.5, -0.5}};
    list.masks.push_back({&texture, (transform * placed * centred).inverse()});
    return {list, random, transform, alpha, static_cast<int>(list.masks.size()) - 1};
}

void Canvas::paint(const Box& box, const Brush& brush) const
{
    if (!transform(box).overlaps({0, 0, list.contentSize.x, list.contentSize.y}))
        return;
    const VertexColor top = premultiplied(brush.top, alpha, brush.additive);
    const VertexColor bottom = premultiplied(brush.bottom, alpha, brush.additive);
    if (top == VertexColor{} && bottom == VertexColor{})
        return;
    list.quads.push_back({{transform(Vec{box.left, box.top}), transform(Vec{box.right, box.top}),
                           transform(Vec{box.right, box.bottom}), transform(Vec{box.left, box.bottom})},
                          {top, top, bottom, bottom},
                          brush.texture,
                          brush.uv,
                          static_cast<float>(brush.grey),
                          static_cast<float>(brush.brightness),
                          mask});
}

} // namespace stage
