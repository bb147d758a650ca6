/// Sounds and music through SDL2_mixer. Without a sound device everything succeeds, silently.
#pragma once

#include "host/disk_files.h"

#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <set>

struct mpg123_handle_struct;

namespace host {

/// What the sum of every sound passes through on its way to the device: a gain below unity, then a limiter that holds
/// any pile of sounds below full scale. The loudest effect over the loudest music stays below the knee, so a sound
/// that plays alone is never turned down and the music never pumps under it.
class MasterStage {
public:
    static constexpr float gain = 0.75f;
    /// As fractions of full scale, after the gain: limiting starts at the knee and never passes the ceiling.
    static constexpr float knee = 0.75f, ceiling = 0.98f;

    /// The left and right samples in turn.
    void process(float* stereo, int frames);
    /// How many frames were turned down so far.
    std::int64_t limitedFrames() const { return limited_; }

private:
    /// What the limiter takes off the gain now, kept apart from 1 so that it can shrink to nothing. It grows at once
    /// and shrinks slowly.
    float cut_ = 0;
    std::int64_t limited_ = 0;
};

/// There is one sound device, so one of these at a time. A looped stream is the music: it always fades in, and the
/// old one fades out meanwhile. A stream played once is a jingle, which plays to its end whatever the music does.
/// Streams are decoded as they play; other sounds are decoded whole when first played, and given back by `release`.
class Mixer : public stage::Audio {
public:
    /// Decoded samples are floats, twice the size of the files' 16 bits, and a level plays up to 13 MB of them: past
    /// this, the sounds played longest ago are given back first.
    static constexpr std::size_t decodedBudget = 8 << 20;

    explicit Mixer(const DiskFiles& files);
    ~Mixer() override;

    /// Only notes the file: it is opened when first played.
    std::optional<Sound> load(const std::string& resource, bool stream) override;
    Channel play(Sound sound, bool looped) override;
    void stop(Channel channel) override;
    void release() override;

    bool playing(Channel channel) const;
    /// What the decoded sounds hold in memory.
    std::size_t decodedBytes() const;

private:
    struct Decoder {
        void operator()(mpg123_handle_struct* decoder) const;
    };
    struct Loaded {
        Path file;
        bool stream = false;
        /// A file that could not be read is tried once.
        bool broken = false;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        std::int64_t lastPlayed = 0;
    };
    struct Stream {
        Channel channel = 0;
        bool looped = false;
        std::unique_ptr<mpg123_handle_struct, Decoder> decoder;
        /// From 0, silent, to 1, full; heard through a quarter sine, so that two streams fading across keep their
        /// loudness.
        float fade = 1;
        /// Per frame.
        float fadeStep = 0;
        bool ended = false;
    };

    std::unique_ptr<mpg123_handle_struct, Decoder> openStream(Loaded& sound);
    void playEffect(Loaded& sound, Channel channel, bool looped);
    void keepWithinBudget(const Loaded& kept);
    /// The samples that some voice is playing.
    std::set<const Mix_Chunk*> sounding() const;
    /// On the sound device's thread.
    static void mixStreams(void* mixer, Uint8* stream, int length);
    static void mixMaster(void* mixer, Uint8* stream, int length);
    void mixStream(Stream& stream, float* out, int frames);

    const DiskFiles& files_;
    bool open_;
    std::vector<Loaded> sounds_;
    /// The mixer reuses its voices, so every playing gets a number of its own.
    Channel lastChannel_ = 0;
    std::map<int, Channel> channelOfVoice_;

    /// Shared with the sound device's thread.
    mutable std::mutex streamsLock_;
    std::vector<Stream> streams_;
    std::vector<float> decoded_;
    MasterStage master_;
};

} // namespace host
