// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet saved for an abnormal end comes back whole, bit for bit;
// anything but a whole saved text is refused.
#include <limits>

#include "command_test_fixture.h"
#include "engine/history/saved_worksheet.h"

namespace matrices {
namespace {

// Writes the fixture's cells and numeric variables as one text, reads it back into a state, and
// restores that state into a fresh store and worksheet to compare with the originals. The refusal
// test cuts or alters such a text and expects the reader to return nothing for each damaged
// version.
class SavedWorksheetTest : public CommandTest {
protected:
    std::string saved() const { return savedWorksheet(cells, sheet); }
};

TEST_F(SavedWorksheetTest, EveryTextAndValueComesBackAsItWas)
{
    fillNumericVariables();
    sheet.MatM[3] = -0.0;
    sheet.MatN[7] = std::numeric_limits<double>::quiet_NaN();
    sheet.MatR[24] = -std::numeric_limits<double>::infinity();
    sheet.Table4[0] = std::numeric_limits<double>::denorm_min();
    sheet.DetN = -1e308;
    set(Grid::M, 1, 1, "");
    set(Grid::M, 2, 3, "deux\nlignes\n");
    set(Grid::N, 5, 5, std::string("nul\0octet", 9));
    set(Grid::R, 3, 3, "12\n34\n");
    set(Grid::N, 1, 2, std::string(100'000, '9'));
    cells.setText(kEdit1, "« message » é");

    const std::optional<WorksheetState> state = readSavedWorksheet(saved());
    ASSERT_TRUE(state);
    TextStore restoredCells;
    Worksheet restored(restoredCells);
    restoreState(*state, restoredCells, restored);
    for (int field = 0; field < kFieldCount; ++field)
        EXPECT_EQ(restoredCells.text(field), cells.text(field)) << field;
    for (int k = 0; k < 25; ++k) {
        // Bit patterns are compared because == would take -0.0 for 0.0 and would never find a NaN
        // equal to itself.
        EXPECT_EQ(bits(restored.MatM[k]), bits(sheet.MatM[k]));
        EXPECT_EQ(bits(restored.MatN[k]), bits(sheet.MatN[k]));
        EXPECT_EQ(bits(restored.MatR[k]), bits(sheet.MatR[k]));
        EXPECT_EQ(bits(restored.Table4[k]), bits(sheet.Table4[k]));
    }
    EXPECT_EQ(bits(restored.DetM), bits(sheet.DetM));
    EXPECT_EQ(bits(restored.DetN), bits(sheet.DetN));
}

// A file cut short anywhere, or with anything changed in its frame, is no
// saved worksheet.
TEST_F(SavedWorksheetTest, AnythingButAWholeSavedTextIsRefused)
{
    set(Grid::M, 1, 1, "1,5");
    const std::string whole = saved();
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(readSavedWorksheet(std::string_view(whole).substr(0, length))) << length;
    EXPECT_FALSE(readSavedWorksheet(whole + "\n"));

    const std::string first = "matrices5x5 worksheet 1\n";
    const auto withTextLength = [&](const std::string& length) {
        std::string changed = whole;
        // The two characters after the header line are the first text's length and its newline:
        // "3\n" for "1,5".
        return changed.replace(first.size(), 2, length + "\n");
    };
    // Writing the true length back must still read, which shows that the replacement hits the
    // right place.
    EXPECT_TRUE(readSavedWorksheet(withTextLength("3")));
    EXPECT_FALSE(readSavedWorksheet(withTextLength("4")));
    EXPECT_FALSE(readSavedWorksheet(withTextLength("-3")));
    // About 1e23, more than a 64-bit integer can hold.
    EXPECT_FALSE(readSavedWorksheet(withTextLength("99999999999999999999999")));
    std::string upperCase = whole;
    // Starting at size() - 2 steps over the closing newline, so value is where the last line
    // begins; its 16 hexadecimal digits are refused in upper case.
    const std::size_t value = upperCase.rfind('\n', upperCase.size() - 2) + 1;
    upperCase.replace(value, 16, "ABCDEF0123456789");
    EXPECT_FALSE(readSavedWorksheet(upperCase));
    std::string otherFormat = whole;
    // The header's last character before its newline, the 1 at index 22.
    otherFormat[first.size() - 2] = '2';
    EXPECT_FALSE(readSavedWorksheet(otherFormat));
}

}  // namespace
}  // namespace matrices
