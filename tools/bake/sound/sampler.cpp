/*
 * Plays a voice through FluidSynth by turning its notes into sorted key events and rendering up to
 * each event's frame before sending it. The synthesiser and its channels live as long as the
 * Sampler and are shared by all its voices. Voices must therefore be played one after another, and
 * each is silenced before the next begins.
 */
#include "bake/sound/sampler.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>

namespace bake::sound {
namespace {

constexpr double ringOutSeconds = 3;

struct KeyEvent {
    std::size_t frame;
    /// 0 lets the key go.
    int velocity;
    int key;

    // Compares the members in the order they are declared, which the sort below relies on. At one
    // frame a release, with velocity 0, comes before a strike, so a repeated key is let go first
    // and then sounds anew.
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> keyEvents(const std::vector<Note>& notes, Random& random)
{
    std::vector<KeyEvent> events;
    for (auto note = notes.begin(); note != notes.end(); ++note) {
        // A held note must be let go before its key is struck again, or its release would cut the new note short.
        const auto again = std::find_if(note + 1, notes.end(), [&](const Note& n) { return n.key == note->key; });
        // A note from 0 to 2 s whose key returns at 1.5 s is let go at 1.5 s. Only later entries
        // in the list are searched.
        const double end = again == notes.end() ? note->end : std::min(note->end, again->start);
        // The floor is 1 because a velocity of 0 would turn the strike into a release.
        const int velocity = std::clamp(note->velocity + random.below(7) - 3, 1, 127);
        events.push_back({framesIn(note->start), velocity, note->key});
        events.push_back({framesIn(end), 0, note->key});
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

Sampler::Sampler() : settings_(nullptr, delete_fluid_settings), synth_(nullptr, delete_fluid_synth)
{
    // FluidSynth fills its shared tables when the first synthesiser is made.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
    // One channel for each instrument a Sampler meets, so this bounds how many different ones it
    // can hold.
    fluid_settings_setint(settings_.get(), "synth.midi-channels", 32);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.lock-memory", "synth.reverb.active", "synth.chorus.active"})
        fluid_settings_setint(settings_.get(), unwanted, 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    // A synthesiser that could not be made counts as a failed font, so one check covers both.
    font_ = synth_ ? fluid_synth_sfload(synth_.get(), soundFont, 0) : FLUID_FAILED;
    if (font_ == FLUID_FAILED)
        throw std::runtime_error(fmt::format("cannot load the sound font {}", soundFont));
}

Wave Sampler::play(const Voice& voice, Random& random)
{
    const int channel = channelFor(voice.instrument);
    Wave wave;
    for (const KeyEvent& event : keyEvents(voice.notes, random)) {
        renderUntil(event.frame, wave);
        fluid_synth_noteon(synth_.get(), channel, event.key, event.velocity);
    }
    renderUntil(wave.frames.size() + framesIn(ringOutSeconds), wave);

    // What the synthesiser has rendered ahead must not leak into the next voice.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    Wave discarded;
    renderUntil(framesIn(0.01), discarded);
    return wave;
}

int Sampler::channelFor(Instrument instrument)
{
    // The map's size before the insertion is the next free channel, so channels are numbered 0, 1,
    // 2 and so on.
    const auto [entry, isNew] =
        channels_.try_emplace({instrument.bank, instrument.program}, static_cast<int>(channels_.size()));
    const int channel = entry->second;
    if (isNew &&
        fluid_synth_program_select(synth_.get(), channel, font_, instrument.bank, instrument.program) != FLUID_OK)
        throw std::runtime_error(fmt::format("the sound font has no program {}", instrument.program));
    return channel;
}

void Sampler::renderUntil(std::size_t frame, Wave& wave)
{
    const std::size_t start = wave.frames.size();
    // Events that share a frame land here, as there is nothing to render between them.
    if (frame <= start)
        return;
    wave.frames.resize(frame);
    Frame* out = &wave.frames[start];
    // Writes left and right alternately, straight into the frames. This needs Frame to be exactly
    // two floats, left first.
    fluid_synth_write_float(synth_.get(), static_cast<int>(frame - start), out, 0, 2, out, 1, 2);
}

} // namespace bake::sound
