/*
 * Checks how tab-separated tables become parameters, and which tables are refused. The fixture
 * loads text into the shell's own table and reads it back through the shell, so parsing and lookup
 * are tested together. The fault functions need no shell: they take a whole table and give nothing
 * when it is usable, or a text that names the first thing wrong. That text may quote bytes of the
 * table, so control bytes in it must come out escaped.
 */
#include "house_table.h"
#include "support/shell_rig.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace testing;

struct Tables : Test, ShellRig {
    // This is the table that the shell itself reads, so what a test loads here is what get_prm
    // finds.
    ParamTable& table = shell.data_obj;
};

TEST_F(Tables, GlobalParametersAreAddedAndReplaced)
{
    table.load_prms_str("name\tvalue\nkept\t7\nreplaced\t1\n");
    // The first line is skipped as a header even though it looks like a row, so "header" reads as
    // 0. A decimal comma becomes a point, cells after the second are ignored, and an empty cell
    // keeps the 7 loaded before. A value that is no number, or is too large for a double, reads as
    // 0.
    table.load_prms_str("header\t1\nreplaced\t1,5\tnote\nkept\t\n\nword\tabc\nwindows\t 3\r\nhuge\t1e999\nlast\t-2");
    EXPECT_EQ(table.text("replaced"), "1.5");
    for (const auto& [name, number] : {std::pair{"kept", 7.0},
                                       {"replaced", 1.5},
                                       {"windows", 3},
                                       {"last", -2},
                                       {"header", 0},
                                       {"word", 0},
                                       {"huge", 0},
                                       {"absent", 0}})
        EXPECT_EQ(shell.get_prm(name), number) << name;
    // The parameter is -2, but a count does not go below 0.
    EXPECT_EQ(shell.getCount("last"), 0);
}

TEST_F(Tables, AHouseIsStoredUnderBareNamesAndUnderItsOwn)
{
    const HouseId v3{Location::village, 3}, c1{Location::city, 1};
    files.replaced["data/houses.tsv"] = "id\tc1\tv3\nmax_moves\t30\t25\nposition\t21\t3\nstart_gold\t\t0,5\nshort\t1\n";
    // The order matters: v3 goes first, so that c1 then overwrites the bare max_moves while
    // max_moves_v3 stays at 25. The row "short" has no cell for v3 and so gives nothing yet. The
    // house e9 has no column, and loading it leaves the values of c1 in place.
    shell.load_house_stats(v3);
    EXPECT_EQ(table.text("short"), std::nullopt);
    shell.load_house_stats(c1);
    shell.load_house_stats({Location::elves, 9});
    EXPECT_EQ(table.text("max_moves"), "30");
    EXPECT_EQ(table.text("max_moves_v3"), "25");
    EXPECT_EQ(table.text("hid_21"), "c1");
    EXPECT_EQ(table.text("start_gold"), "0.5") << "replaces the global, and an empty cell leaves it";

    table.load_houses_str("id\tv3\nmax_moves\t99\n");
    shell.load_house_stats(v3);
    EXPECT_EQ(table.text("max_moves", v3), "99");
    // Tables loaded later are laid over the shipped one, which keeps its own 25 beside the new 99.
    EXPECT_EQ(table.shippedHouses().value(v3, "max_moves"), "25");
}

TEST(TableFaults, WhatCannotBePlayedFromIsNamed)
{
    EXPECT_EQ(faultInHouses(houseTable()), std::nullopt);
    // These two rows may be empty, while an empty max_moves below is a fault.
    EXPECT_EQ(faultInHouses(houseTable({{"stars_to_play", ""}, {"wood_cells", ""}})), std::nullopt);
    for (const auto& [row, value] : {std::pair{"max_moves", "lots"},
                                     {"max_moves", ""},
                                     {"3star", "0"},
                                     {"stars_to_play", "ten"},
                                     {"wood_cells", "3;x"},
                                     {"ice_dragon_prob", "nan"}})
        EXPECT_THAT(faultInHouses(houseTable({{row, value}})), Optional(HasSubstr(std::string("e20: ") + row)));
    EXPECT_THAT(faultInHouses(houseTable({{"sun_element%", "20"}})), Optional(HasSubstr("add up to 100")));
    std::string lacking = houseTable();
    // The new name is as long as the old one, so the cells below still stand under their columns
    // and just the name of the house is at fault.
    EXPECT_THAT(faultInHouses(lacking.replace(lacking.find("\tc7"), 3, "\txx")), Optional(HasSubstr("c7")));
    std::string twice = houseTable();
    EXPECT_THAT(faultInHouses(twice.replace(twice.find("\tc7"), 3, "\tc6")), Optional(HasSubstr("c6 is given twice")));
    EXPECT_THAT(faultInHouses(houseTable() + "3star\t1\n"), Optional(HasSubstr("3star is given twice")));
    EXPECT_THAT(faultInHouses(houseTable() + "\x1b]2;\a\t1\n\x1b]2;\a\t2\n"),
                Optional(HasSubstr(R"(\x1b]2;\x07 is given twice)")));

    EXPECT_EQ(faultInPrms("name\tvalue\r\na\t1,5\r\n"), std::nullopt);
    for (const char* table : {"", "name\tvalue\n", "<html>\n\t<p>Sign in</p>\n", "name\tvalue\na\t1\nb\tx\n"})
        EXPECT_NE(faultInPrms(table), std::nullopt) << table;
    EXPECT_EQ(faultInPrms("a\tvalue\na\t1\n"), std::nullopt) << "the header is no row";
    EXPECT_THAT(faultInPrms("name\tvalue\na\t1\nb\t1\na\t2\n"), Optional(HasSubstr("a is given twice")));
    EXPECT_THAT(faultInPrms("name\tvalue\n\x1b[2J\tnone\n"), Optional(HasSubstr(R"(\x1b[2J is not a number)")));
}

/// A host may add rows that the game does not know, as a later edition might read; a table full of them is refused.
TEST(TableFaults, ATableOfMoreRowsOrLongerNamesThanTheGameCouldReadIsRefused)
{
    const auto withRows = [](std::string table, int count, const std::string& cells) {
        for (int row = 0; row < count; ++row)
            table += "row" + std::to_string(row) + cells + "\n";
        return table;
    };
    std::string houseCells;
    for (int house = 0; house < levelCount; ++house)
        houseCells += "\t1";
    const std::string prms = "name\tvalue\nstart_gold\t300\n", houses = houseTable();
    // The header line is not a row, hence the 1 taken off.
    const int houseRows = static_cast<int>(std::ranges::count(houses, '\n')) - 1;
    // With the rows that they have already, each is a thousand rows long.
    EXPECT_EQ(faultInPrms(withRows(prms, 999, "\t1") + std::string(5000, '\n')), std::nullopt) << "blank lines";
    EXPECT_EQ(faultInHouses(withRows(houses, 1000 - houseRows, houseCells)), std::nullopt);
    // These rows have no value at all, yet the number of rows is what is reported.
    EXPECT_THAT(faultInPrms(withRows(prms, 1000, "")), Optional(HasSubstr("1001 rows, more than the 1000")));
    EXPECT_THAT(faultInHouses(withRows(houses, 1001 - houseRows, houseCells)), Optional(HasSubstr("1001 rows")));

    const std::string longest(100, 'n');
    EXPECT_EQ(faultInPrms(prms + longest + "\t1\n"), std::nullopt);
    EXPECT_EQ(faultInHouses(houses + longest + houseCells + "\n"), std::nullopt);
    EXPECT_THAT(faultInPrms(prms + longest + "n\t1\n"), Optional(HasSubstr("more than 100 bytes")));
    EXPECT_THAT(faultInHouses(houses + longest + "n" + houseCells + "\n"), Optional(HasSubstr("more than 100 bytes")));
}

} // namespace
