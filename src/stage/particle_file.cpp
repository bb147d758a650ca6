/*
 * Turns a particle description in XML or JSON into an EmitterParams. The ending of the resource
 * name picks the reader, and both readers fill one map from lower-case names to numbers, beside a
 * single texture name. The parameters are then built by lookups in that map, where a missing name
 * yields a default instead of an error. A text that does not parse, or a particle count out of
 * range, ends in a FileError.
 */
#include "stage/particles.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <map>

namespace stage {
namespace {

/// Both forms come down to a flat list of numbers: <gravity x="3"/> in the one is "gravityx" in the other.
class Fields {
public:
    bool readXml(const std::string& text)
    {
        pugi::xml_document document;
        if (!document.load_string(text.c_str()))
            return false;
        for (const pugi::xml_node element : document.document_element().children())
            for (const pugi::xml_attribute attribute : element.attributes()) {
                // An attribute called "value" adds nothing to the key, so <speed value="3"/> is
                // found as "speed", just as it is in JSON.
                const std::string name = element.name(), part = attribute.name();
                if (name == "texture" && part == "name")
                    texture = attribute.value();
                else
                    numbers_[lowered(part == "value" ? name : name + part)] = attribute.as_double();
            }
        return true;
    }

    bool readJson(const std::string& text)
    {
        // With exceptions turned off, broken text gives a discarded value. That is no object
        // either, so the next check catches both cases.
        const auto document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object())
            return false;
        // Entries of any other kind, such as null or a nested list, are skipped and later count as
        // absent. A boolean becomes 1 or 0, which lets absolutePosition be tested as a number.
        for (const auto& [name, value] : document.items())
            if (name == "textureFileName" && value.is_string())
                texture = value;
            else if (value.is_number() || value.is_boolean())
                numbers_[lowered(name)] = value.is_number() ? value.get<double>() : value.get<bool>();
        return true;
    }

    double number(const std::string& name, double absent = 0) const
    {
        const auto found = numbers_.find(lowered(name));
        return found == numbers_.end() ? absent : found->second;
    }
    Vec point(const std::string& name) const { return {number(name + "x"), number(name + "y")}; }
    Varying<double> varying(const std::string& name) const { return {number(name), number(name + "Variance")}; }
    // Channels left out of the file give opaque white that does not vary.
    Varying<Color> color(const std::string& name) const { return {channels(name, 1), channels(name + "Variance", 0)}; }

    std::string texture = EmitterParams().textureFileName;

private:
    static std::string lowered(std::string name)
    {
        // The letter is taken as unsigned because std::tolower is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return name;
    }
    Color channels(const std::string& name, double absent) const
    {
        return {number(name + "Red", absent), number(name + "Green", absent), number(name + "Blue", absent),
                number(name + "Alpha", absent)};
    }

    std::map<std::string, double> numbers_;
};

} // namespace

EmitterParams loadEmitterParams(const Files& files, const std::string& resource)
{
    constexpr double mostParticles = 10'000, blendOne = 1;
    const std::string text = files.read(resource);
    Fields fields;
    const bool parsed = resource.ends_with(".json") ? fields.readJson(text) : fields.readXml(text);
    const double count = fields.number("maxParticles");
    // Written as a negated range so that NaN fails too. It has to come before the cast of the
    // count to int below. A file without maxParticles reads as 0 and is refused here.
    if (!parsed || !(count >= 1 && count <= mostParticles))
        throw FileError(resource, "not a particle file");

    // Designated initializers must keep the order in which EmitterParams declares its members. The
    // two accelerations are spelled out because their variances go by a shortened name, which
    // varying() would not find.
    return {
        .textureFileName = fields.texture,
        .emitterType = static_cast<int>(fields.number("emitterType")),
        .maxParticles = static_cast<int>(count),
        .duration = fields.number("duration", -1),
        .absolutePosition = fields.number("absolutePosition") != 0,
        .additive = fields.number("blendFuncDestination") == blendOne,
        .particleLifespan = fields.varying("particleLifespan"),
        .angle = fields.varying("angle"),
        .speed = fields.varying("speed"),
        .radialAcceleration = {fields.number("radialAcceleration"), fields.number("radialAccelVariance")},
        .tangentialAcceleration = {fields.number("tangentialAcceleration"), fields.number("tangentialAccelVariance")},
        .gravity = fields.point("gravity"),
        .sourcePositionVariance = fields.point("sourcePositionVariance"),
        .maxRadius = fields.varying("maxRadius"),
        .minRadius = fields.varying("minRadius"),
        .rotatePerSecond = fields.varying("rotatePerSecond"),
        .startParticleSize = fields.varying("startParticleSize"),
        .finishParticleSize = fields.varying("finishParticleSize"),
        .rotationStart = fields.varying("rotationStart"),
        .rotationEnd = fields.varying("rotationEnd"),
        .startColor = fields.color("startColor"),
        .finishColor = fields.color("finishColor"),
    };
}

} // namespace stage
