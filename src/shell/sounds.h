/// Every sound of the game under a short id, the one looping music, and the player's two switches.
#pragma once

#include "shell/documents.h"
#include "stage/stage.h"

namespace shell {

class SoundRegistry {
public:
    /// Reads the switches at once, so that they are known before anything plays.
    SoundRegistry(stage::Stage& stage, const stage::Platform& platform, Documents& documents);

    void add_sound(const std::string& id, bool stream, const std::string& pack = {});
    /// Playing a pack plays one of its ids at random.
    void add_pack(const std::string& pack, const std::string& id) { packs_[pack].push_back(id); }

    /// An unknown id plays nothing.
    void sound_play(const std::string& name);
    /// The music that is playing already runs on. With music off, the id is remembered for later.
    void music_play(const std::string& id);
    void music_stop();
    void music_continue();
    /// A scene has gone: the decoded effects that nothing plays are given back, and decode again when next played.
    void releaseEffects() { audio_.release(); }

    bool getSoundBol() const { return soundsOn_; }
    bool getMusicBol() const { return musicOn_; }
    void setSoundBol(bool on);
    void setMusicBol(bool on);
    /// These two leave the settings file alone.
    void setSoundBolTemp(bool on) { soundsOn_ = on; }
    void setMusicBolTemp(bool on);
    /// These give the new value.
    bool switchSound();
    bool switchMusic();

private:
    struct Entry {
        stage::Audio::Sound sound;
        std::optional<stage::Millis> lastStart;
    };

    void loadSettings();
    void saveSettings();
    void startMusic();

    stage::Stage& stage_;
    stage::Audio& audio_;
    stage::Console& console_;
    Documents& documents_;
    bool soundsOn_ = true;
    bool musicOn_ = true;
    std::map<std::string, Entry> sounds_;
    std::map<std::string, std::vector<std::string>> packs_;
    std::string music_;
    std::optional<stage::Audio::Channel> musicChannel_;
};

void registerSounds(SoundRegistry& sounds);

} // namespace shell
