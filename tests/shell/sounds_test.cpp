#include "support/shell_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

struct Sounds : Test, ShellRig {
    SoundRegistry& sounds = shell.vorlaSoundsIns;

    std::pair<bool, bool> switchesAtNextLaunch()
    {
        const SoundRegistry next(stage, platform(), shell.documents);
        return {next.getSoundBol(), next.getMusicBol()};
    }
};

TEST_F(Sounds, ASoundNeverStartsTwiceWithinTenMilliseconds)
{
    for (const char* id : {"score", "wood_break", "no_such_sound"})
        shell.sound_play(id);
    wait(5ms);
    shell.sound_play("score");
    EXPECT_THAT(audio.played, ElementsAre("score", "wood_break"));
    wait(6ms);
    shell.sound_play("score");
    sounds.switchSound();
    shell.sound_play("ice_break");
    EXPECT_THAT(audio.played, ElementsAre("score", "wood_break", "score"));
}

TEST_F(Sounds, APackPlaysAnyOfItsSounds)
{
    sounds.add_pack("hit", "stone_hit1");
    sounds.add_sound("clang", false, "hit");
    for (int i = 0; i < 20; ++i, frames(1))
        shell.sound_play("hit");
    EXPECT_THAT(audio.played, AllOf(SizeIs(20), Contains("stone_hit1"), Contains("clang")));
}

TEST_F(Sounds, MusicRunsOnAndIsRememberedWhileOff)
{
    sounds.music_play("map_music");
    sounds.music_play("map_music");
    sounds.music_play("game_music");
    EXPECT_FALSE(sounds.switchMusic());
    sounds.music_play("level_win");
    EXPECT_EQ(audio.music(), "");
    EXPECT_TRUE(sounds.switchMusic());
    EXPECT_EQ(audio.music(), "level_win");
    EXPECT_THAT(audio.played, ElementsAre("map_music", "game_music", "level_win"));
}

TEST_F(Sounds, TheSwitchesPersist)
{
    EXPECT_THAT(switchesAtNextLaunch(), Pair(true, true));
    sounds.switchSound();
    EXPECT_EQ(files.read(document("settings")), R"({"_musics_on":true,"_sounds_on":false})");
    EXPECT_THAT(switchesAtNextLaunch(), Pair(false, true));
    files.write("settings", R"({"_sounds_on":true})");
    EXPECT_THAT(switchesAtNextLaunch(), Pair(true, false));
    files.write("settings", R"({"_sounds_on":fal)");
    EXPECT_THAT(switchesAtNextLaunch(), Pair(true, true));
    files.write("settings", R"({"_musics_on":true,"by":"\ud800)"
                            "\xff\xfe\"}");
    EXPECT_THAT(switchesAtNextLaunch(), Pair(false, true)) << "one text that cannot be read costs only itself";

    files.diskFull = true;
    EXPECT_FALSE(sounds.switchMusic());
    EXPECT_EQ(console.lines.back(), "Saving(settings): fail!");
}

TEST_F(Sounds, ASuspensionSilencesWithoutLosingTheSwitches)
{
    sounds.music_play("map_music");
    shell.onSystem(Lifecycle::resume);
    shell.onSystem(Lifecycle::suspend);
    shell.onSystem(Lifecycle::suspend);
    shell.sound_play("score");
    EXPECT_EQ(audio.music(), "");
    shell.onSystem(Lifecycle::resume);
    shell.sound_play("score");
    EXPECT_THAT(audio.played, ElementsAre("map_music", "map_music", "score"));
    EXPECT_FALSE(files.exists(document("settings")));

    sounds.switchMusic();
    for (const Lifecycle event : {Lifecycle::resume, Lifecycle::suspend, Lifecycle::resume})
        shell.onSystem(event);
    EXPECT_TRUE(sounds.getSoundBol());
    EXPECT_EQ(audio.music(), "");
}

} // namespace
