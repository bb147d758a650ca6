#include "host/mixer.h"
#include "support/disk_rig.h"

namespace {

struct Sound : DiskRig {
    Sound() { setenv("SDL_AUDIODRIVER", "dummy", true); }
};

TEST_F(Sound, EveryFileDecodesNeitherSilentNorClipped)
{
    host::Mixer mixer(files);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files.pathOf("sounds"))) {
        SCOPED_TRACE(entry.path().filename());
        ++count;
        EXPECT_TRUE(mixer.load("sounds" / entry.path().filename(), false));
        Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str());
        ASSERT_TRUE(chunk);
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        const auto [low, high] = std::minmax_element(samples, samples + chunk->alen / 2);
        EXPECT_THAT(std::max<int>(-*low, *high), testing::AllOf(testing::Gt(1000), testing::Lt(32767)));
        Mix_FreeChunk(chunk);
    }
    EXPECT_EQ(count, 62);
}

TEST_F(Sound, StoppingAnEndedSoundSparesTheOneThatTookItsPlace)
{
    host::Mixer mixer(files);
    EXPECT_FALSE(mixer.load("data/prms.tsv", false));
    for (const bool stream : {false, true}) {
        const auto playing = [&] { return stream ? Mix_PlayingMusic() : Mix_Playing(-1); };
        const int sound = mixer.load("sounds/level_win.mp3", stream).value();
        const int first = mixer.play(sound, true);
        mixer.stop(first);
        EXPECT_EQ(playing(), 0);
        mixer.play(sound, true);
        mixer.stop(first);
        EXPECT_EQ(playing(), 1);
    }
}

TEST_F(Sound, WithoutADeviceTheGameRunsSilent)
{
    setenv("SDL_AUDIODRIVER", "none", true);
    host::Mixer mixer(files);
    for (const bool stream : {false, true})
        mixer.stop(mixer.play(mixer.load("sounds/level_win.mp3", stream).value(), true));
    EXPECT_FALSE(mixer.load("sounds/missing.mp3", false));
}

} // namespace
