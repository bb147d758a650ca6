/*
 * Poses a figure by editing its SVG tree and rendering the result. Each call to posed() parses
 * both files afresh, so no pose leaves traces in the next. The kit's content is merged in first,
 * which lets the pose reach joints and features there as well.
 */
#include "bake/dragons/figure.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

/// Filters work in whole pixels, so the figure is drawn larger and then reduced.
constexpr int oversampling = 3;

pugi::xml_document parse(const Path& file)
{
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), result.description()));
    return document;
}

std::string havingWord(std::string_view attribute, std::string_view word)
{
    // The added spaces make whole words match: "jaw" is found in "jaw head" but not in "jawbone".
    // The path starts at the document's root, whichever node it is run on.
    return fmt::format("//*[contains(concat(' ', @{}, ' '), ' {} ')]", attribute, word);
}

void bend(pugi::xml_node joint, const Bend& bend)
{
    Vec pivot;
    std::istringstream(joint.attribute("data-pivot").value()) >> pivot.x >> pivot.y;
    const Vec place = pivot + bend.shift;
    // Read from right to left: the pivot goes to the origin, the limb is scaled and turned, and
    // the pivot goes to its shifted place. With pivot (10, 20), shift (0, 5) and 90 degrees, (14,
    // 20) ends at (10, 29).
    joint.append_attribute("transform") =
        fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})", place.x, place.y, bend.degrees,
                    bend.scale.x, bend.scale.y, -pivot.x, -pivot.y)
            .c_str();
}

void bendJoints(pugi::xml_node svg, const Pose& pose, const Path& origin)
{
    for (const auto& [name, how] : pose.joints) {
        const auto joints = svg.select_nodes(havingWord("data-joint", name).c_str());
        if (joints.empty())
            throw std::runtime_error(fmt::format("{} has no joint \"{}\"", origin.string(), name));
        for (const auto& joint : joints)
            bend(joint.node(), how);
    }
}

void chooseFeatures(pugi::xml_node svg, const Pose& pose, const Path& origin)
{
    std::set<pugi::xml_node> hidden;
    for (const auto& optional : svg.select_nodes("//*[@data-show]"))
        hidden.insert(optional.node());
    // A feature must occur in some data-show; one found only in data-hide is refused as unknown.
    for (const std::string& feature : pose.features) {
        const auto shown = svg.select_nodes(havingWord("data-show", feature).c_str());
        if (shown.empty())
            throw std::runtime_error(fmt::format("{} has no feature \"{}\"", origin.string(), feature));
        for (const auto& element : shown)
            hidden.erase(element.node());
    }
    // Hiding comes last and so wins: an element with data-show="a" and data-hide="b" is hidden
    // when the pose has both features.
    for (const std::string& feature : pose.features)
        for (const auto& element : svg.select_nodes(havingWord("data-hide", feature).c_str()))
            hidden.insert(element.node());
    for (pugi::xml_node element : hidden)
        element.append_attribute("display") = "none";
}

/// The shading must not touch the outline, so a solid is drawn twice: its shaded fill, then its outline.
void shadeSolids(pugi::xml_node svg)
{
    for (const auto& found : svg.select_nodes(havingWord("class", "solid").c_str())) {
        pugi::xml_node solid = found.node();
        // The copy is made before the original is styled, and stands after it so that the outline
        // is painted on top. Copies have the class too, but the matches were collected beforehand,
        // so they are not split again.
        solid.parent().insert_copy_after(solid, solid).append_attribute("style") = "fill:none";
        solid.append_attribute("style") = "stroke:none;filter:url(#roundness)";
    }
}

} // namespace

Picture Figure::posed(const Pose& pose) const
{
    const pugi::xml_document document = parse(drawing_), kit = parse(kit_);
    pugi::xml_node svg = document.document_element();
    for (const pugi::xml_node shared : kit.document_element().children())
        svg.prepend_copy(shared);

    bendJoints(svg, pose, drawing_);
    chooseFeatures(svg, pose, drawing_);
    // Solids are split last, so that both halves carry any transform or display setting given
    // above.
    shadeSolids(svg);

    const int width = svg.attribute("width").as_int(), height = svg.attribute("height").as_int();
    // Only the stated size grows, so the drawing needs a viewBox for its content to grow along. A
    // 200 x 150 figure is rendered at 600 x 450 and reduced again.
    svg.attribute("width") = width * oversampling;
    svg.attribute("height") = height * oversampling;
    std::ostringstream text;
    document.save(text);
    return Picture::fromSvg(text.str(), drawing_).resized(width, height);
}

} // namespace bake
