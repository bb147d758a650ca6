#include "bake/dragons/choreography.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

Bend parseBend(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    Bend bend;
    for (double* value : {&bend.degrees, &bend.shift.x, &bend.shift.y, &bend.scale.x, &bend.scale.y})
        if (!numbers.eof() && !(numbers >> *value))
            throw std::runtime_error(fmt::format("\"{}\" is not a list of numbers", text));
    return bend;
}

Pose parsePose(std::istream& words, const std::map<std::string, Pose>& known)
{
    Pose pose;
    for (std::string word; words >> word;) {
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            pose.joints[word.substr(0, colon)] = parseBend(word.substr(colon + 1));
        } else if (word.starts_with('+')) {
            pose.features.insert(word.substr(1));
        } else if (const auto base = known.find(word); base != known.end()) {
            for (const auto& [joint, bend] : base->second.joints)
                pose.joints[joint] = bend;
            pose.features.insert(base->second.features.begin(), base->second.features.end());
        } else {
            throw std::runtime_error(fmt::format("there is no pose \"{}\"", word));
        }
    }
    return pose;
}

void addAct(Choreography& choreography, const std::string& firstFrame, std::istream& poses)
{
    const std::string stem = firstFrame.substr(0, firstFrame.find_last_not_of('0') + 1);
    const std::size_t digits = firstFrame.size() - stem.size();
    int number = 0;
    for (std::string pose; poses >> pose; ++number) {
        if (!choreography.poses.contains(pose))
            throw std::runtime_error(fmt::format("there is no pose \"{}\"", pose));
        choreography.frames.push_back({fmt::format("{}{:0{}}", stem, number, digits), pose});
    }
}

void readLine(Choreography& choreography, const std::string& line)
{
    std::istringstream words(line);
    std::string keyword, name;
    if (!(words >> keyword) || keyword.starts_with('#'))
        return;
    if (keyword == "pose" && words >> name) {
        Pose pose = parsePose(words, choreography.poses);
        choreography.poses[name] = std::move(pose);
    } else if (keyword == "act" && words >> name) {
        addAct(choreography, name, words);
    } else if (keyword != "sheet" || !(words >> choreography.sheetWidth >> choreography.sheetHeight)) {
        throw std::runtime_error("expected a pose, an act or the sheet's size");
    }
}

} // namespace

void Choreography::read(const Path& file)
{
    std::istringstream lines(readFile(file));
    int number = 1;
    try {
        for (std::string line; std::getline(lines, line); ++number)
            readLine(*this, line);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
}

} // namespace bake
