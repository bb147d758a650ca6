#include "stage/console_text.h"
#include "stage/platform.h"

#include <gmock/gmock.h>

namespace {

using namespace stage;

TEST(ConsoleText, ControlBytesAndWhatIsNotUtf8ShowAsEscapes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain: a-z 0-9 \"quoted\" \\ / ~", "plain: a-z 0-9 \"quoted\" \\ / ~"},
        {"dragon_damage_х, €, 𝄞", "dragon_damage_х, €, 𝄞"},
        {"\x1b]2;owned\a\x1b[2J", R"(\x1b]2;owned\x07\x1b[2J)"},
        {"a\nb\r\nc\td", R"(a\nb\r\nc\td)"},
        {std::string("a\0b\x7f", 4), R"(a\x00b\x7f)"},
        {"\xc2\x9b"
         "2J \xc2\x85 \xc2\xa0",
         R"(\u009b2J \u0085 )"
         "\xc2\xa0"},
        // Stray and cut bytes, overlong forms, a half of a surrogate pair, and beyond U+10FFFF.
        {"\xff\xfe \x80 \xc3", R"(\xff\xfe \x80 \xc3)"},
        {"\xc0\xaf \xe0\x80\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
         R"(\xc0\xaf \xe0\x80\xaf \xed\xa0\x80 \xf4\x90\x80\x80)"},
        {"\xe2\x82 \xe2\x82\xac", "\\xe2\\x82 \xe2\x82\xac"},
        {std::string("\x1f\x8b\x08\0", 4), R"(\x1f\x8b\x08\x00)"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(printable(text), shown) << shown;
        EXPECT_EQ(printable(shown), shown) << "escapes stay as they are";
    }
}

TEST(ConsoleText, ALongTextIsCutAtACharacterAndSaysSo)
{
    EXPECT_EQ(printable(std::string(200, 'n')), std::string(200, 'n'));
    EXPECT_EQ(printable(std::string(5000, 'n')), std::string(200, 'n') + "… (5000 bytes)");
    EXPECT_EQ(printable("abcdefgh", 4), "abcd… (8 bytes)");
    EXPECT_EQ(printable("abc\x1b", 4), "abc… (4 bytes)") << "an escape is not cut";
    EXPECT_EQ(printable("abcх", 4), "abc… (5 bytes)") << "nor a character";
    EXPECT_EQ(printable(""), "");
}

TEST(ConsoleText, ANameIsCutShorterThanALineSoThatTheWordsAroundItFit)
{
    EXPECT_EQ(printableName("houses/a\x1b.png"), R"(houses/a\x1b.png)");
    const std::string cut = printableName(std::string(5000, 'n'));
    EXPECT_THAT(cut, testing::EndsWith("… (5000 bytes)"));
    EXPECT_LE(cut.size() + std::string_view(": is packed by method 65535, which cannot be unpacked").size(), 200 - 30);
    EXPECT_THAT(FileError(document(std::string(5000, 'n')), "is not a plain file").what(),
                testing::EndsWith("(5000 bytes): is not a plain file"));
}

TEST(ConsoleText, AWholeLineKeepsItsTabsAndItsLength)
{
    EXPECT_EQ(printableLine("vorlaSounds\t1.4"), "vorlaSounds\t1.4");
    EXPECT_EQ(printableLine("LEVEL\tvillage\t3\x1b[2J\n"), "LEVEL\tvillage\t3\\x1b[2J\\n");
    EXPECT_EQ(printableLine(std::string(5000, 'n') + "\xff"), std::string(5000, 'n') + "\\xff");
}

} // namespace
