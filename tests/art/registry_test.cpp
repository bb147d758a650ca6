/*
 * Drives an ArtRegistry over the rig's files and stage, and checks which sequence a key gives, how
 * long it plays and how long pictures are held. An entry in files.replaced takes the place of a
 * file the next time it is read, and an empty one makes the file missing. Effect sheets are read
 * when a registry is built, so a test that replaces them builds a second registry afterwards.
 * Dragon pictures and house parts are read on demand, so there the fixture's own registry will do.
 */
#include "art/registry.h"
#include "shell/json.h"
#include "support/shell_rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace art;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Registry : testing::Test, support::ShellRig {
    ArtRegistry game_art{shell};

    Sprite& show(const std::string& key) { return game_art.addGfx(stage.root(), {30, 40}, key); }
};

TEST_F(Registry, EffectsPlayOnceButTheRobotAndTheFinalesGoOn)
{
    // Tells whether the effect is still playing after 3 seconds, so an effect that plays once must
    // run for less than that; fire takes 900 ms.
    const auto playsOn = [&](const std::string& key) {
        const Sprite& sprite = show(key);
        EXPECT_EQ(sprite.sequence().name, key);
        EXPECT_TRUE(sprite.isPlaying()) << key;
        wait(3s);
        return sprite.isPlaying();
    };
    for (const char* key : {"boomel", "crystal", "fire", "green", "sun", "water", "freeze", "wood", "brick", "smell",
                            "explosion", "build_crash_small", "clouds_grey", "explosion1", "boom"})
        EXPECT_FALSE(playsOn(key)) << key;
    for (const char* key : {"robot", "crystal1", "crystal2", "crystal3", "fairy1", "fairy2", "fairy3", "elves_eyes1",
                            "elves_eyes2", "elves_eyes3", "elves_eyes4", "elves_eyes5"})
        EXPECT_TRUE(playsOn(key)) << key;

    const Sprite& fire = show("fire");
    EXPECT_EQ(fire.position(), Vec(30, 40));
    // The 11 crystal frames come first on the elements sheet, so fire starts at 12. Its 10 frames
    // at 90 ms each make the 900 ms below.
    EXPECT_EQ(fire.frame(), 12);
    EXPECT_EQ(fire.sequence().time, 900ms);
    EXPECT_EQ(console.count("_add_decor_obj:\telements\tfire\t12\t10"), 1);
    // One line in all, although many effects have been shown by now: showing them loads nothing
    // again.
    EXPECT_EQ(console.count("loading art: "), 1);
}

TEST_F(Registry, LinksOfASheetShareAListThatBeginsWithBoom)
{
    // Changes the time through one link and reads it through another; with a list for each key,
    // "boom" would keep its old time.
    game_art.links.at("smell").sequences->front().time = 700ms;
    EXPECT_EQ(show("boom").sequence().time, 700ms);
}

TEST_F(Registry, TheLaterSheetWinsAKey)
{
    files.replaced["image/animation/gfx_finals.json"] = files.read("image/animation/brick.json");
    const ArtRegistry doubled(shell);
    // As a sheet of its own, brick plays once. A loop count of 0 shows that the key now comes from
    // the finals, whose effects go on.
    EXPECT_EQ(doubled.links.at("brick").sequences->front().loopCount, 0);
}

TEST_F(Registry, DragonPicturesComeAndGoWhileTheirActsStay)
{
    const DragonSet& ice = game_art.sets.at(DragonKind::ice);
    EXPECT_FALSE(ice.image);
    EXPECT_TRUE(ice.sequences.empty());

    game_art.loadData(DragonKind::ice);
    const auto first = ice.image;
    game_art.loadData(DragonKind::ice);
    // A second load brings a new picture instead of keeping the one already held.
    EXPECT_NE(ice.image, first);
    EXPECT_FALSE(game_art.sets.at(DragonKind::red).image);

    game_art.releaseArt();
    EXPECT_FALSE(ice.image);
    ASSERT_EQ(ice.sequences.size(), 5u);
    // Angry has 15 frames at 70 ms each. The list stays at five acts after the release and after
    // another load, so loading doesn't append them again.
    EXPECT_EQ(ice.sequences.front().time, 1050ms);

    game_art.loadData(DragonKind::ice);
    EXPECT_TRUE(ice.image);
    EXPECT_EQ(ice.sequences.size(), 5u);
}

TEST_F(Registry, EffectSheetsAreKeptReadyOnlyWhileTheyAreAskedFor)
{
    // Keeps effect sheets only, so a dragon's picture held ready at the same time doesn't disturb
    // the exact lists expected below.
    const auto ready = [&] {
        std::vector<std::string> names;
        for (const Texture* picture : stage.pictures().keptReady())
            if (picture->name.starts_with("image/animation/"))
                names.push_back(picture->name);
        return names;
    };
    EXPECT_THAT(ready(), testing::IsEmpty());

    game_art.readyEffects();
    // The repeated call must neither list a sheet twice nor need a second release.
    game_art.readyEffects();
    EXPECT_THAT(ready(), testing::UnorderedElementsAre("image/animation/gfx_1.png", "image/animation/boom.png",
                                                       "image/animation/elements.png", "image/animation/wood_n_ice.png",
                                                       "image/animation/brick.png", "image/animation/gfx_finals.png"));
    game_art.loadData(DragonKind::red);
    game_art.releaseArt();
    EXPECT_THAT(ready(), testing::IsEmpty());
    EXPECT_TRUE(show("fire").isPlaying()) << "an effect can still be drawn";

    // The effect "boom" lies on the sheet gfx_1, not on the sheet called boom, which holds
    // "boomel". The picture stays ready as long as the returned handle is held.
    auto puff = game_art.readied("boom");
    EXPECT_THAT(ready(), testing::ElementsAre("image/animation/gfx_1.png"));
    puff.reset();
    EXPECT_THAT(ready(), testing::IsEmpty());
    EXPECT_FALSE(game_art.readied("no such effect"));
}

TEST_F(Registry, AHouseHasAFrameForEachPart)
{
    EXPECT_EQ(game_art.houseParts({Location::village, 1})->layout.frames.size(), 3u);
}

TEST_F(Registry, MissingArtIsNamed)
{
    const auto naming = [](const char* text) { return ThrowsMessage<FileError>(HasSubstr(text)); };
    files.replaced["image/dragons/dragon_red.png"] = std::nullopt;
    EXPECT_THAT([&] { game_art.loadData(DragonKind::red); }, naming("dragon_red.png"));
    EXPECT_THAT([&] { game_art.houseParts({Location::village, 13}); }, naming("houses/village/13/aparts.png"));
}

TEST_F(Registry, AnEffectThatNoSheetHoldsShowsNothingAndIsNamed)
{
    // Sheets whose frames are named by separators alone hold no effect at all.
    shell::Json brick = shell::parseJson(files.read("image/animation/brick.json"));
    // The reference is bound to the stored index after it has been emptied, so the names added
    // below go into the description itself.
    shell::Json& names = brick.at("frameIndex") = shell::Json::object();
    // Gives the frames the names "/", "//", "///" and so on. They must differ and cover every
    // frame, because a sheet with an unnamed frame doesn't load.
    for (std::size_t frame = 1; frame <= brick.at("sheet").at("frames").size(); ++frame)
        names[std::string(frame, '/')] = frame;
    for (const char* sheet : {"gfx_1", "boom", "elements", "wood_n_ice", "brick", "gfx_finals"})
        files.replaced[fmt::format("image/animation/{}.json", sheet)] = shell::jsonText(brick);
    const ArtRegistry keyless(shell);
    ASSERT_TRUE(keyless.links.empty());

    // The constness is added so that both pointers have one type, as the braced list requires.
    for (const ArtRegistry* registry : {&std::as_const(game_art), &keyless}) {
        // A caller still gets a sprite in its place, hidden and at rest, and needs no check for a
        // missing one.
        const Sprite& none = registry->addGfx(stage.root(), {30, 40}, "confetti");
        EXPECT_FALSE(none.visible);
        EXPECT_FALSE(none.isPlaying());
        EXPECT_EQ(none.position(), Vec(30, 40));
    }
    // One message from each of the two registries.
    EXPECT_EQ(console.count("addGfx: no sheet holds the effect \"confetti\""), 2);
}

} // namespace
