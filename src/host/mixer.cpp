/*
 * Mixes two kinds of sound into one output. Effects are decoded whole and played on SDL_mixer's
 * voices; streams are decoded piece by piece by mpg123 in the music hook, and the sum of both
 * passes through the master stage. The game's thread starts, stops and frees sounds, while the
 * device's thread fills the buffers. They share `streams_`, which is touched under `streamsLock_`
 * for as long as the hooks are set.
 */
#include "host/mixer.h"

#include <SDL.h>
#include <mpg123.h>

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr int voices = 32;
constexpr int sampleRate = 44100, stereo = 2;
/// Inside the 300 ms for which a scene change keeps the screen covered, and short enough for the win.
constexpr float fadeFrames = 0.25f * sampleRate;
/// How quickly the limiter gives the gain back after a pile of sounds: slow enough not to flutter on every wave.
const float recovery = std::exp(-1.0f / (0.15f * sampleRate));

bool openDevice()
{
    // Mixed in floating point, so that sounds piling up go past full scale without clipping, and the master stage
    // brings them back.
    constexpr int bufferFrames = 1024;
    // No change of format is allowed, so SDL converts for the device where it must, and the
    // callbacks can count on stereo floats at 44100 Hz.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0;
}

/// Where a peak of that size comes out: unchanged up to the knee, then bending towards the ceiling.
float limited(float peak)
{
    using Stage = MasterStage;
    constexpr float room = Stage::ceiling - Stage::knee;
    // The bend leaves the knee at a slope of 1, so there is no corner to hear. A peak of 1.0 comes
    // out at about 0.93.
    return peak <= Stage::knee ? peak : Stage::knee + room * std::tanh((peak - Stage::knee) / room);
}

} // namespace

void MasterStage::process(float* samples, int frames)
{
    for (float* frame = samples; frame < samples + frames * stereo; frame += stereo) {
        frame[0] *= gain;
        frame[1] *= gain;
        // Both sides share one peak and one cut, or a loud sound on the left would shift the
        // balance.
        const float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
        const float needed = peak > knee ? 1 - limited(peak) / peak : 0;
        // A larger cut applies at once, while a smaller one is approached slowly: after 0.15 s
        // about 37% of the old cut is left. Below 1e-5 it drops to zero, which also ends the count
        // of limited frames.
        cut_ = std::max(needed, cut_ < 1e-5f ? 0 : cut_ * recovery);
        // Where the bend has flattened out, rounding alone could lift a sample a hair over the ceiling.
        frame[0] = std::clamp(frame[0] * (1 - cut_), -ceiling, ceiling);
        frame[1] = std::clamp(frame[1] * (1 - cut_), -ceiling, ceiling);
        limited_ += cut_ > 0;
    }
}

void Mixer::Decoder::operator()(mpg123_handle_struct* decoder) const
{
    mpg123_delete(decoder);
}

// The hooks are set last, since the device's thread may call them from then on. They hold `this`,
// so the mixer must stay where it is in memory.
Mixer::Mixer(const DiskFiles& files) : files_(files), open_(openDevice())
{
    if (!open_)
        return;
    mpg123_init();
    Mix_AllocateChannels(voices);
    Mix_HookMusic(mixStreams, this);
    Mix_SetPostMix(mixMaster, this);
}

// The order matters. With the hooks gone, the device's thread no longer reaches this object, so
// the streams can be cleared without the lock. The voices are halted before their samples are
// freed, and the samples are freed before the device closes.
Mixer::~Mixer()
{
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
    }
    streams_.clear();
    sounds_.clear();
    if (open_)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Mixer::Sound> Mixer::load(const std::string& resource, bool stream)
{
    // Opening every file would make the start wait for all of them.
    if (!files_.exists(resource))
        return std::nullopt;
    sounds_.push_back({files_.pathOf(resource), stream});
    // A `Sound` is an index into `sounds_`, so entries must not be erased or reordered.
    return static_cast<Sound>(sounds_.size() - 1);
}

Mixer::Channel Mixer::play(Sound sound, bool looped)
{
    // A number is used up even when nothing will be heard; `playing` then answers false for it.
    const Channel channel = ++lastChannel_;
    Loaded& loaded = sounds_.at(sound);
    if (!open_ || loaded.broken)
        return channel;
    if (!loaded.stream) {
        playEffect(loaded, channel, looped);
        return channel;
    }
    // Opened before the lock is taken, so that a slow disk doesn't hold up the device's thread.
    auto decoder = openStream(loaded);
    if (!decoder)
        return channel;
    const std::scoped_lock lock(streamsLock_);
    Stream playing{channel, looped, std::move(decoder)};
    // A loop's first sample is wherever its end left off, so the music fades in even over silence.
    if (looped) {
        playing.fade = 0;
        // 1 / 11025 per frame, a quarter of a second from silent to full. Older loops get the same
        // step downwards and are erased once silent; jingles are left alone.
        playing.fadeStep = 1 / fadeFrames;
        for (Stream& old : streams_)
            if (old.looped)
                old.fadeStep = -1 / fadeFrames;
    }
    streams_.push_back(std::move(playing));
    return channel;
}

std::unique_ptr<mpg123_handle_struct, Mixer::Decoder> Mixer::openStream(Loaded& sound)
{
    std::unique_ptr<mpg123_handle_struct, Decoder> decoder{mpg123_new(nullptr, nullptr)};
    // Whatever the file holds, it comes out as the device takes it.
    const bool opened = decoder &&
                        mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0) == 0 &&
                        mpg123_format_none(decoder.get()) == MPG123_OK &&
                        mpg123_format(decoder.get(), sampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) == MPG123_OK &&
                        mpg123_open(decoder.get(), sound.file.c_str()) == MPG123_OK &&
                        mpg123_getformat(decoder.get(), nullptr, nullptr, nullptr) == MPG123_OK;
    // Asking for the format makes mpg123 read the start of the file, so one it can't decode is
    // found here and not while mixing.
    if (opened)
        return decoder;
    SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "This sound cannot be played: %s", sound.file.c_str());
    sound.broken = true;
    return nullptr;
}

void Mixer::playEffect(Loaded& sound, Channel channel, bool looped)
{
    // Empty at the first play, and again after `release` or the budget took the samples back.
    if (!sound.samples) {
        sound.samples.reset(Mix_LoadWAV(sound.file.c_str()));
        if (!sound.samples) {
            SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "This sound cannot be played: %s: %s", sound.file.c_str(),
                        Mix_GetError());
            sound.broken = true;
            return;
        }
        // `lastPlayed` is not yet updated, so this sound could look like the oldest; it is passed
        // along to be spared.
        keepWithinBudget(sound);
    }
    // Channel numbers only rise, so they also serve as the clock for what was played longest ago.
    sound.lastPlayed = channel;
    // Takes any free voice; when all are busy, the sound is dropped. The entry replaces whatever
    // channel had the voice before.
    if (const int voice = Mix_PlayChannel(-1, sound.samples.get(), looped ? -1 : 0); voice >= 0)
        channelOfVoice_[voice] = channel;
}

void Mixer::stop(Channel channel)
{
    {
        const std::scoped_lock lock(streamsLock_);
        // A stream isn't cut off but fades out, and `playing` stays true for it until then. An
        // effect halts at once.
        for (Stream& stream : streams_)
            if (stream.channel == channel)
                stream.fadeStep = -1 / fadeFrames;
    }
    for (const auto& [voice, playing] : channelOfVoice_)
        if (playing == channel)
            Mix_HaltChannel(voice);
}

void Mixer::keepWithinBudget(const Loaded& kept)
{
    const auto playing = sounding();
    // Stops when the rest fits or when nothing more may go, so the total can stay over the budget
    // while many sounds play. At 8 bytes a frame, the budget holds about 24 seconds.
    for (std::size_t bytes = decodedBytes(); bytes > decodedBudget;) {
        Loaded* oldest = nullptr;
        for (Loaded& sound : sounds_)
            if (sound.samples && &sound != &kept && !playing.contains(sound.samples.get()) &&
                (!oldest || sound.lastPlayed < oldest->lastPlayed))
                oldest = &sound;
        if (!oldest)
            return;
        bytes -= oldest->samples->alen;
        oldest->samples.reset();
    }
}

std::set<const Mix_Chunk*> Mixer::sounding() const
{
    std::set<const Mix_Chunk*> chunks;
    // A voice still names its last chunk after finishing, so it counts only while it plays.
    for (int voice = 0; voice < voices; ++voice)
        if (Mix_Playing(voice))
            chunks.insert(Mix_GetChunk(voice));
    return chunks;
}

void Mixer::release()
{
    if (!open_)
        return;
    const auto playing = sounding();
    // Samples in use stay, because a voice reads straight from them. The rest are decoded again at
    // their next play.
    for (Loaded& sound : sounds_)
        if (!playing.contains(sound.samples.get()))
            sound.samples.reset();
}

bool Mixer::playing(Channel channel) const
{
    {
        const std::scoped_lock lock(streamsLock_);
        if (std::ranges::any_of(streams_, [&](const Stream& stream) { return stream.channel == channel; }))
            return true;
    }
    return std::ranges::any_of(channelOfVoice_, [&](const auto& voiceAndChannel) {
        return voiceAndChannel.second == channel && Mix_Playing(voiceAndChannel.first);
    });
}

std::size_t Mixer::decodedBytes() const
{
    std::size_t bytes = 0;
    for (const Loaded& sound : sounds_)
        bytes += sound.samples ? sound.samples->alen : 0;
    return bytes;
}

void Mixer::mixStreams(void* self, Uint8* stream, int length)
{
    auto& mixer = *static_cast<Mixer*>(self);
    const std::scoped_lock lock(mixer.streamsLock_);
    for (Stream& playing : mixer.streams_)
        mixer.mixStream(playing, reinterpret_cast<float*>(stream), length / (stereo * sizeof(float)));
    // Erased only after the loop, as erasing inside it would upset the iteration. This also
    // deletes the decoder.
    std::erase_if(mixer.streams_, [](const Stream& playing) { return playing.ended; });
}

void Mixer::mixStream(Stream& stream, float* out, int frames)
{
    // One buffer serves all streams in turn, under the caller's lock. It keeps its capacity, so
    // buffers of a steady size allocate nothing.
    decoded_.resize(static_cast<std::size_t>(frames) * stereo);
    const std::size_t wanted = decoded_.size() * sizeof(float);
    std::size_t filled = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(decoded_.data());
    // An empty file would never fill the buffer, so looping gives up after a pass that yields nothing.
    for (bool rewound = false; filled < wanted;) {
        std::size_t got = 0;
        const int result = mpg123_read(stream.decoder.get(), bytes + filled, wanted - filled, &got);
        filled += got;
        // The end may come along with the last bytes, which are already counted. For an empty
        // file, the first pass rewinds and the second, again without a byte, falls through to the
        // break below.
        if (result == MPG123_DONE && stream.looped && !(rewound && got == 0)) {
            rewound = mpg123_seek(stream.decoder.get(), 0, SEEK_SET) >= 0;
            if (!rewound)
                break;
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            break;
        } else if (got > 0) {
            rewound = false;
        }
    }
    const std::size_t framesDecoded = filled / (stereo * sizeof(float));
    for (std::size_t frame = 0; frame < framesDecoded; ++frame) {
        // Halfway through a crossfade both streams play at about 0.71, and the squares of the two
        // add up to 1.
        const float level = std::sin(stream.fade * std::numbers::pi_v<float> / 2);
        out[frame * stereo] += decoded_[frame * stereo] * level;
        out[frame * stereo + 1] += decoded_[frame * stereo + 1] * level;
        stream.fade = std::clamp(stream.fade + stream.fadeStep, 0.0f, 1.0f);
    }
    // A buffer left short means the end of the file or an error; what was decoded has still been
    // mixed in.
    stream.ended = framesDecoded < static_cast<std::size_t>(frames) || (stream.fadeStep < 0 && stream.fade == 0);
}

void Mixer::mixMaster(void* self, Uint8* stream, int length)
{
    // `master_` is used on the device's thread alone, so it needs no lock.
    static_cast<Mixer*>(self)->master_.process(reinterpret_cast<float*>(stream),
                                               length / static_cast<int>(stereo * sizeof(float)));
}

} // namespace host
