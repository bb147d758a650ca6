#include "host/mixer.h"

#include <SDL.h>

namespace host {
namespace {

constexpr int voices = 32;

bool openDevice()
{
    constexpr int sampleRate = 44100, stereo = 2, bufferFrames = 1024;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
}

} // namespace

Mixer::Mixer(const DiskFiles& files) : files_(files), open_(openDevice())
{
    if (open_)
        Mix_AllocateChannels(voices);
}

Mixer::~Mixer()
{
    sounds_.clear();
    if (open_)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Mixer::Sound> Mixer::load(const std::string& resource, bool stream)
{
    Loaded sound{files_.pathOf(resource)};
    // Opening a file as a stream is a cheap way to learn whether it can be played.
    if (open_)
        sound.stream.reset(Mix_LoadMUS(sound.file.c_str()));
    if (open_ ? !sound.stream : !files_.exists(resource))
        return std::nullopt;
    if (!stream)
        sound.stream.reset();
    sounds_.push_back(std::move(sound));
    return static_cast<Sound>(sounds_.size() - 1);
}

Mixer::Channel Mixer::play(Sound sound, bool looped)
{
    const Channel channel = ++lastChannel_;
    auto& [file, stream, samples] = sounds_.at(sound);
    if (stream) {
        Mix_PlayMusic(stream.get(), looped ? -1 : 1);
        streamChannel_ = channel;
    } else if (open_) {
        if (!samples)
            samples.reset(Mix_LoadWAV(file.c_str()));
        if (const int voice = Mix_PlayChannel(-1, samples.get(), looped ? -1 : 0); voice >= 0)
            channelOfVoice_[voice] = channel;
    }
    return channel;
}

void Mixer::stop(Channel channel)
{
    if (open_ && channel == streamChannel_)
        Mix_HaltMusic();
    for (const auto& [voice, playing] : channelOfVoice_)
        if (playing == channel)
            Mix_HaltChannel(voice);
}

} // namespace host
