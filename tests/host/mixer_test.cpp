#include "host/mixer.h"
#include "shell/sounds.h"
#include "support/disk_rig.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>

namespace {

using host::MasterStage;

/// The left and right samples in turn, as fractions of full scale.
std::vector<float> samples(const Uint8* bytes, std::size_t length, Uint16 format)
{
    std::vector<float> out;
    if (SDL_AUDIO_ISFLOAT(format)) {
        out.resize(length / sizeof(float));
        std::memcpy(out.data(), bytes, out.size() * sizeof(float));
    } else {
        const auto* s16 = reinterpret_cast<const std::int16_t*>(bytes);
        for (std::size_t i = 0; i < length / 2; ++i)
            out.push_back(s16[i] / 32768.0f);
    }
    return out;
}

/// The files of the sounds that the game registers, named as it asks for them.
std::set<std::string> registeredFiles()
{
    struct Names : stage::Audio {
        std::set<std::string> files;
        std::optional<Sound> load(const std::string& resource, bool) override
        {
            files.insert(std::filesystem::path(resource).filename());
            return 0;
        }
        Channel play(Sound, bool) override { return 0; }
        void stop(Channel) override {}
        void release() override {}
    } names;
    headless::Host host;
    const stage::Platform fakes = host.platform();
    const stage::Platform platform{fakes.files,        fakes.clock,    fakes.console,   names,
                                   fakes.http,         fakes.archives, fakes.dialogs,   fakes.videos,
                                   fakes.secondVideos, fakes.banners,  fakes.analytics, fakes.deviceModel,
                                   fakes.localHostUrl};
    shell::Documents documents(fakes.files, fakes.console);
    shell::SoundRegistry sounds(host.stage, platform, documents);
    shell::registerSounds(sounds);
    return names.files;
}

float peakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

struct Sound : DiskRig {
    Sound() { setenv("SDL_AUDIODRIVER", "dummy", true); }

    /// Decoded as the device takes it.
    std::vector<float> decoded(const std::filesystem::path& file) const
    {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk)
            throw std::runtime_error("cannot decode " + file.string());
        auto out = samples(chunk->abuf, chunk->alen, AUDIO_F32SYS);
        Mix_FreeChunk(chunk);
        return out;
    }
    std::vector<std::filesystem::path> soundFiles() const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(files.pathOf("sounds")))
            found.push_back(entry.path());
        std::ranges::sort(found);
        return found;
    }
};

TEST_F(Sound, EverySoundOfTheGameHasAFileThatDecodesNeitherSilentNorClipped)
{
    host::Mixer mixer(files);
    std::set<std::string> baked;
    for (const auto& file : soundFiles()) {
        SCOPED_TRACE(file.filename());
        EXPECT_TRUE(mixer.load("sounds" / file.filename(), false));
        EXPECT_THAT(peakOf(decoded(file)), testing::AllOf(testing::Gt(0.03f), testing::Lt(1)));
        baked.insert(file.filename());
    }
    const std::set<std::string> registered = registeredFiles();
    const auto outside = [](const std::set<std::string>& these, const std::set<std::string>& those) {
        std::vector<std::string> out;
        std::ranges::set_difference(these, those, std::back_inserter(out));
        return out;
    };
    EXPECT_THAT(outside(registered, baked), testing::IsEmpty()) << "registered, but with no file";
    EXPECT_THAT(outside(baked, registered), testing::IsEmpty()) << "baked, but never registered";
}

TEST_F(Sound, StoppingAnEndedSoundSparesTheOneThatTookItsPlace)
{
    host::Mixer mixer(files);
    EXPECT_FALSE(mixer.load("sounds/missing.mp3", false));
    for (const bool stream : {false, true}) {
        const int sound = mixer.load("sounds/level_win.mp3", stream).value();
        const int first = mixer.play(sound, true);
        mixer.stop(first);
        EXPECT_EQ(mixer.playing(first), stream) << "a stream fades out";
        const int second = mixer.play(sound, true);
        mixer.stop(first);
        EXPECT_TRUE(mixer.playing(second));
        mixer.stop(second);
    }
}

TEST_F(Sound, WithoutADeviceTheGameRunsSilent)
{
    setenv("SDL_AUDIODRIVER", "none", true);
    host::Mixer mixer(files);
    for (const bool stream : {false, true}) {
        const int channel = mixer.play(mixer.load("sounds/level_win.mp3", stream).value(), true);
        EXPECT_FALSE(mixer.playing(channel));
        mixer.stop(channel);
    }
    mixer.release();
    EXPECT_FALSE(mixer.load("sounds/missing.mp3", false));
}

TEST_F(Sound, ABrokenFilePlaysNothing)
{
    host::Mixer mixer(files);
    for (const bool stream : {false, true}) {
        const int channel = mixer.play(mixer.load("data/prms.tsv", stream).value(), true);
        EXPECT_FALSE(mixer.playing(channel));
    }
    EXPECT_EQ(mixer.decodedBytes(), 0u);
}

/// Any one sound over any music, even with their peaks together, leaves the limiter alone: nothing pumps.
TEST_F(Sound, OneSoundOverTheMusicOnlyTakesTheMasterGain)
{
    host::Mixer mixer(files);
    std::map<std::string, std::vector<float>> sounds;
    for (const auto& file : soundFiles())
        sounds[file.stem()] = decoded(file);
    for (const char* name : {"game_music", "map_music", "level_win"}) {
        const auto& music = sounds.at(name);
        const auto musicPeak = std::ranges::max_element(music, {}, [](float s) { return std::abs(s); });
        for (const auto& [id, sound] : sounds) {
            SCOPED_TRACE(std::string(name) + " with " + id);
            const auto soundPeak = std::ranges::max_element(sound, {}, [](float s) { return std::abs(s); });
            // On the same side of the same frame, with the same sign.
            const std::ptrdiff_t shift = (musicPeak - music.begin()) - (soundPeak - sound.begin());
            const float sign = std::signbit(*musicPeak) == std::signbit(*soundPeak) ? 1 : -1;
            std::vector<float> mix;
            for (std::ptrdiff_t i = 0; i < std::ssize(sound); ++i)
                mix.push_back(sign * sound[i] +
                              (i + shift >= 0 && i + shift < std::ssize(music) ? music[i + shift] : 0));
            const float mixPeak = peakOf(mix);
            MasterStage master;
            master.process(mix.data(), static_cast<int>(mix.size() / 2));
            EXPECT_EQ(master.limitedFrames(), 0);
            EXPECT_FLOAT_EQ(peakOf(mix), mixPeak * MasterStage::gain);
        }
    }
}

TEST_F(Sound, AnyPileOfSoundsStaysBelowFullScaleAndTheMusicComesBack)
{
    host::Mixer mixer(files);
    const auto music = decoded(files.pathOf("sounds/game_music.mp3"));
    auto mix = music;
    std::size_t end = 0;
    const std::set<std::string> streams{"game_music", "map_music", "brindel", "level_win"};
    for (const auto& file : soundFiles())
        if (!streams.contains(file.stem())) {
            const auto sound = decoded(file);
            for (std::size_t i = 0; i < sound.size(); ++i)
                mix[i] += sound[i];
            end = std::max(end, sound.size());
        }
    ASSERT_GT(peakOf(mix), 3);
    MasterStage master;
    master.process(mix.data(), static_cast<int>(mix.size() / 2));
    EXPECT_LE(peakOf(mix), MasterStage::ceiling);
    EXPECT_GT(master.limitedFrames(), 0);
    // A second and a half after the longest sound, the music is only under the master gain again.
    for (std::size_t i = end + 3 * 44100; i < end + 5 * 44100; ++i)
        ASSERT_FLOAT_EQ(mix[i], music[i] * MasterStage::gain) << "at frame " << i / 2;
}

/// What the sound device plays, written to a file by SDL's disk driver many times faster than it would sound.
struct Recording : DiskRig {
    const std::filesystem::path file = folder.path / "played.raw";

    Recording()
    {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
    }

    static Uint16 deviceFormat()
    {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        return format;
    }
    static int bytesPerFrame() { return SDL_AUDIO_BITSIZE(deviceFormat()) / 8 * 2; }

    /// Seconds of sound made so far.
    double recorded() const
    {
        return std::filesystem::exists(file) ? std::filesystem::file_size(file) / double(bytesPerFrame()) / 44100 : 0;
    }

    void recordFor(double seconds)
    {
        using namespace std::chrono;
        const double until = recorded() + seconds;
        for (const auto end = steady_clock::now() + 30s; recorded() < until; std::this_thread::sleep_for(1ms))
            if (steady_clock::now() > end)
                throw std::runtime_error("the sound device made no sound");
    }

    /// What the device played, in the format that it had.
    std::vector<float> played(Uint16 format) const
    {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return samples(reinterpret_cast<const Uint8*>(bytes.data()), bytes.size(), format);
    }

    /// The steps from one sample to the next on either side, between two moments in seconds.
    struct Steps {
        /// The largest.
        float largest = 0;
        /// The most that an audible one stands out from the steps within a millisecond around it, as a multiple of
        /// their median: a tick stands alone, while even a bright music moves in steps like its neighbours.
        float alone = 0;
    };
    static Steps stepsOf(const std::vector<float>& stereo, double from, double to)
    {
        constexpr std::ptrdiff_t around = 44;
        // About -50 dB: out of silence, a step that size is a tick.
        constexpr float audible = 0.003f;
        const auto step = [&](std::ptrdiff_t i) { return std::abs(stereo[i] - stereo[i - 2]); };
        const auto first = std::max<std::ptrdiff_t>(2 * around + 2, static_cast<std::ptrdiff_t>(from * 44100) * 2);
        const auto last = std::min(std::ssize(stereo) - 2 * around, static_cast<std::ptrdiff_t>(to * 44100) * 2);
        Steps steps;
        std::vector<float> near;
        for (std::ptrdiff_t i = first; i < last; ++i) {
            steps.largest = std::max(steps.largest, step(i));
            if (step(i) < audible)
                continue;
            near.clear();
            for (std::ptrdiff_t k = -around; k <= around; ++k)
                if (k != 0)
                    near.push_back(step(i + 2 * k));
            std::ranges::nth_element(near, near.begin() + std::ssize(near) / 2);
            steps.alone = std::max(steps.alone, step(i) / std::max(near[near.size() / 2], 1e-4f));
        }
        return steps;
    }
};

TEST_F(Recording, TheWorstMomentStaysBelowFullScaleAndTheMusicStartsAndChangesWithoutAStep)
{
    std::vector<double> joints;
    Uint16 format = 0;
    {
        host::Mixer mixer(files);
        const auto sound = [&](const std::string& id, bool stream) {
            return mixer.load("sounds/" + id + ".mp3", stream).value();
        };
        const int game = sound("game_music", true), map = sound("map_music", true), win = sound("level_win", true);
        std::vector<int> chain;
        for (const char* id : {"fire_match", "wood_break", "stone_hit1", "stone_hit2", "ice_break"})
            chain.push_back(sound(id, false));
        // Heard once already, as in a level, so that no burst waits for its decoding; then silence, as at the title.
        for (const int burst : chain)
            mixer.play(burst, false);
        recordFor(3);
        const auto start = [&](int music) {
            joints.push_back(recorded());
            const int channel = mixer.play(music, true);
            recordFor(1.4);
            return channel;
        };
        start(game);
        for (const int burst : chain)
            mixer.play(burst, false);
        recordFor(2);
        // Where the music changes depends on the moment, so it changes often: out of a level and back, and a win.
        int playing = 0;
        for (const int next : {map, game, map, game, win})
            playing = start(next);
        // Music switched off, and on again once the last has died away.
        mixer.stop(playing);
        recordFor(1.4);
        start(map);
        format = deviceFormat();
    }
    const auto played = this->played(format);
    ASSERT_GT(played.size(), 10u * 44100 * 2);

    const auto fullScale =
        std::ranges::count_if(played, [](float sample) { return std::abs(sample) >= 32767 / 32768.0f; });
    EXPECT_EQ(fullScale, 0) << "peak " << 20 * std::log10(peakOf(played)) << " dBFS";
    // The change comes at the first mixing after the call, a little after the length written so far. Before it the
    // old music plays alone, or nothing does, and well after it the new one; across the change, their steps at worst
    // add as an equal-power fade adds them, and none stands out more than the music's own do. A step less than ten
    // times the steps around it is no tick.
    constexpr float unheard = 10;
    for (const double joint : joints) {
        SCOPED_TRACE(testing::Message() << "at " << joint << " s");
        const Steps before = stepsOf(played, joint - 1, joint - 0.03),
                    after = stepsOf(played, joint + 0.35, joint + 1.35);
        const Steps across = stepsOf(played, joint - 0.03, joint + 0.35);
        EXPECT_LE(across.largest, std::hypot(before.largest, after.largest));
        EXPECT_LE(across.alone, std::max({before.alone, after.alone, unheard}));
    }
}

TEST_F(Recording, AJingleOutlastsTheMusicThatFadesAcross)
{
    host::Mixer mixer(files);
    const auto sound = [&](const std::string& id) { return mixer.load("sounds/" + id + ".mp3", true).value(); };
    const int jingle = mixer.play(sound("brindel"), false);
    const int title = mixer.play(sound("map_music"), true);
    recordFor(0.1);
    const int level = mixer.play(sound("game_music"), true);
    recordFor(0.4);
    EXPECT_THAT((std::vector{mixer.playing(jingle), mixer.playing(title), mixer.playing(level)}),
                testing::ElementsAre(true, false, true));
    recordFor(3);
    EXPECT_FALSE(mixer.playing(jingle));
    mixer.stop(level);
    recordFor(0.4);
    EXPECT_FALSE(mixer.playing(level));
}

TEST_F(Recording, DecodedSoundsAreGivenBackOnceTheyEndOrPastTheBudget)
{
    host::Mixer mixer(files);
    std::map<std::string, int> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(files.pathOf("sounds")))
        if (!entry.path().stem().string().ends_with("music"))
            sounds[entry.path().stem()] = mixer.load("sounds" / entry.path().filename(), false).value();
    EXPECT_EQ(mixer.decodedBytes(), 0u);
    const int looping = mixer.play(sounds.at("magnet_works"), true);
    const std::size_t stillPlaying = mixer.decodedBytes();
    for (const char* id : {"fire_match", "wood_break", "angry_black_dragon"})
        mixer.play(sounds.at(id), false);
    EXPECT_GT(mixer.decodedBytes(), 2 * stillPlaying);
    recordFor(2);
    mixer.release();
    EXPECT_EQ(mixer.decodedBytes(), stillPlaying);
    EXPECT_TRUE(mixer.playing(looping));
    mixer.stop(looping);
    mixer.release();
    EXPECT_EQ(mixer.decodedBytes(), 0u);

    // Past the budget, the sounds played longest ago go first.
    for (const auto& [id, sound] : sounds)
        mixer.stop(mixer.play(sound, false));
    EXPECT_THAT(mixer.decodedBytes(), testing::AllOf(testing::Le(host::Mixer::decodedBudget),
                                                     testing::Gt(host::Mixer::decodedBudget - 2'000'000)));
    const std::size_t kept = mixer.decodedBytes();
    mixer.stop(mixer.play(sounds.rbegin()->second, false));
    EXPECT_EQ(mixer.decodedBytes(), kept);
}

} // namespace
