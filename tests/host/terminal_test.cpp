/*
 * Prints two texts through a terminal into a temporary file and reads the bytes back: tabs stay,
 * other control bytes and a stray 0xff are spelled out, and a newline ends each text.
 */
#include "host/system.h"

#include <gmock/gmock.h>

namespace {

TEST(Terminal, ALineReachesItWithItsTabsButWithoutAnyOtherControlByte)
{
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(out);
    host::Terminal terminal(out);
    terminal.print("vorlaSounds\t1.4");
    terminal.print("\x1b]2;owned\a\x1b[2J\ttwo\nlines \xff");
    std::rewind(out);
    std::string written(1024, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), out));
    std::fclose(out);
    EXPECT_EQ(written, "vorlaSounds\t1.4\n\\x1b]2;owned\\x07\\x1b[2J\ttwo\\nlines \\xff\n");
}

} // namespace
