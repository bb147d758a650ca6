/*
 * Turns a sheet's frame names into timed sequences. Both cutting functions share `runsOf`, which
 * copies the names from the index into the frames and joins neighbouring frames whose names yield
 * the same key. They differ in how a key is taken from a name's parts, and in the time and loop
 * count they then set.
 */
#include "art/sequences.h"

namespace art {
namespace {

constexpr Millis actFrameTime = 70ms, effectFrameTime = 90ms;
constexpr int forever = 0, once = 1;

using NameParts = std::vector<std::string>;

NameParts partsOf(const std::string& name)
{
    constexpr auto separators = "/\\";
    NameParts parts;
    // Neighbouring separators count as one, and those at the ends yield nothing: "/Angry//PNG/"
    // gives "Angry" and "PNG". After the last part `end` may be npos; the next search then also
    // gives npos and ends the loop.
    for (auto start = name.find_first_not_of(separators); start != std::string::npos;) {
        const auto end = name.find_first_of(separators, start);
        parts.push_back(name.substr(start, end - start));
        start = name.find_first_not_of(separators, end);
    }
    return parts;
}

/// A frame with an empty key belongs to no run.
std::vector<Sequence> runsOf(ArtSheet& sheet, const std::function<std::string(const NameParts&)>& keyOf)
{
    std::vector<SheetFrame>& frames = sheet.getSheet().frames;
    for (const auto& [name, number] : sheet.frameIndex)
        frames.at(number - 1).name = name;

    std::vector<Sequence> runs;
    std::string previous;
    for (int number = 1; number <= std::ssize(frames); ++number) {
        const std::string key = keyOf(partsOf(frames[number - 1].name));
        // Only neighbours are joined. Keys A, A, B, A make three runs, the last starting at frame
        // 4 with the same name as the first. A frame with an empty key also ends a run.
        if (!key.empty() && key == previous)
            ++runs.back().count;
        else if (!key.empty())
            runs.push_back({.name = key, .start = number, .count = 1});
        previous = key;
    }
    return runs;
}

bool isEyeAct(std::string_view act)
{
    if (act.starts_with('_'))
        act.remove_prefix(1);
    return act == "Eye" || act.starts_with("Eye_");
}

// With the sheet "boom", "boom_fire" becomes "fire", and "fireboom_2" is cut to "fire". Without
// the mark the part stays whole, since `find` then gives npos.
std::string effectKey(std::string part, const std::string& sheetName)
{
    const std::string mark = sheetName + "_";
    if (part.starts_with(mark))
        part.erase(0, mark.size());
    return part.substr(0, part.find(mark));
}

} // namespace

std::vector<Sequence> cutActs(ArtSheet& sheet)
{
    auto acts = runsOf(sheet, [](const NameParts& parts) { return parts.size() < 3 ? "" : parts[parts.size() - 3]; });
    for (Sequence& act : acts) {
        // Eye acts run at a third of the speed: 4 frames last 840 ms, against 280 ms for another
        // act.
        act.time = actFrameTime * act.count * (isEyeAct(act.name) ? 3 : 1);
        act.loopCount = act.name == "Flyght" ? forever : once;
    }
    return acts;
}

std::vector<Sequence> cutEffects(ArtSheet& sheet, const std::string& sheetName, int loopFlag)
{
    auto effects =
        runsOf(sheet, [&](const NameParts& parts) { return parts.empty() ? "" : effectKey(parts.front(), sheetName); });
    for (Sequence& effect : effects) {
        effect.time = effectFrameTime * effect.count;
        effect.loopCount = effect.name == "robot" ? forever : loopFlag;
    }
    return effects;
}

} // namespace art
