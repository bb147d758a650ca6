/*
 * Reads and writes the game's small files under a size ceiling, and keeps the record of installed
 * art packs as JSON. Reads turn file errors into a console line and an empty text, which the
 * loader data treats as an empty record. `encode` and `decode` are the two halves of that record's
 * format, so a change to one needs the other.
 */
#include "shell/documents.h"

#include "shell/art_loader.h"
#include "shell/json.h"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr const char* loaderFile = "loader_data";

bool isOwnPack(const std::string& pack)
{
    return pack == miniaturesPack || std::ranges::any_of(locations, [&](Location at) { return pack == packOf(at); });
}

/// Packs that the game does not know are kept only while the file can be read again.
std::string encode(const LoaderData& loader)
{
    Json saved{{"filesLoaded", Json::object()}};
    Json& packs = saved["filesLoaded"];
    // Each spare points into `saved`, which must therefore stay in place until `fitted` has run.
    std::vector<Spare> unknown;
    for (const std::string& pack : loader.filesLoaded) {
        packs[pack] = true;
        if (!isOwnPack(pack))
            unknown.push_back({&packs, pack});
    }
    return fitted(saved, {unknown}, documentCeiling);
}

LoaderData decode(const std::string& text)
{
    LoaderData loader;
    // The object test comes first because indexing by key is only valid on an object. A pack
    // counts only when its value is exactly `true`.
    Json saved = parseJson(text);
    if (saved.is_object() && saved["filesLoaded"].is_object())
        for (const auto& [pack, loaded] : saved["filesLoaded"].items())
            if (loaded == true)
                loader.filesLoaded.insert(pack);
    return loader;
}

} // namespace

std::string Documents::readFromFile(const std::string& name, std::size_t ceiling) const
{
    try {
        // Asks for one byte beyond the ceiling to tell a full file from an oversized one: with a
        // ceiling of 100, a text of 100 bytes passes and one of 101 is refused.
        std::string text = files_.read(stage::document(name), ceiling + 1);
        if (text.size() > ceiling)
            throw stage::FileError(name, fmt::format("is larger than {} bytes", ceiling));
        return text;
    } catch (const stage::FileError& error) {
        console_.print(fmt::format("Reason open failed: {}", stage::printable(error.what())));
        return "";
    }
}

bool Documents::write(std::string_view text, const std::string& name, std::size_t ceiling)
{
    // The size is tested first, so a text that is too long never reaches the file.
    return text.size() <= ceiling && files_.write(name, text);
}

bool Documents::writeToFile(std::string_view text, const std::string& name, std::size_t ceiling)
{
    const bool written = write(text, name, ceiling);
    console_.print(fmt::format("Saving({}): {}", stage::printable(name), written ? "ok!" : "fail!"));
    return written;
}

bool Documents::setAside(const std::string& name)
{
    std::string kept = name + ".damaged";
    // Tries names until one is free: "prms.damaged", then "prms.damaged2", then "prms.damaged3".
    for (int number = 2; isFile(kept); ++number)
        kept = fmt::format("{}.damaged{}", name, number);
    const bool moved = files_.rename(name, kept);
    console_.print(fmt::format("{} cannot be read; it {}", stage::printable(name),
                               moved ? "is kept as " + stage::printable(kept) : "is left untouched"));
    return moved;
}

LoaderData Documents::initLoaderData()
{
    constexpr int attempts = 5;
    // Without a file, one pass writes an empty record and the next reads it back. If no pass finds
    // a file, the caller still gets empty data.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (isFile(loaderFile)) {
            const LoaderData loader = decode(readFromFile(loaderFile));
            console_.print("Loader data file successfully inited!");
            return loader;
        }
        writeToFile(encode({}), loaderFile);
        console_.print("Loader data file isn't exist! Trying to create new one ...");
        console_.print(fmt::format("Trying {} time", attempt));
    }
    console_.print("Error reading loader data!");
    return {};
}

void Documents::saveLoaderData(const LoaderData& loader)
{
    if (writeToFile(encode(loader), loaderFile))
        console_.print("Loader data saved");
}

} // namespace shell
