/*
 * Checks what becomes of a player's save between the file and the profile: reading, repair,
 * writing back and failure. The fixture does not load by itself; a test writes a document and
 * loads it, and until then the shell refuses to save. Most tests then save and compare the raw
 * text of the file, since that is what the next launch will read. The later tests take the JSON
 * reader alone, which mends bad text and huge numbers instead of rejecting the document, and the
 * arithmetic of the profile.
 */
#include "shell/json.h"
#include "support/shell_rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

// The host comes first as a base class, so the stage and the platform exist before the shell that
// is built on them.
struct SaveFile : Test, headless::Host {
    Shell shell{stage, platform(), {}};
    PlayerProfile& profile = shell.login_obj;

    void load(const std::string& text)
    {
        files.write("raduva_v3", text);
        shell.loadData();
    }
    std::string saved() { return files.read(document("raduva_v3")); }
};

TEST_F(SaveFile, EveryFieldIsReadAndWrittenUnderItsName)
{
    const std::string members[] = {R"("elix":4)",
                                   R"("elix_max":26)",
                                   R"("elix_sec":77)",
                                   R"("last_time":5000000000)",
                                   R"("elix_paused":true)",
                                   R"("gold":120)",
                                   R"("consumes":{"magnet":1,"mstick":2,"robot":3})",
                                   R"("start_consumes":[1,0,1])",
                                   R"("start_gold":1)",
                                   R"("cur_loc":{"loc":"dwarves","lvl":5})",
                                   R"("items":{"c1_star_lock":-1,"level_v1_stars":3})",
                                   R"("no_ads":1)",
                                   R"("feedbacked":1)",
                                   R"("product2_price":"2 €")"};
    std::string text;
    for (const std::string& member : members)
        text += (text.empty() ? "{" : ",") + member;
    load(text + "}");
    EXPECT_EQ(profile.elixirText(), "4/26");
    EXPECT_EQ(profile.consumes[Booster::robot], 3);
    // The dwarves come third, after two locations of 20 levels, so their level 5 is number 45.
    EXPECT_EQ(shell.get_lvl(), 45);

    // Drops what was kept of the text that was read, so that the members below have to be written
    // from the fields of the profile.
    profile.stored.clear();
    shell.saveData();
    for (const std::string& member : members)
        EXPECT_THAT(saved(), HasSubstr(member));
}

TEST_F(SaveFile, AbsentFieldsTakeTheirLoadDefaults)
{
    load(R"({"consumes":{"robot":2}})");
    EXPECT_EQ(profile.elixirText(), "0/10");
    EXPECT_THAT(profile.consumes, ElementsAre(0, 0, 2));
    shell.saveData();
    EXPECT_THAT(saved(), AllOf(HasSubstr(R"({"id":"elves","lvls":7})"), HasSubstr(R"("new_product":"no internet")")));
    // Fields that hold nothing worth keeping are left out of the file rather than written as
    // zeros.
    EXPECT_THAT(saved(), Not(ContainsRegex("last_time|elix_sec|elix_paused|items")));
}

TEST_F(SaveFile, ABadFieldTakesItsDefaultAndTheRestIsKept)
{
    // The yardstick is the save made from a good file with feedbacked alone of the fields below.
    // The result must be the same text for each bad field, which shows at once that the field fell
    // back to its default and that its neighbour was kept. bot_val is not in the later files, so a
    // save comes out the same with or without it.
    load(R"({"bot_val":1,"feedbacked":1})");
    shell.saveData();
    const std::string expected = saved();
    for (const std::string field :
         {R"("gold":"many")", R"("gold":-1)", R"("gold":"-0.2")", R"("elix":null)", R"("elix_max":0)",
          R"("last_time":-9e18)", R"("elix_paused":"yes")", R"("consumes":[1,2,3])", R"("consumes":{"robot":-4})",
          R"("start_consumes":{"0":1})", R"("start_gold":7)", R"("cur_loc":"city")", R"("items":[1])",
          R"("cur_loc":{"loc":"moon","lvl":21})", R"("items":{"a":"b","c":[1]})", R"("product2_price":5)",
          R"("bottles":3)", R"("locations":{})",
          R"("new_product":"\udc00 \ud800 )"
          "\xff\xfe\""}) {
        load(R"({"feedbacked":1,)" + field + "}");
        shell.saveData();
        EXPECT_EQ(saved(), expected) << field;
    }
    // One bad field does not make the file a damaged one, so no copy is set aside for it.
    EXPECT_EQ(console.count("Loading: fail!"), 0);
}

TEST_F(SaveFile, ANumberIsReadWhereverItIsWrittenAndBroughtIntoRange)
{
    // Numbers may stand as text, with spaces or an exponent. They are rounded, 12345.5 to 12346
    // and 2.4 to 2, and then held to the range of their field: gold to a thousand million, elixir
    // to 300. The range of a counter follows from its name: stars end at 3, a lock at -1 and a win
    // at 0.
    const std::pair<std::string, std::string> readAndSaved[] = {
        {R"("gold":12345.5)", R"("gold":12346)"},
        {R"("gold":"12345")", R"("gold":12345)"},
        {R"("gold":" 7e2 ")", R"("gold":700)"},
        {R"("gold":1e300)", R"("gold":1000000000)"},
        {R"("elix":1e9,"elix_max":1e9)", R"("elix":300,"elix_max":300)"},
        {R"("elix":-3,"elix_max":"26")", R"("elix":0,"elix_max":26)"},
        {R"("consumes":{"robot":"2","magnet":2.4})", R"("consumes":{"magnet":2,"mstick":0,"robot":2})"},
        {R"("items":{"level_v1_win":-1,"level_v1_stars":"4","c1_star_lock":-7})",
         R"("items":{"c1_star_lock":-1,"level_v1_stars":3,"level_v1_win":0})"},
        {R"("no_ads":"1","feedbacked":1.0)", R"("feedbacked":1)"},
    };
    for (const auto& [read, saved] : readAndSaved) {
        load("{" + read + "}");
        profile.stored.clear();
        shell.saveData();
        EXPECT_THAT(this->saved(), HasSubstr(saved)) << read;
    }
    // This looks at the profile as the last row left it, so the row with no_ads has to stay last.
    EXPECT_TRUE(profile.no_ads);
}

TEST_F(SaveFile, UnknownMembersSurvive)
{
    load(R"({"pets":[{"name":"Åsa"}],"consumes":{"bomb":9},"cur_loc":{"floor":2},"motto":"\ud800)"
         "\xff\"}");
    // Adding gold also saves, so no call to saveData is needed. Unknown members are kept inside
    // known records too, here in consumes and cur_loc, and the two unreadable pieces of the motto
    // become one replacement character each.
    shell.add_gold(5);
    EXPECT_THAT(saved(), AllOf(HasSubstr(R"("pets":[{"name":"Åsa"}])"), HasSubstr(R"("bomb":9)"),
                               HasSubstr(R"("floor":2)"), HasSubstr(R"("gold":5)"), HasSubstr(R"("motto":"��")")));
}

/// A save a few bytes short of what a load takes, filled in each way that makes it grow when the game writes it.
TEST_F(SaveFile, WhatTheGameSavesItLoadsHoweverFullTheSaveItWasGiven)
{
    // Ten bytes less than 1,048,576, so that almost any growth on writing would pass a limit of
    // that size.
    constexpr std::size_t givenSize = 1'048'566;
    std::string wins;
    for (int level = 1; level <= 11; ++level)
        wins += fmt::format(R"("{}":1,)", HouseId::ofLevel(level).winKey());
    // The items record is left open here; each row below has to close it and then the document.
    const std::string head = R"({"gold":12345,"pets":["cat"],"items":{)" + wins;
    // Pads the middle so that head, before, filling and after come to givenSize exactly. A byte
    // such as 0xff grows to three when it is written as a replacement character, so a filling of
    // those would about triple the file.
    const auto filled = [&](const std::string& before, char filling, const std::string& after) {
        return before + std::string(givenSize - head.size() - before.size() - after.size(), filling) + after;
    };
    // Each counter takes 14 bytes here. Written out as 1000000000 it takes seven more, which comes
    // to 420,000 bytes over the 60,000 counters.
    std::string counters;
    for (int counter = 0; counter < 60'000; ++counter)
        counters += fmt::format(R"("x{:06}":1e9,)", counter);
    const std::tuple<std::string, std::string, std::string> rows[] = {
        {"one unknown member", filled(R"("stars_summery":3},"notes":")", 'x', R"("})"), R"("pets":["cat"])"},
        {"unreadable text in a record", filled(R"("stars_summery":3},"cur_loc":{"lvl":2,"floor":")", '\xff', R"("}})"),
         R"("pets":["cat"])"},
        {"unknown counters, written short", filled(counters + '"', 'k', R"(":1}})"), R"("pets":["cat"])"},
        {"unreadable text in a price", filled(R"("stars_summery":3},"product2_price":")", '\xfe', R"("})"),
         R"("product2_price":"no internet")"},
        {"what it does not know goes before what it keeps",
         filled(R"("stars_summery":3},"bottles":[")" + std::string(900'000, 'n') + R"("],"notes":")", 'x', R"("})"),
         R"("bottles":[")" + std::string(900'000, 'n') + '"'},
    };
    for (const auto& [form, rest, kept] : rows) {
        SCOPED_TRACE(form);
        ASSERT_EQ(head.size() + rest.size(), givenSize);
        load(head + rest);
        shell.saveData();
        // When the text would grow too long, something has to be left out, and the checks below
        // say what may not be: the gold, the eleven wins and the known members. In the last row
        // the unknown notes give way to the bottles.
        EXPECT_LE(saved().size(), documentCeiling);
        shell.loadData();
        EXPECT_EQ(profile.gold, 12345);
        EXPECT_EQ(std::ranges::count_if(profile.items, [](const auto& item) { return item.first.ends_with("_win"); }),
                  11);
        EXPECT_NE(saved().find(kept), std::string::npos) << "what fits is kept";
        EXPECT_FALSE(files.exists(document("raduva_v3.damaged")));
    }
    const std::string good = saved();
    // The refused text is one byte over the ceiling, and the good save written before it has to
    // stay as it was.
    EXPECT_FALSE(shell.documents.write(std::string(documentCeiling + 1, ' '), "raduva_v3"));
    EXPECT_EQ(saved(), good) << "what a load would refuse is never written";
}

TEST_F(SaveFile, EachDamagedFileIsKeptUnderANameOfItsOwn)
{
    // The map is walked in the order of its keys, so the files are damaged in the same order in
    // which the names are given out. The three texts are a document that breaks off, an empty file
    // and valid JSON that is not an object.
    const std::map<std::string, std::string> damaged{
        {"raduva_v3.damaged", R"({"gold":12)"}, {"raduva_v3.damaged2", ""}, {"raduva_v3.damaged3", "[1]"}};
    for (const auto& [name, text] : damaged) {
        load(text);
        shell.saveData();
        EXPECT_THAT(saved(), HasSubstr(R"("gold":0)"));
    }
    // Compared after all three loads, so a later damaged file that overwrote an earlier one would
    // show.
    for (const auto& [name, text] : damaged)
        EXPECT_EQ(files.read(document(name)), text);
    EXPECT_EQ(console.count("Loading: fail!"), 3);
}

TEST_F(SaveFile, AnUnreadableFileIsKeptToo)
{
    const std::filesystem::path unreadable = "/no/such/disk";
    files.documents["raduva_v3"] = unreadable;
    shell.loadData();
    shell.saveData();
    EXPECT_EQ(console.count("Reason open failed: "), 1);
    // The text cannot be read, so it cannot be copied either; the document itself has to move to
    // the new name, which is why the path is compared.
    EXPECT_EQ(get<std::filesystem::path>(files.documents.at("raduva_v3.damaged")), unreadable);
}

TEST_F(SaveFile, NothingIsWrittenBeforeTheLoad)
{
    files.write("raduva_v3", R"({"gold":900})");
    // The fixture has not loaded yet. A save now would replace 900 gold with the defaults of an
    // empty profile.
    shell.saveData();
    EXPECT_EQ(saved(), R"({"gold":900})");
}

TEST_F(SaveFile, AFullDiskIsToldOnceAndTheNextSaveCatchesUp)
{
    load(R"({"gold":900})");
    files.diskFull = true;
    // Adding gold and suspending each try to save, which makes two failures on the console but one
    // alert.
    shell.add_gold(5);
    shell.onSystem(Lifecycle::suspend);
    EXPECT_EQ(console.count("Saving: fail!"), 2);
    EXPECT_FALSE(findImage("saving1.png")) << "the icon tells of saves that were written";
    ASSERT_EQ(dialogs.alerts.size(), 1u);
    EXPECT_EQ(dialogs.alerts[0].title, "Your progress is not being saved");

    files.diskFull = false;
    // Adding nothing still saves, and the 5 gold that could not be written earlier goes out with
    // it: 900 + 5.
    shell.add_gold(0);
    EXPECT_EQ(console.lines.back(), "Saving: ok!");
    EXPECT_TRUE(findImage("saving1.png"));
    EXPECT_THAT(saved(), HasSubstr(R"("gold":905)"));
    files.diskFull = true;
    shell.add_gold(1);
    shell.onSystem(Lifecycle::exit);
    EXPECT_EQ(dialogs.alerts.size(), 1u) << "once a run";
}

TEST_F(SaveFile, TheEndOfAGameThatCannotSaveIsNotHeldUp)
{
    load(R"({"gold":900})");
    files.diskFull = true;
    shell.onSystem(Lifecycle::exit);
    EXPECT_EQ(console.lines.back(), "Saving: fail!");
    // This would have been the first alert of the run, so its absence comes from the exit and not
    // from an earlier alert.
    EXPECT_THAT(dialogs.alerts, IsEmpty());
}

TEST(SavedText, WhatCannotBeReadBecomesAReplacementCharacterAndTheRestStays)
{
    const std::pair<std::string, std::string> readAndKept[] = {
        {"\xff\xfe", "��"},
        {"a\xc3", "a�"},
        {"\xe2\x82x", "�x"},
        {"\xc0\x80", "��"},
        {"\xed\xa0\x80", "���"},
        {"\xf4\x90\x80\x80", "����"},
        {"Åsa 😀", "Åsa 😀"},
        {R"(\ud800)", "�"},
        {R"(\udc00\ud800)", "��"},
        {R"(\ud800\u0041)", "�A"},
        {R"(\ud800\ud83d\ude00)", "�😀"},
        {R"(\\ud800)", R"(\ud800)"},
        {"line\nbreak\x01", "line\nbreak\x01"},
        {"say \\\"hi\\\"\t", "say \"hi\"\t"},
        {R"(\x41 \q)", "�41 �"},
        {R"(\u12)", "�"},
        {R"(\u12G4)", "�G4"},
        {"\\\n\\\t.", "��."},
        {"\\\xff\\\xc3\xa9", "��"},
    };
    for (const auto& [read, kept] : readAndKept)
        EXPECT_EQ(parseJson(R"({"a":")" + read + R"(","b":1})"), Json({{"a", kept}, {"b", 1}})) << read;
}

TEST(SavedText, ANumberBeyondTheRangeOfADoubleStandsAtItsEdgeWhateverItsLength)
{
    const double most = std::numeric_limits<double>::max();
    const std::string nines(10'000, '9');
    // The size has to be judged from digits and exponent together, not from either alone. A 1 with
    // 400 zeros and an exponent of -400 is 1, and 15 behind 9,000 zeros is 15e-9002, which times
    // 1e9001 gives 1.5.
    const std::pair<std::string, Json> readAndKept[] = {
        {"1e309", most},
        {"1.8e308", most},
        {"-1e400", -most},
        {"2e99999999999999999999", most},
        {nines, most},
        {"-" + nines, -most},
        {"1e-400", 0},
        {"-2E-99999999999999999999", 0},
        {"0." + nines, 1},
        {"1" + std::string(400, '0') + "e-00000000000000000000400", 1},
        {"0." + std::string(9'000, '0') + "15e9001", 1.5},
        {"1" + std::string(307, '0') + ".5", 1e307},
        {"17976931348623158" + std::string(292, '0'), most},
        {"12345678901234567890123", 1.2345678901234568e22},
        {"-4321", -4321},
        {"0.25", 0.25},
    };
    for (const auto& [read, kept] : readAndKept)
        EXPECT_EQ(parseJson(R"({"a":)" + read + R"(,"b":1})"), Json({{"a", kept}, {"b", 1}})) << read.substr(0, 40);
    // Only the range is forgiven. A point without digits after it, or a lone minus, makes the
    // whole document unreadable.
    EXPECT_TRUE(parseJson(R"({"a":1.})").is_discarded()) << "what is no number is not made one";
    EXPECT_TRUE(parseJson(R"({"a":-})").is_discarded());
    EXPECT_TRUE(parseJson(R"({"a":1.e999})").is_discarded());
}

TEST(Profile, ANewCounterStartsAtOneWhateverTheStep)
{
    ShellRig rig;
    EXPECT_EQ(rig.shell.login_obj_get_item_lvl("wins"), 0);
    EXPECT_THAT(rig.profile.items, IsEmpty());
    // The first call makes the counter and sets it to 1, ignoring the 5; the second adds its 5,
    // which gives 6. Asking for a counter, as above, does not make one.
    rig.shell.login_obj_add_item_lvl("wins", 5);
    rig.shell.login_obj_add_item_lvl("wins", 5);
    EXPECT_EQ(rig.shell.login_obj_get_item_lvl("wins"), 6);
}

TEST(Profile, NothingIsSpentThatIsNotThereAndTheTankDoesNotOverflow)
{
    PlayerProfile profile{.elix = 2, .elix_max = 5, .gold = 10};
    // A refused purchase takes nothing, or the next line could not spend the full 10.
    EXPECT_FALSE(profile.spendGold(11));
    EXPECT_TRUE(profile.spendGold(10));
    EXPECT_EQ(profile.gold, 0);
    EXPECT_FALSE(profile.spendElixir(3));
    // 2 + 9 is 11, which is cut to the tank's 5.
    profile.addElixir(9, 1);
    EXPECT_EQ(profile.elixirText(), "5/5");
}

TEST(Profile, LevelNumbersRunThroughTheLocations)
{
    ShellRig rig;
    // Each location has 20 levels, so the pairs sit on the borders: 20 is the last of the village,
    // 21 the first of the city.
    for (const auto& [number, id] :
         {std::pair{1, "v1"}, {20, "v20"}, {21, "c1"}, {45, "d5"}, {61, "e1"}, {80, "e20"}}) {
        rig.shell.set_lvl(number);
        EXPECT_EQ(rig.profile.cur_loc.text(), id);
        EXPECT_EQ(rig.shell.get_lvl(), number);
    }
}

} // namespace
