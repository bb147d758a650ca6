#include "real_shell.h"
#include "support/shell_rig.h"

#include <fmt/core.h>

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

TEST(Settings, GivenKeysAreTakenAndTheOthersKeepTheirDefaults)
{
    const Settings settings = parseSettings(R"({"data_url":"https://a.example/tables","probe":"[::1]:8080",
        "options_debug":true,"options_admob":false,"options_save_fname":"second","adZone":"z"})");
    EXPECT_EQ(settings.data_url, "https://a.example/tables/");
    EXPECT_EQ(settings.probe, (Endpoint{"::1", 8080}));
    EXPECT_EQ(settings.adZone, "z");
    EXPECT_TRUE(settings.options_debug && settings.options_adrally && settings.options_alternative);
    EXPECT_FALSE(settings.options_admob || settings.options_cheats);

    ShellRig rig(settings);
    rig.shell.saveData();
    EXPECT_TRUE(rig.files.exists(document("second")));
    EXPECT_EQ(rig.shell.settings.content_url, rig.platform().localHostUrl);
}

TEST(Settings, EachMistakeIsNamed)
{
    std::vector<std::pair<std::string, std::string>> cases = {
        {"", "one JSON object"},
        {"[]", "one JSON object"},
        {R"({"colour":1})", R"(no setting "colour")"},
        {R"({"options_debug":1})", R"("options_debug" must be true or false)"},
        {R"({"review_url":null})", R"("review_url" must be a text)"},
        {R"({"content_url":"ftp://a/"})", "content_url"},
        {R"({"probe":"example.org"})", "probe"},
        {R"({"probe":"example.org:65536"})", "probe"},
        {R"({"options_save_fname":"../save"})", "plain file name"},
        {R"({"options_debug":true,"iaps_id":"a","options_debug":false})", R"(setting "options_debug" is given twice)"},
        {R"({"a\u0000b":1})", R"(no setting "a\x00b")"},
        {R"({"\u001b]2;owned\u0007\u001b[2J":1})", R"(no setting "\x1b]2;owned\x07\x1b[2J")"},
        {fmt::format(R"({{"{}":1}})", std::string(5000, 'k')), "kkk… (5000 bytes)\""},
    };
    for (const std::string save : {"save\\nname", "save\\tname", "save\\u001b", "save\u007f", "save\u0085"})
        cases.emplace_back(fmt::format(R"({{"options_save_fname":"{}"}})", save), "without control characters");
    for (const std::string save : {"x.unfinished", "raduva_v3.damaged2", "part9.ZIP", "settings", "Prms", "housez",
                                   "loader_data", "houses", ".hidden", "a\\\\b"})
        cases.emplace_back(fmt::format(R"({{"options_save_fname":"{}"}})", save), "that the game gives no other");
    for (const auto& [json, complaint] : cases)
        EXPECT_THAT([&json = json] { parseSettings(json); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
}

using SaveName = DiskRig;

/// On the disk, whatever its length: the start refuses the name in one line that names the setting, or the game saves
/// under it and can keep a damaged save beside it.
TEST_F(SaveName, IsRefusedAtTheStartOrSavedUnder)
{
    std::set<std::size_t> refused;
    for (const std::size_t length : {200, 227, 228, 237, 238, 245, 255, 300}) {
        Settings settings;
        settings.options_save_fname = std::string(length, 's');
        const std::string& name = settings.options_save_fname;
        try {
            RealShell game(files, background, settings);
            game.shell.add_gold(5);
            EXPECT_EQ(game.fakes.console.count("Saving: ok!"), 1) << length;
            ASSERT_TRUE(files.write(name, "{")) << length;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("\"options_save_fname\""), Not(HasSubstr("\n")))) << length;
            refused.insert(length);
            continue;
        }
        RealShell again(files, background, settings);
        EXPECT_TRUE(files.exists(document(name + ".damaged"))) << length;
        again.shell.add_gold(5);
        EXPECT_EQ(again.fakes.console.count("Saving: ok!"), 1) << length;
    }
    EXPECT_FALSE(refused.contains(200));
    EXPECT_TRUE(refused.contains(255));
}

TEST(Settings, AnAddressNamesItsServer)
{
    EXPECT_EQ(endpointOf("https://cdn.example/a:b@c/"), (Endpoint{"cdn.example", 443}));
    EXPECT_EQ(endpointOf("http://me:secret@cdn.example:81/"), (Endpoint{"cdn.example", 81}));
    EXPECT_EQ(endpointOf("http://[::1]/"), (Endpoint{"::1", 80}));
    EXPECT_EQ(endpointOf("file:///srv/"), std::nullopt);
}

TEST(Screen, TheShapePicksTheLayout)
{
    const auto layout = [](Vec size) {
        const Screen screen(size);
        return std::array{screen.qphone, screen.small_phone, screen.isTablet};
    };
    EXPECT_THAT(layout({720, 1280}), ElementsAre(true, false, false));
    EXPECT_THAT(layout({800, 1200}), ElementsAre(false, true, false));
    EXPECT_THAT(layout({700, 1000}), ElementsAre(false, false, false));
    EXPECT_THAT(layout({960, 1280}), ElementsAre(false, false, true));
}

} // namespace
