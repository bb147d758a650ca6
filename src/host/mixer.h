/// Sounds and music through SDL2_mixer. Without a sound device everything succeeds, silently.
#pragma once

#include "host/disk_files.h"

#include <SDL_mixer.h>

#include <map>

namespace host {

/// There is one sound device, so one of these at a time.
class Mixer : public stage::Audio {
public:
    explicit Mixer(const DiskFiles& files);
    ~Mixer() override;

    std::optional<Sound> load(const std::string& resource, bool stream) override;
    Channel play(Sound sound, bool looped) override;
    void stop(Channel channel) override;

private:
    struct Loaded {
        Path file;
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
        /// Decoded when first played, which keeps the start quick.
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    };

    const DiskFiles& files_;
    bool open_;
    std::vector<Loaded> sounds_;
    /// The mixer reuses its voices, so every playing gets a number of its own.
    Channel lastChannel_ = 0;
    Channel streamChannel_ = 0;
    std::map<int, Channel> channelOfVoice_;
};

} // namespace host
