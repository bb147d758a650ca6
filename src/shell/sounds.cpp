/*
 * Loads the sounds, plays effects and one looping music, and keeps the two switches in a settings
 * file. Effects go through `sound_play`, which resolves a pack to one of its ids and drops repeats
 * that come too soon. Music is held as the id last asked for and the channel that plays it:
 * switching off drops the channel but keeps the id, so that switching on can start it again. The
 * permanent setters apply a switch and then save; the temporary ones only apply it.
 */
#include "shell/sounds.h"

#include "shell/json.h"

#include <fmt/core.h>

namespace shell {
namespace {

using namespace stage;

constexpr const char* settingsFile = "settings";
/// Many pieces burst in the same instant; their sound must not add up.
constexpr Millis shortestRepeat = 10ms;

// The ids are the names of the sound files, "sounds/<id>.mp3", as the bake writes them from the scores in
// assets/sounds: "elixir_bye" and "apper_star_1" to "_3" are spelled as their files are.
// clang-format off
constexpr const char* streamIds[] = {"game_music", "map_music", "brindel", "level_win"};
constexpr const char* effectIds[] = {
    "angry_black_dragon", "angry_black_dragon2", "angry_blue_dragon", "angry_ice_dragon", "angry_red_dragon1",
    "angry_red_dragon2", "angry_red_dragon3", "angry_stone_dragon", "dragon_attack1", "dragon_attack2",
    "dragon_attack3", "dragon_disappeared", "dragons_fire", "fly_dragon", "dragon_alarm3", "dragon_catch",
    "apper_star_1", "apper_star_2", "apper_star_3", "button_click", "unlocked_chest_level", "buy_moves",
    "close_window", "collected_bonus", "elixir_bye", "garbage_on_field", "level_failed", "level_locked",
    "logo_dragons", "no_moves", "open_window", "pulling_circuits", "score", "setting_circuits",
    "tap_chip_1", "tap_chip_2", "tap_chip_3", "tap_chip_4", "tap_chip_5",
    "tap_chip_6", "tap_chip_7", "tap_chip_8", "tap_chip_9", "tap_chip_10",
    "wood_break", "ice_break", "electric_staff", "magnet_works", "robot_start", "part_born", "play_button",
    "crystal_match", "fire_match", "green_match", "sun_match", "water_match", "stone_hit1", "stone_hit2",
};
// clang-format on

} // namespace

SoundRegistry::SoundRegistry(Stage& stage, const Platform& platform, Documents& documents)
    : stage_(stage), audio_(platform.audio), console_(platform.console), documents_(documents)
{
    console_.print("vorlaSounds\t1.4");
    loadSettings();
}

void SoundRegistry::add_sound(const std::string& id, bool stream, const std::string& pack)
{
    // A file that does not load leaves a new id unregistered, so it plays nothing. It still joins
    // its pack, where picking it is silent.
    if (const auto sound = audio_.load("sounds/" + id + ".mp3", stream))
        sounds_.insert_or_assign(id, Entry{*sound});
    if (!pack.empty())
        add_pack(pack, id);
}

void SoundRegistry::sound_play(const std::string& name)
{
    if (!soundsOn_)
        return;
    // A pack wins over a sound of the same name. Its list is never empty, as `add_pack` creates it
    // by adding an id.
    const auto pack = packs_.find(name);
    const auto found = sounds_.find(pack == packs_.end() ? name : stage_.random().pick(pack->second));
    if (found == sounds_.end())
        return;
    Entry& entry = found->second;
    // Each id has its own limit. After a start at 100 ms, a call at 105 ms is dropped and one at
    // 110 ms plays. A dropped call leaves `lastStart` alone, so a steady run of calls cannot
    // silence the sound for good.
    if (entry.lastStart && stage_.now() - *entry.lastStart < shortestRepeat)
        return;
    audio_.play(entry.sound, false);
    entry.lastStart = stage_.now();
}

void SoundRegistry::music_play(const std::string& id)
{
    if (musicChannel_ && id == music_) {
        console_.print("ERROR#:this_music_already_playing!");
        return;
    }
    music_ = id;
    startMusic();
}

void SoundRegistry::music_stop()
{
    if (musicChannel_)
        audio_.stop(*musicChannel_);
    musicChannel_.reset();
}

void SoundRegistry::music_continue()
{
    startMusic();
    if (musicChannel_)
        console_.print(fmt::format("__music_continue:backgroundMusic:\t{}", *musicChannel_));
}

void SoundRegistry::startMusic()
{
    // Stopping comes first, so that two tracks never overlap; an id that is not registered then
    // leaves silence.
    music_stop();
    if (musicOn_ && sounds_.contains(music_))
        musicChannel_ = audio_.play(sounds_.at(music_).sound, true);
}

void SoundRegistry::setSoundBol(bool on)
{
    setSoundBolTemp(on);
    saveSettings();
}

void SoundRegistry::setMusicBol(bool on)
{
    setMusicBolTemp(on);
    saveSettings();
}

void SoundRegistry::setMusicBolTemp(bool on)
{
    // Must be set before `music_continue`, because `startMusic` reads it.
    musicOn_ = on;
    on ? music_continue() : music_stop();
}

bool SoundRegistry::switchSound()
{
    setSoundBol(!soundsOn_);
    return soundsOn_;
}

bool SoundRegistry::switchMusic()
{
    setMusicBol(!musicOn_);
    return musicOn_;
}

void SoundRegistry::loadSettings()
{
    // Without a readable object both switches keep their default, on. Within one, anything but a
    // JSON true turns its switch off.
    if (Json saved = parseJson(documents_.readIfThere(settingsFile)); saved.is_object()) {
        soundsOn_ = saved["_sounds_on"] == true;
        musicOn_ = saved["_musics_on"] == true;
    }
}

void SoundRegistry::saveSettings()
{
    // Both switches are written as they stand, temporary values included.
    documents_.writeToFile(jsonText({{"_sounds_on", soundsOn_}, {"_musics_on", musicOn_}}), settingsFile);
}

void registerSounds(SoundRegistry& sounds)
{
    for (const char* id : streamIds)
        sounds.add_sound(id, true);
    for (const char* id : effectIds)
        sounds.add_sound(id, false);
}

} // namespace shell
