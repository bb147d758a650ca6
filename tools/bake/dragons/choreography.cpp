/*
 * Fills a Choreography line by line. A pose is put together from poses that are already known,
 * joint settings and features, and an act becomes a run of numbered frames that refer to poses by
 * name. Names are looked up as they are read, so a pose must be defined above its first use or in
 * a file read earlier.
 */
#include "bake/dragons/choreography.h"

#include <fmt/core.h>

namespace bake {
namespace {

Bend parseBend(std::string_view text)
{
    Bend bend;
    // The numbers fill these in order, and those left out at the end keep their defaults:
    // "30,0,-4" turns by 30 and shifts by (0, -4) at scale 1.
    const std::vector values{&bend.degrees, &bend.shift.x, &bend.shift.y, &bend.scale.x, &bend.scale.y};
    const Words numbers = split(text, ',');
    if (numbers.size() > values.size())
        throw std::runtime_error(fmt::format("\"{}\" has too many numbers", text));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *values[i] = parseNumber(numbers[i]);
    return bend;
}

Pose parsePose(const Words& words, const Named<Pose>& known)
{
    Pose pose;
    for (const std::string& word : words) {
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            pose.joints[word.substr(0, colon)] = parseBend(word.substr(colon + 1));
        } else if (word.starts_with('+')) {
            pose.features.insert(word.substr(1));
        } else {
            const Pose& base = lookUp(known, word, "pose");
            // A later word replaces a joint's whole bend instead of adding to it, whereas features
            // only accumulate.
            for (const auto& [joint, bend] : base.joints)
                pose.joints[joint] = bend;
            pose.features.insert(base.features.begin(), base.features.end());
        }
    }
    return pose;
}

void addAct(Choreography& choreography, const std::string& firstFrame, const Words& poses)
{
    // The trailing zeros set the width of the counter: "walk000" gives walk000, walk001, walk002.
    const std::string stem = firstFrame.substr(0, firstFrame.find_last_not_of('0') + 1);
    const std::size_t digits = firstFrame.size() - stem.size();
    int number = 0;
    for (const std::string& pose : poses) {
        // Called only to throw on an unknown pose.
        lookUp(choreography.poses, pose, "pose");
        choreography.frames.push_back({fmt::format("{}{:0{}}", stem, number++, digits), pose});
    }
}

} // namespace

void Choreography::read(const Path& file)
{
    readLines(file, [this](const Words& line) {
        // Lines that are too short end in the error below, so the branches can rely on three
        // words.
        const std::string keyword = line.size() < 3 ? "" : line[0];
        if (keyword == "pose") {
            poses[line[1]] = parsePose(Words(line.begin() + 2, line.end()), poses);
        } else if (keyword == "act") {
            addAct(*this, line[1], Words(line.begin() + 2, line.end()));
        } else if (keyword == "sheet") {
            sheetWidth = int(parseNumber(line[1]));
            sheetHeight = int(parseNumber(line[2]));
        } else {
            throw std::runtime_error("expected a pose, an act or the sheet's size");
        }
    });
}

} // namespace bake
