/// Whatever lies on the disk in a document's place, the start takes little time and memory, and the game plays on.

#include "host/disk_files.h"
#include "level/level_scene.h"
#include "map/map_scene.h"
#include "shell/json.h"
#include "support/bounded.h"
#include "support/game_rig.h"
#include "support/scratch_folder.h"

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
         std::ofstream(path) << "{";
         resize_file(path, 3L << 30);
     }},
};

/// Offline, so that the copies of the tables are read: the title, the map, the first level, and out.
int playThrough(const fs::path& documents)
{
    headless::Host host;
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
    return game.shell.login_obj.gold == 4321 || host.console.count("Loading: fail!") ? 0 : 5;
}

TEST(HostileDocuments, NeitherHoldTheStartNorFillTheMemoryAndTheSaveIsKept)
{
    for (const std::string name : {"raduva_v3", "settings", "loader_data", "prms", "housez"})
        for (const auto& [form, make] : hostileForms) {
            SCOPED_TRACE(name + " is " + form);
            const ScratchFolder folder;
            host::DiskFiles files(resources, folder.path);
            files.write("raduva_v3", R"({"gold":4321,"start_gold":1,"elix":30,"elix_max":30})");
            files.write("settings", R"({"_sounds_on":false,"_musics_on":false})");
            files.write("loader_data", R"({"filesLoaded":{}})");
            files.write("prms", shell::jsonText(host::readFile(resources / "data/prms.tsv")));
            files.write("housez", shell::jsonText(host::readFile(resources / "data/houses.tsv")));
            files.remove(name);
            make(folder.path / name);

            const int ended = runBounded([&] { return playThrough(folder.path); }, {.time = 60s});
            EXPECT_EQ(ended, 0) << tookTooLong << " took too long, " << grewTooLarge << " grew too large, " << threw
                                << " threw";
            if (ended != 0)
                continue;
            const auto saved = shell::decodeProfile(host::readFile(folder.path / "raduva_v3"));
            ASSERT_TRUE(saved);
            if (name == "raduva_v3")
                EXPECT_TRUE(exists(symlink_status(folder.path / "raduva_v3.damaged")))
                    << "what was there is kept aside";
            else
                EXPECT_EQ(saved->gold, 4321);
        }
}

} // namespace
