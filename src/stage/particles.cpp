/*
 * Simulates and draws the particles of an emitter. Nothing happens between draws: each draw first
 * lets catchUp bring the particles from the last simulated moment to now, which drops the dead,
 * moves the living and adds the births that fell in between. A birth takes its random values in
 * emit and is then moved by its age, so particles stay evenly spaced in time whatever the frame
 * rate. The draw then blends size, colour and rotation by the share of its life each particle has
 * used.
 */
#include "stage/particles.h"

#include "stage/draw_list.h"
#include "stage/stage.h"

#include <utility>

namespace stage {
namespace {

double drawn(const Varying<double>& range, Random& random)
{
    return range.value + random.spread(range.variance);
}

// Each channel strays by its own random amount and is held within 0 to 1.
Color drawn(const Varying<Color>& range, Random& random)
{
    const auto channel = [&](double Color::*which) {
        return std::clamp(range.value.*which + random.spread(range.variance.*which), 0.0, 1.0);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

Vec heading(double degrees)
{
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

} // namespace

Emitter::Emitter(Stage& stage, std::shared_ptr<const EmitterParams> params)
    : Placeable(stage),
      params_(std::move(params)),
      texture_(stage.pictures().get(params_->textureFileName)),
      lit_(stage.now())
{
}

Emitter::Emitter(Stage& stage, const std::string& name) : Emitter(stage, stage.particles(name + ".pex")) {}

void Emitter::draw(const Canvas& canvas)
{
    // Must run before the loop: it leaves only particles younger than their lifespan, so t below
    // stays under 1.
    catchUp(canvas.random, canvas.transform.origin);
    for (const Particle& particle : particles_) {
        const double t = particle.age / particle.lifespan;
        const double size = std::lerp(particle.startSize, particle.finishSize, t);
        const Color color = mix(particle.startColor, particle.finishColor, t);
        Canvas placed = canvas;
        // Only the origin is swapped for the birthplace; the rest of the transform is still the
        // emitter's present one.
        if (params_->absolutePosition)
            placed.transform.origin = particle.birthplace;
        const double turned = std::lerp(particle.startRotation, particle.finishRotation, t);
        placed.within(Transform::placing(particle.position, turned, {size, size}))
            .paint({-0.5, -0.5, 0.5, 0.5},
                   {.texture = texture_.get(), .top = color, .bottom = color, .additive = params_->additive});
    }
}

void Emitter::catchUp(Random& random, Vec origin)
{
    const EmitterParams& params = *params_;
    // Also protects the interval below: a zero count would divide by zero, and a zero interval
    // would keep the birth loop from ever advancing.
    if (params.maxParticles <= 0 || params.particleLifespan.value <= 0)
        return;
    const double now = std::chrono::duration<double>(stage().now() - lit_).count();
    const double elapsed = now - std::exchange(simulated_, now);
    // Tests the age a particle is about to reach, so none is moved past its end.
    std::erase_if(particles_, [&](const Particle& particle) { return particle.age + elapsed >= particle.lifespan; });
    for (Particle& particle : particles_)
        move(particle, elapsed);

    // After a time unseen, only the births whose particles could still be alive are made up for.
    const double interval = params.particleLifespan.value / params.maxParticles;
    const double lastBirth = params.duration < 0 ? now : std::min(now, params.duration);
    // With a lifespan of 2 that varies by 0.5, at second 10 births before 7.5 are passed over,
    // since even the longest life would have ended.
    nextBirth_ = std::max(nextBirth_, now - params.particleLifespan.value - params.particleLifespan.variance);
    // nextBirth_ ends on the first birth not yet due and carries over to the next draw. A birth
    // that finds the list full is lost, not postponed.
    for (; nextBirth_ <= lastBirth; nextBirth_ += interval) {
        Particle particle = emit(random, origin);
        if (now - nextBirth_ < particle.lifespan && std::ssize(particles_) < params.maxParticles) {
            move(particle, now - nextBirth_);
            particles_.push_back(particle);
        }
    }
}

Emitter::Particle Emitter::emit(Random& random, Vec origin) const
{
    const EmitterParams& params = *params_;
    // Drawn ahead of the list because both the velocity and the radial path use it.
    const double angle = drawn(params.angle, random);
    // A braced list is evaluated from left to right, so the order of members also fixes which
    // random number goes to which; reordering them changes what a seed replays. The radius runs
    // from maxRadius at birth to minRadius at the end.
    return {
        .age = 0,
        .lifespan = drawn(params.particleLifespan, random),
        .position = {random.spread(params.sourcePositionVariance.x), random.spread(params.sourcePositionVariance.y)},
        .velocity = heading(angle) * drawn(params.speed, random),
        .radialAcceleration = drawn(params.radialAcceleration, random),
        .tangentialAcceleration = drawn(params.tangentialAcceleration, random),
        .angle = angle,
        .turn = drawn(params.rotatePerSecond, random),
        .startRadius = drawn(params.maxRadius, random),
        .finishRadius = drawn(params.minRadius, random),
        .startSize = std::max(0.0, drawn(params.startParticleSize, random)),
        .finishSize = std::max(0.0, drawn(params.finishParticleSize, random)),
        .startRotation = drawn(params.rotationStart, random),
        .finishRotation = drawn(params.rotationEnd, random),
        .startColor = drawn(params.startColor, random),
        .finishColor = drawn(params.finishColor, random),
        .birthplace = origin,
    };
}

void Emitter::move(Particle& particle, double seconds) const
{
    particle.age += seconds;
    // The radial path follows from the age alone and needs no steps. From radius 100 to 0, a
    // particle halfway through its life is at 50.
    if (params_->emitterType == EmitterParams::radialType) {
        const double radius = std::lerp(particle.startRadius, particle.finishRadius, particle.age / particle.lifespan);
        particle.position = heading(particle.angle + particle.turn * particle.age) * radius;
        return;
    }
    constexpr double longestStep = 0.04;
    // Long gaps are cut up to keep the curve close to that of frequent draws: 0.1 seconds become
    // steps of 0.04, 0.04 and 0.02.
    for (double left = seconds; left > 0; left -= longestStep) {
        const double step = std::min(left, longestStep), distance = particle.position.length();
        // At the very centre there is no outward direction, so a zero vector leaves gravity as the
        // only pull and avoids dividing by zero.
        const Vec outward = distance > 0 ? particle.position / distance : Vec{};
        const Vec pull = params_->gravity + outward * particle.radialAcceleration +
                         Vec{-outward.y, outward.x} * particle.tangentialAcceleration;
        particle.velocity = particle.velocity + pull * step;
        particle.position = particle.position + particle.velocity * step;
    }
}

} // namespace stage
