/*
 * Traces a picture's outline with glowing particles. The constructor walks the outline point by
 * point, picks a band by the length of each piece, and puts an emitter in a group that is turned
 * and stretched to cover that piece. Once all are placed, the whole glow shifts by half the
 * picture's size.
 */
#include "shell/glow.h"

namespace shell {
namespace {

using namespace stage;

constexpr double coarseness = 10;

struct Band {
    double startSize;
    int particles;
    /// The length that its particles cover unstretched.
    double reach;
};

Band bandFor(double distance)
{
    if (distance > 70)
        return {25, 55, 47};
    return distance > 20 ? Band{22, 25, 46} : Band{20, 15, 45};
}

EmitterParams pointEmitter(const Band& band)
{
    return {
        .textureFileName = "texture.png",
        .emitterType = 2,
        .maxParticles = band.particles,
        .duration = -1,
        .absolutePosition = true,
        .additive = true,
        .particleLifespan = {1.8, 0.1},
        .angle = {270, 0},
        .speed = {50, 0},
        .radialAcceleration = {0, 5},
        .gravity = {0, 30},
        .maxRadius = {100, 0},
        .rotatePerSecond = {2, 0},
        .startParticleSize = {band.startSize, 0},
        .finishParticleSize = {30, band.startSize},
        .startColor = {{0.9, 0.9, 0.9, 1}, {0.2, 0.3, 0.2, 0}},
        .finishColor = {{0.5, 0.5, 0.5, 1}, {0, 0, 0, 0.2}},
    };
}

} // namespace

Glow::Glow(Stage& stage, const FilePath& picture) : Group(stage)
{
    const std::vector<Vec> outline = stage.pictures().outline(picture, coarseness);
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec way = outline[i] - outline[i - 1];
        const Band band = bandFor(way.length());
        Group& point = add<Group>().at(outline[i]).rotated(toDegrees(way.angle()) - 90);
        // A piece 94 long gets the band of reach 47 and is stretched by 2; one 23 long gets reach
        // 46 and shrinks to half.
        point.scaled(1, way.length() / band.reach)
            .add<Emitter>(std::make_shared<const EmitterParams>(pointEmitter(band)));
        // At full strength so many particles add up to a hard white band.
        point.child(0).alpha = 0.16;
        // The fade acts on the group, so the emitter inside keeps its own alpha of 0.16.
        point.tween(100ms).delay(2s).fadeFrom(0);
    }
    moveTo(stage.pictures().sizeOf(picture) / -2);
}

} // namespace shell
