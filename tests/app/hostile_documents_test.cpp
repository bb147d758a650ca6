/// Whatever lies on the disk in a document's place, the start takes little time and memory, and the game plays on.

#include "host/disk_files.h"
#include "level/level_scene.h"
#include "map/map_scene.h"
#include "shell/documents.h"
#include "shell/json.h"
#include "support/bounded.h"
#include "support/game_rig.h"
#include "support/scratch_folder.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;
namespace fs = std::filesystem;

const fs::path resources = headless::buildFolder() / "resources";

/// What can stand where a document should be, none of which a read may wait for or take whole.
const std::map<std::string, std::function<void(const fs::path&)>> hostileForms{
    {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
    {"a link to /dev/zero", [](const fs::path& path) { create_symlink("/dev/zero", path); }},
    {"a link to /dev/urandom", [](const fs::path& path) { create_symlink("/dev/urandom", path); }},
    {"a folder", [](const fs::path& path) { create_directory(path); }},
    {"a file of 3 GB",
     [](const fs::path& path) {
         // One brace makes the file begin like a JSON object. The resize then extends it to
         // 3,221,225,472 bytes, and the added part reads as zeros.
         std::ofstream(path) << "{";
         resize_file(path, 3L << 30);
     }},
};

/// Offline, so that the copies of the tables are read: the title, the map, the first level, and out.
int playThrough(const fs::path& documents)
{
    // This runs in a child process, where a failed expectation would not reach the test, so each
    // failure has its own number: 3 for no map, 4 for no level and 5 for lost gold.
    headless::Host host;
    // The host and the files are declared before the game because it uses both, and so they
    // outlive it.
    host::DiskFiles files(resources, documents);
    host.http.replies["prms.tsv"] = host.http.replies["houses.tsv"] = {.error = "no connection"};
    app::App game(host.stage, host.platform(files));
    host.stage.lifecycle(Lifecycle::start);
    host.tap(host.stage.centre());
    host.wait(1s);
    game.shell.show_map();
    host.wait(1s);
    if (!game.shell.director.current<map::MapScene>())
        return 3;
    game.shell.set_lvl(1);
    game.shell.load_house_stats(game.shell.login_obj.cur_loc);
    game.shell.show_game();
    host.wait(2s);
    if (!game.shell.director.current<level::LevelScene>())
        return 4;
    host.stage.lifecycle(Lifecycle::exit);
    // The condition groups as (gold kept or failure reported) ? 0 : 5. The gold may differ only if
    // the console says that loading failed, as when the save itself was replaced.
    return game.shell.login_obj.gold == 4321 || host.console.count("Loading: fail!") ? 0 : 5;
}

TEST(HostileDocuments, NeitherHoldTheStartNorFillTheMemoryAndTheSaveIsKept)
{
    // Five documents in five forms make 25 runs, each with one hostile document among four sound
    // ones.
    for (const std::string name : {"raduva_v3", "settings", "loader_data", "prms", "housez"})
        for (const auto& [form, make] : hostileForms) {
            SCOPED_TRACE(name + " is " + form);
            const ScratchFolder folder;
            host::DiskFiles files(resources, folder.path);
            files.write("raduva_v3", R"({"gold":4321,"start_gold":1,"elix":30,"elix_max":30})");
            files.write("settings", R"({"_sounds_on":false,"_musics_on":false})");
            files.write("loader_data", R"({"filesLoaded":{}})");
            // The copy of a table is the whole table as one JSON string, not a JSON structure of
            // its rows.
            files.write("prms", shell::jsonText(host::readFile(resources / "data/prms.tsv")));
            files.write("housez", shell::jsonText(host::readFile(resources / "data/houses.tsv")));
            // The sound document has to go first, as a pipe, a link or a folder cannot be created
            // over an existing file.
            files.remove(name);
            make(folder.path / name);

            const int ended = runBounded([&] { return playThrough(folder.path); }, {.time = 60s});
            // The message prints the three special results beside the value, so that a number in
            // the report can be matched to its cause.
            EXPECT_EQ(ended, 0) << tookTooLong << " took too long, " << grewTooLarge << " grew too large, " << threw
                                << " threw";
            // After a failed run the save's place may still hold the hostile form, so it is not
            // read in this process.
            if (ended != 0)
                continue;
            const auto saved = shell::decodeProfile(host::readFile(folder.path / "raduva_v3"));
            ASSERT_TRUE(saved);
            // When the save was the hostile document its gold cannot be expected back, but the
            // entry must have been moved aside. `symlink_status` looks at the entry itself, so a
            // link counts whatever it points to.
            if (name == "raduva_v3")
                EXPECT_TRUE(exists(symlink_status(folder.path / "raduva_v3.damaged")))
                    << "what was there is kept aside";
            else
                EXPECT_EQ(saved->gold, 4321);
        }
}

/// A start with no connection, a second of play and the end, in a child held to the bounds: what `runBounded` gives.
int startAndEnd(host::DiskFiles& files, Bounds bounds)
{
    return runBounded(
        [&] {
            // Host and app are built inside the lambda, so what they allocate counts towards the
            // child's bounds.
            headless::Host host;
            host.http.replies["prms.tsv"] = host.http.replies["houses.tsv"] = {.error = "no connection"};
            app::App game(host.stage, host.platform(files));
            host.stage.lifecycle(Lifecycle::start);
            host.wait(1s);
            host.stage.lifecycle(Lifecycle::exit);
            return 0;
        },
        bounds);
}

/// What a start leaves of a save with one bad piece: the gold, the wins and whether the save was set aside.
struct Kept {
    // Negative values mark runs that left nothing to compare: -1 for a save that does not decode,
    // -2 for a start that took too long and -3 for any other bad ending.
    std::int64_t gold = 0;
    std::size_t wins = 0;
    bool setAside = false;
    bool operator==(const Kept&) const = default;
};

// The test framework prints both sides of a failed comparison through this operator.
std::ostream& operator<<(std::ostream& out, const Kept& kept)
{
    return out << "gold " << kept.gold << ", " << kept.wins << " wins" << (kept.setAside ? ", set aside" : "");
}

Kept startOn(const std::string& save)
{
    const ScratchFolder folder;
    host::DiskFiles files(resources, folder.path);
    files.write("raduva_v3", save);
    const int ended = startAndEnd(files, {.time = 30s});
    if (ended != 0)
        return {.gold = ended == tookTooLong ? -2 : -3};
    const auto saved = shell::decodeProfile(host::readFile(folder.path / "raduva_v3"));
    if (!saved)
        return {.gold = -1};
    // A win is an item whose key ends in `_win`, so the save built below holds two.
    return {saved->gold,
            static_cast<std::size_t>(
                std::ranges::count_if(saved->items, [](const auto& item) { return item.first.ends_with("_win"); })),
            exists(folder.path / "raduva_v3.damaged")};
}

TEST(HostileDocuments, OneBadPieceOfASaveCostsOnlyItselfAndNoShapeHoldsTheStart)
{
    // `gold` goes in as raw text, which allows numbers that no variable could hold. `piece` must
    // bring its own trailing comma, or the members after it would not parse.
    const auto save = [](std::string_view gold, std::string_view piece) {
        return fmt::format(R"({{"gold":{},"start_gold":1,{}"items":{{"level_v1_win":1,"level_v2_win":1}}}})", gold,
                           piece);
    };
    const std::string digits(10'000, '7');
    // This comes to 900,000 characters and ends in a comma, so the case that uses it adds a last
    // `{}` before closing the array.
    std::string empties;
    for (int i = 0; i < 300'000; ++i)
        empties += "{},";
    // Gold outside the range is drawn to its nearest end: 1e309, beyond the largest double,
    // becomes 1,000,000,000, and -1e400 becomes 0. The wins stay in both cases.
    const Kept kept{4321, 2}, highest{1'000'000'000, 2}, none{0, 2};
    // A bad value costs only itself, but broken structure costs the whole save. Cut at 30
    // characters, the text stops just inside the key "items"; the game then starts anew with 300
    // gold and no wins, and the old save is set aside.
    const std::tuple<std::string, std::string, Kept> cases[] = {
        {"nesting four hundred thousand deep where nothing reads it",
         save("4321", "\"pets\":" + std::string(400'000, '[') + std::string(400'000, ']') + ","), kept},
        {"a number too large where nothing reads it", save("4321", R"("pets":1e309,)"), kept},
        {"a number too small where nothing reads it", save("4321", R"("pets":[-1e400],)"), kept},
        {"ten thousand digits where nothing reads it", save("4321", R"("pets":)" + digits + ","), kept},
        {"an exponent of twenty digits", save("4321", R"("pets":{"a":2e99999999999999999999},)"), kept},
        {"a number too large as the tank", save("4321", R"("elix":1e309,"elix_max":-1e309,)"), kept},
        {"a number too large as the gold", save("1e309", ""), highest},
        {"ten thousand digits as the gold", save(digits, ""), highest},
        {"a number too small as the gold", save("-1e400", ""), none},
        {"an escape of a byte that is not UTF-8", save("4321", "\"note\":\"a\\\xff\","), kept},
        {"an escape of a line feed", save("4321", "\"note\":\"a\\\nb\","), kept},
        {"an escape of a tab", save("4321", "\"note\":\"a\\\tb\","), kept},
        {"an escape of an accent", save("4321", "\"note\":\"\\\xc3\xa9\","), kept},
        {"an escape that is not one", save("4321", R"("note":"\x41",)"), kept},
        {"a short escape of a code", save("4321", R"("note":"\u12",)"), kept},
        {"an escape of a code with a letter that is no digit", save("4321", R"("note":"\u12G4",)"), kept},
        {"a raw control byte between members", save("4321", "\x01\"note\":1,\x7f"), kept},
        {"a byte that is not UTF-8 between members", save("4321", "\"note\":1\xff,"), kept},
        {"a string of bad escapes where the game reads",
         R"({"gold":4321,"start_gold":1,"cur_loc":{"loc":"\q\u1","lvl":"\)"
         "\x01"
         R"("},"items":{"level_v1_win":1,"level_v2_win":1}})",
         kept},
        {"three hundred thousand empty records", save("4321", R"("pets":[)" + empties + "{}],"), kept},
        {"a save cut short", save("4321", "").substr(0, 30), {300, 0, true}},
        {"a save that does not close what it opens", save("4321", R"("pets":[},)"), {300, 0, true}},
    };
    // Each case has its own folder and child process inside `startOn`, so one failure neither
    // stops nor affects the rest.
    for (const auto& [what, text, expected] : cases)
        EXPECT_EQ(startOn(text), expected) << what;
}

TEST(HostileDocuments, ATablesCopyThatHoldsNoTextIsNotBuiltInMemory)
{
    std::string records = "[";
    // Each turn adds three characters and the tail three more. With a ceiling of 100, the loop
    // would stop at 97 and the finished text would measure 100.
    while (records.size() < shell::tableCopyCeiling - 3)
        records += "{},";
    records += "{}]";
    for (const std::string name : {"prms", "housez"}) {
        SCOPED_TRACE(name);
        const ScratchFolder folder;
        host::DiskFiles files(resources, folder.path);
        files.write(name, records);
        // The bound is 67,108,864 bytes. A parsed record takes far more memory than its three
        // characters of text, so building the whole array would show up as growth.
        const int ended = startAndEnd(files, {.time = 30s, .bytes = 64L << 20});
        EXPECT_EQ(ended, 0) << tookTooLong << " took too long, " << grewTooLarge << " grew too large";
    }
}

} // namespace
