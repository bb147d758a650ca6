/// Particle emitters and the files that describe them.
#pragma once

#include "stage/node.h"

namespace stage {

class Random;

/// A value and how far each particle may stray from it, either way.
template <class T>
struct Varying {
    T value{}, variance{};
};

/// Times are in seconds and angles in degrees, clockwise from the right.
struct EmitterParams {
    static constexpr int radialType = 1;

    std::string textureFileName = "texture.png";
    /// The radial type circles the emitter; every other type moves by speed, angle and gravity.
    int emitterType = 0;
    int maxParticles = 0;
    /// Below 0 it emits without end.
    double duration = -1;
    /// Particles stay behind when the emitter moves.
    bool absolutePosition = false;
    bool additive = false;

    Varying<double> particleLifespan, angle, speed, radialAcceleration, tangentialAcceleration;
    Vec gravity, sourcePositionVariance;
    Varying<double> maxRadius, minRadius, rotatePerSecond;
    Varying<double> startParticleSize, finishParticleSize, rotationStart, rotationEnd;
    Varying<Color> startColor{white(), black(0)}, finishColor{white(), black(0)};
};

/// Reads the XML (".pex") or the JSON form. Names are matched whatever their case. Throws `FileError`.
EmitterParams loadEmitterParams(const Files& files, const std::string& resource);

/// Has no size and takes no touches. Its particles live in its own frame, and are worked out only when drawn.
class Emitter : public Placeable<Emitter> {
public:
    Emitter(Stage& stage, std::shared_ptr<const EmitterParams> params);
    /// From the particle file of that name with the ending ".pex".
    Emitter(Stage& stage, const std::string& name);

    std::optional<Box> bounds() const override { return std::nullopt; }

protected:
    void draw(const Canvas& canvas) override;

private:
    struct Particle {
        double age, lifespan;
        Vec position, velocity;
        double radialAcceleration, tangentialAcceleration;
        double angle, turn, startRadius, finishRadius;
        double startSize, finishSize, startRotation, finishRotation;
        Color startColor, finishColor;
        /// Where on the screen the emitter stood at its birth.
        Vec birthplace;
    };

    void catchUp(Random& random, Vec origin);
    Particle emit(Random& random, Vec origin) const;
    void move(Particle& particle, double seconds) const;

    std::shared_ptr<const EmitterParams> params_;
    std::shared_ptr<const Texture> texture_;
    Millis lit_;
    /// Seconds since it was lit, up to which the particles are worked out.
    double simulated_ = 0;
    double nextBirth_ = 0;
    std::vector<Particle> particles_;
};

} // namespace stage
