#include "shell/documents.h"
#include "playtest/bench/measures.h"
#include "shell/json.h"
#include "shell/profile.h"
#include "shell/settings.h"

#include <fmt/format.h>

#include <functional>

namespace playtest::bench {
namespace {

/// A shape of value that a reading may stumble on: its piece, and what closes each, repeated as often as the size
/// allows, around what stands in the middle.
struct Shape {
    const char* name;
    std::string_view head, piece, middle, closing = "", tail = "";
};

constexpr Shape shapes[] = {
    {"empty records", "[", "{},", "{}", "", "]"},         {"empty lists", "[", "[],", "[]", "", "]"},
    {"nested records", "", R"({"a":)", "1", "}"},         {"nested lists", "", "[", "1", "]"},
    {"members", "{", R"("a":{},)", R"("b":{})", "", "}"}, {"members twice", "{", R"("a":{},)", R"("a":{})", "", "}"},
    {"huge numbers", "[", "1e999,", "1", "", "]"},        {"a long number", "", "9", ""},
    {"bad escapes", R"(")", R"(\q\u12\ud800)", R"(")"},   {"bad bytes", R"(")", "\xff\xfe", R"(")"},
};

/// The shape filling at most `size` bytes, within what stands around it.
std::string made(const Shape& shape, std::size_t size, std::string_view before, std::string_view after)
{
    const std::size_t count =
        (size - before.size() - after.size() - shape.head.size() - shape.middle.size() - shape.tail.size()) /
        (shape.piece.size() + shape.closing.size());
    std::string text(before);
    text += shape.head;
    for (std::size_t i = 0; i < count; ++i)
        text += shape.piece;
    text += shape.middle;
    for (std::size_t i = 0; i < count; ++i)
        text += shape.closing;
    text += shape.tail;
    return text += after;
}

/// The slowest shape for a reading, in ms, of the median of three readings.
std::pair<std::string, double> slowest(std::size_t size, bool alone,
                                       const std::function<void(const std::string&)>& read)
{
    std::pair<std::string, double> worst{"", 0};
    for (const Shape& shape : shapes) {
        // A member of a record, as the save would hold it, or the whole of a table's copy.
        const std::string text = alone ? made(shape, size, "", "") : made(shape, size, R"({"gold":1,"pets":)", "}");
        Samples times;
        for (int turn = 0; turn < 3; ++turn) {
            const auto began = std::chrono::steady_clock::now();
            read(text);
            times.push_back(stage::Millis(std::chrono::steady_clock::now() - began).count());
        }
        if (times.quantile(0.5) > worst.second)
            worst = {shape.name, times.quantile(0.5)};
    }
    return worst;
}

} // namespace

std::vector<Reading> documentReadings()
{
    constexpr std::size_t mostDocument = shell::documentCeiling, mostTable = shell::tableCopyCeiling;
    std::vector<Reading> readings;
    const auto measure = [&](std::string document, std::size_t size,
                             const std::function<void(const std::string&)>& read) {
        auto [shape, time] = slowest(size, document == tableCopy, read);
        readings.push_back({std::move(document), std::move(shape), time});
    };
    measure("the save", mostDocument, [](const std::string& text) { shell::decodeProfile(text); });
    measure("settings/loader_data", mostDocument, [](const std::string& text) { shell::parseJson(text); });
    measure("--config", mostDocument, [](const std::string& text) {
        try {
            shell::parseSettings(text);
        } catch (const std::runtime_error&) {
        }
    });
    measure(std::string(tableCopy), mostTable, [](const std::string& text) { shell::parseJsonText(text); });
    return readings;
}

} // namespace playtest::bench
