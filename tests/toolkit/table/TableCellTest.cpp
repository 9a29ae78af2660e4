/*
 * Checks how single cells format, convert and copy their values, how a row's `TableCells` keep
 * theirs through changes, and how column labels are cut to a width. The row test repeats the same
 * changes with different cells read beforehand, because reading must not alter what is found
 * later. Label widths are measured with the plain font instead of being written as numbers.
 */
#include "toolkit/table/TableCell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "foundation/time/LibDate.h"
#include "foundation/time/LibLocaleDate.h"
#include "platform/interface/BFont.h"
#include "toolkit/table/TableCells.h"
#include "toolkit/table/TableColumn.h"

// A format counts only if it has exactly one plain float conversion; `%5.2lf%%` pads 2.50 to five
// places and adds a percent sign. The others would read arguments that are not passed, as `%*f`
// does, or write through one, as `%n` does, so the cell falls back to six decimals.
TEST(TableCell, PrintsAFloatOnlyThroughOneFloatConversion) {
    const std::pair<const char*, const char*> cases[] = {
        {"%.1f kg", "2.5 kg"}, {"%5.2lf%%", " 2.50%"}, {"%s", "2.500000"},     {"%f%n", "2.500000"},
        {"%f %f", "2.500000"}, {"%*f", "2.500000"},    {"%Lf", "2.500000"},    {"100%", "2.500000"},
        {"", "2.500000"},      {"%1$f", "2.500000"},   {"%99999f", "2.500000"}};
    for (const auto& [format, text] : cases) {
        TableCell cell;
        cell.SetFloat(2.5f, format);
        EXPECT_STREQ(cell.Text(), text) << format;
    }
}

TEST(TableCell, AnswersOnlyForItsOwnType) {
    TableCell cell;
    cell.SetString("Ada", "<%s>");
    EXPECT_STREQ(cell.Text(), "<Ada>");
    // Passes the cell its own text, which must survive being replaced by itself; without a format
    // the brackets go.
    cell.SetString(cell.FindString());
    EXPECT_STREQ(cell.Text(), "Ada");

    cell.SetInt32(-7);
    EXPECT_STREQ(cell.Text(), "-7");
    EXPECT_STREQ(cell.FindString(), "");
    EXPECT_EQ(cell.FindDate(), 0);
    cell.MakeEmpty();
    EXPECT_STREQ(cell.DisplayText(), "0");

    const LibDate date(7, 5, 2001);
    cell.SetDate(date, LibLocaleDate());
    const TableCell copy = cell;
    EXPECT_EQ(copy.FindInt32(), date.GetJulian());
    EXPECT_STREQ(copy.DisplayText(), cell.Text());
    cell.MakeEmpty();
    EXPECT_STREQ(cell.DisplayText(), "");
    // Emptying a date cell clears what it displays, but the Julian day can still be found.
    EXPECT_EQ(cell.FindDate(), date.GetJulian());
}

TEST(TableCell, ABitmapCellStaysOneAndCopiesSafely) {
    TableCell cell;
    cell.SetString("Ada");
    cell.SetBitmap(nullptr, 15, 15, B_RGB32);
    EXPECT_EQ(cell.Type(), TABLE_CELL_BITMAP);
    EXPECT_STREQ(cell.Text(), "");
    cell.SetBitmap(nullptr, 31, 31, B_CMAP8);
    EXPECT_EQ(cell.Type(), TABLE_CELL_BITMAP);

    TableCell copy = cell;
    // Assigns over a copy that is already a bitmap cell, a different path from the copy
    // construction above.
    copy = cell;
    EXPECT_STREQ(copy.Text(), "");
}

TEST(TableCells, KeepTheirValuesWhetherOrNotTheyWereReadMeanwhile) {
    const std::string longText(300, 'x');
    // Read: none of the cells, every second one, or all of them.
    for (const int32 readEvery : {0, 2, 1}) {
        TableCells row;
        row.SetString(0, "first");
        row.SetString(1, "removed");
        row.SetBool(2, true);
        row.SetString(3, "short");
        row.SetString(4, "emptied");
        row.SetString(5, "");
        row.SetBool(6, false);
        row.SetString(63, "last to be packed");
        row.SetString(64, "beyond");
        for (int32 index = 0; readEvery > 0 && index < row.Size(); index += readEvery)
            row.CellAt(index);

        row.SetString(0, "replaced");
        row.SetString(3, longText.c_str());
        row.EmptyCell(4);
        row.Remove(1);

        // Only cells with some text are visited: the emptied cell, the empty string and the two
        // booleans are left out.
        std::multiset<std::string> texts;
        row.ForEachText([&](std::string_view text) { texts.emplace(text); });
        EXPECT_EQ(texts,
                  (std::multiset<std::string>{"replaced", longText, "last to be packed", "beyond"}))
            << readEvery;
        // Index 64 made the size 65, and removing cell 1 moved all later ones down: 63 is now 62,
        // and 64 is 63.
        EXPECT_EQ(row.Size(), 64);
        // Copied before other cells are read, and compared afterwards.
        const std::string sortKey = row.StringAt(0);
        EXPECT_TRUE(row.CellAt(1).FindBool());
        EXPECT_EQ(sortKey, "replaced");
        EXPECT_EQ(row.CellAt(2).FindString(), longText);
        EXPECT_EQ(row.CellAt(3).Type(), TABLE_CELL_STRING);
        EXPECT_STREQ(row.CellAt(3).Text(), "");
        EXPECT_EQ(row.CellAt(4).Type(), TABLE_CELL_NONE);
        EXPECT_EQ(row.CellAt(5).Type(), TABLE_CELL_BOOL);
        EXPECT_FALSE(row.CellAt(5).FindBool());
        EXPECT_STREQ(row.CellAt(62).Text(), "last to be packed");
        EXPECT_STREQ(row.CellAt(63).Text(), "beyond");
    }
}

TEST(TableColumnLabel, IsCutBetweenCharactersAndNeverAfterASpace) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"Home Phone", "Home Phone"}, {"Home Phone", "Home P..."}, {"Home Phone", "Home..."},
        {"ÉÉÉÉÉÉ", "ÉÉ..."},          {"Écoles", "É.."},           {"Écoles", "É"}};
    for (const auto& [text, result] : cases) {
        // A cut drops at least one byte and adds up to three dots and the terminator, hence the
        // length plus 3.
        std::vector<char> buffer(std::strlen(text) + 3);
        // The extra 0.1 keeps rounding from making the expected text just too wide.
        GetTruncatedString(text, buffer.data(), be_plain_font->StringWidth(result) + 0.1f);
        EXPECT_STREQ(buffer.data(), result);
    }
    char buffer[16];
    // There is room for the space before the dots, yet it is dropped.
    GetTruncatedString("Home Phone", buffer, be_plain_font->StringWidth("Home ...") + 0.1f);
    EXPECT_STREQ(buffer, "Home...");
}
