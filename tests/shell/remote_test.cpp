/// The refresh and the pack loader against a real web server.

#include "house_table.h"
#include "real_shell.h"
#include "shell/art_loader.h"
#include "stage/console_text.h"
#include "support/hostile_server.h"
#include "support/zip_of.h"

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

using namespace shell;
using namespace testing;
using support::zipOf;

struct Answer {
    std::string body;
    int status = 200;
    /// The connection breaks when half of the announced body is sent.
    bool cutShort = false;
};

// The server answers on threads of its own, so the answers and the requests are shared under
// mutex_. The test's thread waits with deliverUntil, which lets finished background work reach the
// shell. A test serves its answers, launches a game and then calls refresh or load.
class Remote : public DiskRig {
protected:
    std::optional<RealShell> game;
    httplib::Server server;

    void SetUp() override
    {
        // Clients here hang up in the middle of replies. Writing to a closed connection would
        // otherwise raise a signal that ends the test program.
        std::signal(SIGPIPE, SIG_IGN);
        server.Get("/files/(.*)", [this](const auto& request, auto& reply) { answer(request.matches[1], reply); });
        support::serveHostile(server, closing_);
        // The port is chosen when the server binds, so the addresses can be made only after that
        // and before any launch.
        host_ = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        site_ = host_ + "/files/";
        serving_ = std::jthread([this] { server.listen_after_bind(); });
        // Without this wait a short test could stop the server before it had begun to listen.
        deliverUntil([this] { return server.is_running(); });
    }
    void TearDown() override
    {
        // The flag goes up first so that the hostile replies can end; a handler still sending
        // would hold up the end of the server's thread, which is joined when serving_ is
        // destroyed.
        closing_ = true;
        server.stop();
    }

    void serve(const std::string& name, Answer answer)
    {
        const std::lock_guard lock(mutex_);
        answers_[name] = std::move(answer);
    }
    std::vector<std::string> takeRequests()
    {
        const std::lock_guard lock(mutex_);
        // Empties the list too, so each call gives the requests made since the last one.
        return std::exchange(requests_, {});
    }

    // Replaces the running game, if there is one, with a new one on the same folder. That is how
    // the tests restart the game with what an earlier launch left on disk.
    void launch() { game.emplace(files, background, Settings{.data_url = site_, .content_url = site_}); }
    /// Tables from a host whose replies never end, packs from one that sends a byte at a time.
    void launchAgainstHostileHosts(stage::TransferLimits limits)
    {
        Settings settings{.data_url = host_ + "/endless/", .content_url = host_ + "/trickle/"};
        settings.tableTransfer = settings.packTransfer = limits;
        game.emplace(files, background, settings);
    }
    /// Gives a global parameter and one of the last house, as they stand afterwards.
    std::pair<double, double> refresh()
    {
        // Counted before the start, because the console keeps the lines of earlier refreshes. A
        // start asks for two tables, and each ends in one of the lines that repliesHandled counts,
        // so two more mean that both are settled.
        const int earlier = repliesHandled();
        game->shell.onSystem(Lifecycle::start);
        deliverUntil([&] { return repliesHandled() == earlier + 2; });
        // The parameters of a house reach get_prm only when that house is loaded, so this has to
        // follow the replies.
        game->shell.load_house_stats(HouseId::ofLevel(levelCount));
        return {game->shell.get_prm("start_gold"), game->shell.get_prm("max_moves")};
    }
    /// Gives the last event.
    LoaderEvent load(std::vector<std::string> packs)
    {
        LoaderEvent last;
        // The loader object is gone at the end of this statement, while its work goes on and
        // reports later. The callback writes to a local variable, so the function has to wait here
        // for the closing event.
        ArtLoader(game->shell, std::move(packs), [&](const LoaderEvent& event) { last = event; });
        deliverUntil([&] { return last.completed || last.noConnection; });
        return last;
    }
    // Asks the documents again instead of looking at the loader data that the running game holds.
    std::set<std::string> recorded() { return game->shell.documents.initLoaderData().filesLoaded; }

private:
    int repliesHandled()
    {
        const auto& console = game->fakes.console;
        return console.count("--loading offline") + console.count("Saving(prms)") + console.count("Saving(housez)");
    }
    void answer(const std::string& name, httplib::Response& reply)
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(name);
        // Copied, because the body is sent after the lock is released and a test may have put
        // another answer under this name by then. A name that was not served gets a 404.
        const Answer answer = answers_.contains(name) ? answers_[name] : Answer{"Not found", 404};
        reply.status = answer.status;
        // The whole size is announced in either case. For a cut answer half of the bytes go out
        // and the false result drops the connection, so the client can tell that the rest is
        // lacking.
        reply.set_content_provider(answer.body.size(), "text/plain", [answer](auto, auto, httplib::DataSink& sink) {
            return sink.write(answer.body.data(), answer.body.size() / (answer.cutShort ? 2 : 1)) && !answer.cutShort;
        });
    }

    std::string host_, site_;
    std::atomic<bool> closing_ = false;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    // Declared last so that it is destroyed first: the thread is joined while the mutex and the
    // maps that its handlers use still exist.
    std::jthread serving_;
};

/// A console line that a terminal shows as it stands: UTF-8 without control bytes but the tab, and not overlong.
MATCHER(ShowsAsItStands, "")
{
    *result_listener << "which is " << stage::printable(arg, 500);
    const auto control = [](unsigned char byte) { return (byte < ' ' && byte != '\t') || byte == 0x7f; };
    try {
        // Writing a string as JSON throws when it is not valid UTF-8, which serves here as the
        // check.
        nlohmann::json(arg).dump();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
    return arg.size() < 500 && std::ranges::none_of(arg, control);
}

std::string prms(int startGold)
{
    // The last letter of dragon_damage_х is Cyrillic; with a Latin x it would be another name.
    return "name\tvalue\nstart_gold\t" + std::to_string(startGold) + "\ndragon_damage_х\t2\npoints_for_element\t20\n";
}

TEST_F(Remote, AfterOneGoodRefreshTheOfflineCopiesServeWhateverGoesWrong)
{
    serve("prms.tsv", {prms(777)});
    serve("houses.tsv", {houseTable({{"max_moves", "88"}})});
    launch();
    EXPECT_THAT(refresh(), Pair(777, 88));

    // The lengths are given because these strings hold zero bytes, at which they would otherwise
    // end.
    const std::string garbage("\x89PNG\0\xff\n\x01\t\xfe\n", 11), portal = "<html>\n<p>Please sign in</p>\n</html>";
    const std::string compressed("\x1f\x8b\x08\0\0\0\0\0\0\x03\n\xed\x1b[2J\xc3\t\x9d\a\n", 20);
    // The tables sent with a bad status are valid and would set start_gold to 1, so accepting one
    // would show. The last pair comes whole with status 200 but has a value that is no number, and
    // a table that stops halfway.
    const std::pair<Answer, Answer> failures[] = {
        {{prms(1), 404}, {houseTable(), 404}},
        {{prms(1), 503}, {houseTable(), 503}},
        {{prms(1), 200, true}, {houseTable(), 200, true}},
        {{garbage}, {garbage}},
        {{compressed}, {compressed}},
        {{portal}, {portal}},
        {{prms(1) + "cost\ttwo\n"}, {houseTable().substr(0, houseTable().size() / 2)}},
    };
    for (const auto& [global, houses] : failures) {
        serve("prms.tsv", global);
        serve("houses.tsv", houses);
        launch();
        EXPECT_THAT(refresh(), Pair(777, 88)) << global.status << " " << global.body;
        EXPECT_THAT(game->fakes.console.lines, Each(ShowsAsItStands()));
    }
    server.stop();
    // The address is still the old one, but nothing listens there any more, so both requests fail
    // to connect.
    launch();
    EXPECT_THAT(refresh(), Pair(777, 88));

    // A text in a copy that cannot be read costs only itself: here the names of the columns of names.
    for (const char* copy : {"prms", "housez"})
        files.write(copy, "\"\\ud800\xff\xfe" + files.read(document(copy)).substr(1));
    launch();
    EXPECT_THAT(refresh(), Pair(777, 88));
}

TEST_F(Remote, WithADamagedCopyOrNoneTheShippedTablesStay)
{
    launch();
    // Nothing is served, so both requests get a 404 and these are the values of the shipped
    // tables. The folder check after it shows that a failed refresh leaves no copy behind.
    const auto shipped = refresh();
    EXPECT_THAT(shipped, Pair(Gt(0), Gt(0)));
    EXPECT_THAT(folder.files(), ElementsAre("loader_data"));

    // Each copy has a readable value of 1 that would show if it were used. One bad row in the
    // first, and the missing houses in the second, are enough to drop the whole copy.
    files.write("prms", R"("name\tvalue\nstart_gold\t1\ncost\ttwo\n")");
    files.write("housez", R"("id\te20\nmax_moves\t1\n")");
    launch();
    EXPECT_EQ(refresh(), shipped);
}

/// Every parameter of the shipped table, at one value.
std::string everyParameterAt(const std::string& value)
{
    std::string table = "name\tvalue\n";
    for (const std::string& line :
         string_split(host::readFile(headless::buildFolder() / "resources/data/prms.tsv"), '\n'))
        if (const auto tab = line.find('\t'); tab != line.npos && !line.starts_with("name\t"))
            table += line.substr(0, tab) + '\t' + value + '\n';
    return table;
}

/// Rows that the game does not know, up to what a copy of the table may hold.
std::string flood(std::string table, const std::string& cells)
{
    // Tabs and line ends take two bytes each in the JSON copy, so stopping at half the ceiling
    // leaves room for that. The size of the copy is then not what gets the table refused.
    for (int row = 0; table.size() + cells.size() < tableCopyCeiling / 2; ++row)
        table += fmt::format("unknown{}{}\n", row, cells);
    return table;
}

TEST_F(Remote, ATableWithAValueOutOfRangeIsRefusedWholeAndLeavesTheCopiesAndTheProfile)
{
    serve("prms.tsv", {prms(777)});
    serve("houses.tsv", {houseTable({{"max_moves", "88"}})});
    launch();
    refresh();
    // The copies are compared as bytes later on, because many of the tables below have 777 too and
    // the values alone would not tell that one was accepted.
    const std::string copies = files.read(document("prms")) + files.read(document("housez"));

    std::string wide = houseTable();
    // Lengthens the header by 100,000 empty columns.
    wide.insert(wide.find('\n'), std::string(100'000, '\t'));
    std::string longRow = houseTable();
    std::string cells;
    for (int cell = 0; cell < 200; ++cell)
        cells += "\t1";
    // The 1 steps over the line break, so the new row goes in whole just before max_moves. Its 200
    // cells are more than there are houses.
    longRow.insert(longRow.find("\nmax_moves") + 1, "position" + cells + "\n");
    const std::string retitles = "\x1b]2;owned\a\x1b[2J", longName(100'000, 'n');
    std::string twice = houseTable({{"max_moves", "88"}}) + "max_moves";
    for (int house = 0; house < levelCount; ++house)
        twice += "\t30";
    // Each pair has one fault in each table: a value out of range, a row or header too wide, an
    // overlong name or one with terminal commands, a name given twice, or too many rows. Where
    // cells is cut to 2 * levelCount bytes it has exactly one cell for each house, as a cell is a
    // tab and a digit, so the width is not the fault.
    const std::pair<std::string, std::string> hostile[] = {
        {everyParameterAt("1e308"), houseTable({{"max_moves", "1e308"}})},
        {everyParameterAt("0"), houseTable({{"max_moves", "0"}})},
        {everyParameterAt("-5"), houseTable({{"ice_dragon_prob", "-5"}})},
        {prms(777) + "elixir_cost_to_play\t31\n", wide},
        {prms(777) + "dragon_lvl_2_attack_turns\t0\n", longRow},
        {prms(1'000'000), houseTable({{"2star", "1300"}})},
        {prms(777) + "buy_moves_cost\t1e9\n", houseTable({{"wood_cells", "8;1"}})},
        {prms(777) + retitles + "\tnone\n", houseTable() + retitles + cells + "\n"},
        {prms(777) + longName + "_cost\t-1\n", houseTable() + longName + cells + "\n"},
        {prms(777) + "start_gold\t778\n", twice + "\n"},
        {flood(prms(777), "\t1"), flood(houseTable(), cells.substr(0, 2 * levelCount))},
        {prms(777) + std::string(3000, 'n') + "\t1\n", houseTable() + longName + cells.substr(0, 2 * levelCount)},
    };
    for (const auto& [global, houses] : hostile) {
        SCOPED_TRACE(printable(global.substr(0, 60)));
        serve("prms.tsv", {global});
        serve("houses.tsv", {houses});
        launch();
        PlayerProfile& profile = game->shell.login_obj;
        // A full tank of 30 makes the effect of a bad elixir parameter visible: if one got
        // through, the cost of a level or the tank after turnElix would differ.
        profile.elix = profile.elix_max = 30;
        EXPECT_THAT(refresh(), Pair(777, 88));
        EXPECT_EQ(game->shell.levelCost(), 2);
        game->shell.turnElix();
        EXPECT_EQ(profile.elixirText(), "30/30");
        EXPECT_EQ(files.read(document("prms")) + files.read(document("housez")), copies);
        EXPECT_EQ(game->fakes.console.count("__error: prms.tsv"), 1);
        EXPECT_EQ(game->fakes.console.count("__error: houses.tsv"), 1);
        EXPECT_THAT(game->fakes.console.lines, Each(ShowsAsItStands()));
    }
}

TEST_F(Remote, APackThatFailsLeavesNoTraceAndIsFetchedAnew)
{
    const std::string good = zipOf({{"houses/city/1/house.png"}});
    // A good entry goes before the bad one, so houses/a.png would be left in the folder if
    // unpacking were not all or nothing.
    const auto hostile = [](support::ZipEntry entry) { return Answer{zipOf({{"houses/a.png"}, entry})}; };
    // A failed transfer is tried three times, since the next try may succeed. A reply that arrives
    // whole but is no usable zip is tried once; the half zip belongs here, as its announced size
    // is that of the half. The bad entries aim at the player's save by a bare name, a path with ..
    // and an absolute path, and the last is a symbolic link that leads upwards.
    const std::pair<Answer, int> failuresAndAttempts[] = {
        {{good, 404}, 3},
        {{good, 200, true}, 3},
        {{"<html>Please sign in</html>"}, 1},
        {{good.substr(0, good.size() / 2)}, 1},
        {hostile({"raduva_v3"}), 1},
        {hostile({"houses/../raduva_v3"}), 1},
        {hostile({folder.path / "raduva_v3"}), 1},
        {hostile({"houses/link", "..", S_IFLNK}), 1},
    };
    serve("part4.zip", {zipOf({{"houses/dwarves/1/house.png"}})});
    launch();
    for (const auto& [answer, attempts] : failuresAndAttempts) {
        serve("part3.zip", answer);
        // Loading completes in spite of the failed pack, and the pack after it is still unpacked
        // and recorded.
        EXPECT_TRUE(load({"part3.zip", "part4.zip"}).completed);
        EXPECT_THAT(takeRequests(), Contains("part3.zip").Times(attempts));
        EXPECT_THAT(recorded(), ElementsAre("part4.zip"));
        // The exact list also rules out leftovers of a download or of a half unpacked zip.
        EXPECT_THAT(folder.files(), ElementsAre("houses/dwarves/1/house.png", "loader_data"));
    }

    serve("part3.zip", {good});
    launch();
    load({"part3.zip", "part4.zip"});
    // part4.zip was recorded by the earlier launch, so just the failed pack is asked for.
    EXPECT_THAT(takeRequests(), ElementsAre("part3.zip"));
    EXPECT_THAT(recorded(), ElementsAre("part3.zip", "part4.zip"));
    EXPECT_THAT(folder.files(), ElementsAre("houses/city/1/house.png", "houses/dwarves/1/house.png", "loader_data"));
}

TEST_F(Remote, HostsThatNeverFinishAreGivenUpWithinTheLimitsAndThePlayGoesOn)
{
    using Steady = std::chrono::steady_clock;
    // 300 ms and 1,048,576 bytes for one transfer. The reply without an end can run into either
    // limit; the one that trickles a byte at a time is caught by the time.
    const stage::TransferLimits limits{300ms, 1 << 20};
    launchAgainstHostileHosts(limits);
    auto began = Steady::now();
    // Read before the refresh, so it is the shipped value that the failed refresh has to leave in
    // place.
    const double shippedGold = game->shell.get_prm("start_gold");
    EXPECT_EQ(refresh().first, shippedGold);
    EXPECT_EQ(game->fakes.console.count("--loading offline"), 2);
    EXPECT_LT(Steady::now() - began, 2s);

    began = Steady::now();
    EXPECT_TRUE(load({"first.zip"}).completed);
    // Three tries of 300 ms, with 500 ms to spare for each, come to 2.4 seconds.
    EXPECT_LT(Steady::now() - began, 3 * (limits.time + 500ms));
    EXPECT_EQ(game->fakes.console.count("Network error - download failed: first.zip"), 3);
    EXPECT_THAT(recorded(), IsEmpty());
    EXPECT_THAT(folder.files(), ElementsAre("loader_data"));
}

TEST_F(Remote, AHostThatIsDownMeansNoConnection)
{
    server.stop();
    launch();
    // A host that cannot be reached ends the loading with its own event, unlike a 404 or a
    // transfer that runs out of time, after which the loading counts as completed.
    EXPECT_TRUE(load({"first.zip"}).noConnection);
}

TEST_F(Remote, WithoutSettingsTheTablesAndPacksComeFromTheGamesOwnFolder)
{
    game.emplace(files, background);
    refresh();
    // A refresh also ends when a table is refused, so the console is searched for errors.
    EXPECT_THAT(game->fakes.console.lines, Each(Not(StartsWith("__error"))));
    load({miniaturesPack});
    EXPECT_THAT(recorded(), ElementsAre(miniaturesPack));
    // The miniature of the last house shows that the pack was really unpacked, not just recorded.
    EXPECT_TRUE(files.exists(HouseId::ofLevel(levelCount).miniature()));
}

} // namespace
