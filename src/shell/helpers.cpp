/*
 * Answers hit tests, sets nodes moving and turns text into fields and numbers. The tests and
 * conversions compute from their arguments alone, while the motions give the node a tween or a
 * frame callback that goes on after the call returns.
 */
#include "shell/helpers.h"

#include <charconv>

namespace shell {
namespace {

Tween& bobOnce(Node& node, Millis step, double dy)
{
    return node.tween(step, Ease::outQuad).moveBy({0, dy}).then(step, Ease::inQuad).moveBy({0, -dy});
}

} // namespace

Vec getAbsCords(const Node& node)
{
    return node.parent() ? node.position() + getAbsCords(*node.parent()) : node.position();
}

bool hit_test(const Node& node, double squaredRadius, Vec point)
{
    // Squares are compared, so a radius of 10 is passed as 100.
    const Vec offset = node.position() - point;
    return node.alive() && offset.x * offset.x + offset.y * offset.y < squaredRadius;
}

bool hit_test_rec(const Node& node, Vec size, Vec point)
{
    return node.alive() && hit_test_rec_ex(node.position(), size, point);
}

bool hit_test_rec_ex(Vec centre, Vec size, Vec point)
{
    return Box::around(centre, size).contains(point);
}

double dAngleRadian(double a, double b)
{
    // Holds for angles taken from the same turn: 3 and -3 differ by 6, which becomes 6 - 2 * pi,
    // about -0.28.
    const double d = a - b;
    if (d > pi)
        return d - 2 * pi;
    return d < -pi ? d + 2 * pi : d;
}

void transitionUpDown(Node& node, Millis step, double dy)
{
    bobOnce(node, step, dy).forever();
}

void transitionUpDownEx(Node& node, Millis step, double dy, std::function<bool()> stop)
{
    // `stop` is asked only between bobs, so one under way still runs its full two steps.
    if (!stop())
        bobOnce(node, step, dy).onDone([&node, step, dy, stop] { transitionUpDownEx(node, step, dy, stop); });
}

void transitiontoto(Node& node, Millis step, Vec first, Vec second)
{
    node.tween(step, Ease::outQuad).moveTo(first).then(step, Ease::inQuad).moveTo(second).forever();
}

void anirotation1(Node& node, double vr)
{
    node.tween(20ms).rotateBy(vr).forever();
}

void showScore(Text& text, double target, Millis duration, Millis step)
{
    if (target == 0)
        return;
    const double steps = duration / step;
    // With a target of 100, 1000 ms and a step of 50 ms, 20 frames add 5 each; the next sets the
    // target itself, which drops any rounding error, and ends the callback.
    text.onFrameWhile([&text, target, steps, value = toNumber(text.text()).value_or(0), added = 0]() mutable {
        const bool counting = added++ < steps;
        value = counting ? value + target / steps : target;
        text.setNumber(std::trunc(value));
        return counting;
    });
}

Emitter& addEmitter(Group& parent, Vec position, const std::string& name, bool json)
{
    return parent.add<Emitter>(parent.stage().particles(name + (json ? ".json" : ".pex"))).at(position);
}

std::vector<std::string> string_split(std::string_view text, char separator)
{
    if (text.starts_with(separator))
        text.remove_prefix(1);
    std::vector<std::string> fields;
    while (!text.empty()) {
        // `end` is capped before 1 is added: without a separator `find` gives `npos`, and `npos +
        // 1` wraps to 0, so the loop would never end.
        const std::size_t end = std::min(text.find(separator), text.size());
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return fields;
}

std::optional<double> toNumber(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the first foreign character, and it reads "inf" and "nan" as
    // numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

int roundToInt(double number)
{
    constexpr double limit = 1e9;
    // Clamping comes first because converting a double beyond the range of int is undefined. -2.5
    // becomes -2.
    return static_cast<int>(std::floor(std::clamp(number, -limit, limit) + 0.5));
}

} // namespace shell
