/// Whatever a file holds, the game goes on, or ends with an error that names a file that came with it.

#include "level/level_scene.h"
#include "map/map_scene.h"
#include "stage/draw_list.h"
#include "support/game_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

/// Nothing stands for a file that is gone.
std::map<std::string, std::optional<std::string>> damagedForms(const std::string& whole)
{
    // The seed is the file's size, so a file of the same length is damaged in the same way on each
    // run and a failure can be repeated. `whole` must not be empty, since the loop below picks
    // positions inside it.
    Random random(whole.size());
    std::string noise(2000, '\0'), speckled = whole, badText = whole;
    std::ranges::generate(noise, [&] { return random.between(0, 255); });
    for (int i = 0; i < 8; ++i)
        speckled[random.between(0, std::ssize(whole) - 1)] = random.pick(std::string_view("0189-_;\t\n"));
    // In JSON the bad bytes land inside the first string, leaving the structure around them whole.
    // Text without a quote gets them at its very start.
    const auto quote = whole.find('"');
    badText.insert(quote == whole.npos ? 0 : quote + 1, "\xff\xfe\\ud800");
    // The last form nests arrays 100,000 deep, which would exhaust the stack of a reader that
    // recurses once for each level.
    return {{"gone", std::nullopt},
            {"empty", ""},
            {"half", whole.substr(0, whole.size() / 2)},
            {"zeros", std::string(whole.size(), '\0')},
            {"noise", noise},
            {"speckled", speckled},
            {"a bad text", badText},
            {"another type", "[null]"},
            {"bottomless", "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}};
}

/// Offline, so that the copies of the tables are read; to the title, the map, a level from a pack, and out.
void playThrough(GameRig& game)
{
    DrawList list;
    const auto watch = [&] {
        game.wait(1s);
        game.stage.draw(list);
    };
    game.http.replies["prms.tsv"] = game.http.replies["houses.tsv"] = {.error = "no connection"};
    game.launchToTitle();
    watch();
    game.shell().show_map();
    watch();
    ASSERT_TRUE(game.scene<map::MapScene>());
    // Level 13 is the one whose house files the tests below damage.
    game.shell().set_lvl(13);
    game.shell().load_house_stats(game.profile().cur_loc);
    game.shell().show_game();
    watch();
    watch();
    ASSERT_TRUE(game.scene<Scene>());
    // The exit writes the save, which the tests read back afterwards.
    game.stage.lifecycle(Lifecycle::exit);
}

// The fixture is itself a game that is played and ended before each test. The tests then start
// further games on copies of the documents it left.
struct Damage : Test, GameRig {
    /// The documents of someone who has played for a while.
    Damage()
    {
        launchToTitle();
        wait(1s);
        shell().vorlaSoundsIns.switchMusic();
        shell().set_lvl(15);
        for (int level = 1; level < 15; ++level)
            shell().login_obj_add_item_lvl(HouseId::ofLevel(level).winKey());
        // An easily recognised sum: the tests look for it to tell whether the old save survived.
        profile().gold = 4321;
        stage.lifecycle(Lifecycle::exit);
    }
};

TEST_F(Damage, ToADocumentNeverStopsPlayNorHarmsTheSave)
{
    files.write("part2.zip", archives.token("part2.zip"));
    for (const std::string name :
         {"raduva_v3", "settings", "loader_data", "prms", "housez", "part2.zip", "houses/minis/village/v15.png",
          "houses/village/13/house.png", "houses/village/13/aparts.png"})
        for (const auto& [form, content] : damagedForms(files.read(document(name)))) {
            SCOPED_TRACE(name + ", " + form);
            // A new game for each form starts from the fixture's intact documents, so no damage
            // carries over to the next case.
            GameRig game;
            game.files.documents = files.documents;
            content ? game.files.write(name, *content) : game.files.remove(name);
            // `loader_data` records the packs that were loaded, so it goes too, and the damaged
            // archive is not passed over as done.
            if (name.ends_with(".zip"))
                game.files.remove("loader_data");
            ASSERT_NO_THROW(playThrough(game));
            EXPECT_TRUE(game.scene<level::LevelScene>());
            const auto saved = decodeProfile(game.files.read(document("raduva_v3")));
            ASSERT_TRUE(saved);
            // Damage to any other document must leave the gold alone. Damage to the save itself
            // may cost it, except for "a bad text", which spoils one string and leaves the number
            // readable.
            EXPECT_TRUE((name == "raduva_v3" && form != "a bad text") || saved->gold == 4321);
        }
}

TEST_F(Damage, ToAResourceAtWorstEndsTheGameWithItsName)
{
    // Without these copies, and with no connection, the tables are read from the resources damaged
    // below.
    files.remove("prms");
    files.remove("housez");
    for (const std::string name :
         {"data/prms.tsv", "data/houses.tsv", "gfx/saving1.png", "image/animation/boom.png", "image/logo.png",
          "image/houses/minis/village/v14.png", "image/houses/village/13/xy.txt", "over.pex"})
        for (const auto& [form, content] : damagedForms(files.read(name))) {
            SCOPED_TRACE(name + ", " + form);
            GameRig game;
            game.files.documents = files.documents;
            game.files.replaced[name] = content;
            // Playing to the end and throwing a `FileError` both pass. An exception of any other
            // type is not caught here and fails the test.
            try {
                playThrough(game);
            } catch (const FileError& error) {
                EXPECT_THAT(error.what(), HasSubstr(name));
                // An error thrown while the app is still being built leaves none to save from.
                if (game.app)
                    game.app->saveAfterError();
            }
            EXPECT_EQ(decodeProfile(game.files.read(document("raduva_v3"))).value().gold, 4321);
        }
}

// The starting gold comes from this table. If the launch went on without it, a profile with wrong
// starting values would be saved and then kept by later starts, so the documents must still be
// empty after the error.
TEST(DamagedParameters, NeverShapeANewProfile)
{
    GameRig game;
    game.files.replaced["data/prms.tsv"] = "";
    EXPECT_THAT([&] { game.launch(); }, ThrowsMessage<FileError>(HasSubstr("data/prms.tsv")));
    EXPECT_THAT(game.files.documents, IsEmpty());
}

} // namespace
