/*
 * Looks up the words of a description line and draws the element they name. The words after the
 * first become arguments, which the element reads by name while it draws. Each question is
 * remembered, so that after the drawing an argument nobody asked for can be reported as an error.
 */
#include "bake/houses/workshop/kit.h"

#include <fmt/format.h>

namespace bake::houses {

Color Kit::color(std::string_view text) const
{
    return text.starts_with('#') ? Color::parse(text) : lookUp(colors, text, "colour");
}

Finish Kit::finish(std::string_view text) const
{
    // Takes the text up to the next colon and drops it along with the colon. "name::2" yields
    // "name", then an empty colour, and leaves "2" as the size.
    const auto next = [&] {
        const std::string_view field = text.substr(0, text.find(':'));
        text.remove_prefix(std::min(text.size(), field.size() + 1));
        return field;
    };
    const Material& material = lookUp(materials, next(), "material");
    const std::string_view tint = next();
    const double size = text.empty() ? 1 : parseNumber(text);
    if (size < 0.2)
        throw std::runtime_error("a material's size is 0.2 or more");
    // The finish points into the kit's materials, so the kit must outlive it.
    return {&material, tint.empty() ? material.color : color(tint), size};
}

Finish Kit::finish(std::string_view material, Color color, double size) const
{
    return {&lookUp(materials, material, "material"), color, size};
}

bool Args::has(std::string_view name) const
{
    // The name is noted even when the argument is absent, so the error for an unknown one can list
    // what the element understands.
    asked_.emplace(name);
    return values_.contains(name);
}

std::string Args::word(std::string_view name, std::optional<std::string_view> fallback) const
{
    const bool given = has(name);
    // A bare word is stored with an empty value, which counts here as no value: the fallback is
    // used, or the error thrown.
    if (given && !values_.find(name)->second.empty())
        return values_.find(name)->second;
    if (!fallback)
        throw std::runtime_error(fmt::format("\"{}\" needs a value", name));
    return std::string(*fallback);
}

double Args::number(std::string_view name, std::optional<double> fallback) const
{
    return fallback && word(name, "").empty() ? *fallback : parseNumber(word(name));
}

Vec Args::point(std::string_view name, Vec fallback) const
{
    return has(name) ? parsePoint(word(name)) : fallback;
}

void Args::draw(Canvas& canvas, const std::string& line) const
{
    drawElement(canvas, kit, wordsOf(line));
}

void Args::checkAllUsed() const
{
    for (const auto& [name, value] : values_)
        if (!asked_.contains(name))
            throwUnknown("argument", name, Words(asked_.begin(), asked_.end()));
}

void drawElement(Canvas& canvas, const Kit& kit, const Words& words)
{
    const Element& element = lookUp(kit.elements, words.front(), "element");
    Named<std::string> values;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        const std::size_t equals = word->find('=');
        // The split is at the first equals sign, so a value may contain others. If a name comes
        // twice, the last value stays.
        values[word->substr(0, equals)] = equals == word->npos ? "" : word->substr(equals + 1);
    }
    const Args args(kit, std::move(values));

    const Vec at = args.point("at"), step = args.point("step");
    const double turn = args.number("turn", 0), scale = args.number("scale", 1);
    const double facing = args.has("flip") ? -scale : scale;
    const auto draw = [&] { element(canvas, args); };
    for (int i = 0; i < args.count("repeat", 1); ++i) {
        const Vec place = at + step * i;
        canvas.placed(place, turn, {facing, scale}, draw);
        // The mirror image lies as far beyond the axis: with mirror=100 a copy at x 130 gets a
        // twin at 70, turned and facing the other way. A bare "mirror" uses the axis x = 0.
        if (args.has("mirror"))
            canvas.placed({2 * args.number("mirror", 0) - place.x, place.y}, -turn, {-facing, scale}, draw);
    }
    // This has to wait until the element has run, because its questions are what mark the
    // arguments as used.
    args.checkAllUsed();
}

} // namespace bake::houses
