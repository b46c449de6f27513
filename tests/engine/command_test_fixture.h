// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet on a plain store of texts, as a command test needs it: French
// separator, input grids of "0", an empty grid R and a known message line.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/worksheet/cells.h"
#include "engine/numbers/decimal_separator.h"
#include "engine/worksheet/failure.h"
#include "engine/numbers/float_environment.h"
#include "engine/worksheet/run_command.h"
#include "engine/worksheet/worksheet.h"

namespace matrices {

inline std::uint64_t bits(double value)
{
    std::uint64_t pattern;
    std::memcpy(&pattern, &value, sizeof pattern);
    return pattern;
}

using GridTexts = std::array<std::string, 25>;
using AllTexts = std::array<std::string, kFieldCount>;

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        establishFloatEnvironment();
        setSeparateurDecimal(U',');
        for (int k = 0; k < 25; ++k) {
            cells.setText(cellIndex(Grid::M, 1, 1) + k, "0");
            cells.setText(cellIndex(Grid::N, 1, 1) + k, "0");
        }
        cells.setText(kEdit1, "avant");
    }

    void set(Grid grid, int i, int j, const std::string& text) { cells.setText(cellIndex(grid, i, j), text); }
    std::string text(Grid grid, int i, int j) const { return std::string(cells.text(cellIndex(grid, i, j))); }
    std::string message() const { return std::string(cells.text(kEdit1)); }

    void setGrid(Grid grid, const GridTexts& texts)
    {
        for (int k = 0; k < 25; ++k)
            cells.setText(cellIndex(grid, 1, 1) + k, texts[k]);
    }

    GridTexts gridTexts(Grid grid) const
    {
        GridTexts texts;
        for (int k = 0; k < 25; ++k)
            texts[k] = cells.text(cellIndex(grid, 1, 1) + k);
        return texts;
    }

    AllTexts allTexts() const
    {
        AllTexts texts;
        for (int field = 0; field < kFieldCount; ++field)
            texts[field] = cells.text(field);
        return texts;
    }

    void setDiagonal(Grid grid, const std::array<std::string, 5>& diagonal)
    {
        for (int i = 1; i <= 5; ++i)
            set(grid, i, i, diagonal[i - 1]);
    }

    // Runs a command that must fail, as the window runs it, and returns the
    // text of its error box.
    std::string failureOf(void (Worksheet::*command)())
    {
        const std::optional<std::string> box = runStep([&] { (sheet.*command)(); });
        if (!box)
            ADD_FAILURE() << "the command did not fail";
        return box.value_or("");
    }

    // Distinct values in every numeric variable, to tell what a command wrote.
    void fillNumericVariables()
    {
        for (int k = 0; k < 25; ++k) {
            sheet.MatM[k] = 100 + k;
            sheet.MatN[k] = 200 + k;
            sheet.MatR[k] = 300 + k;
            sheet.Table4[k] = 400 + k;
        }
        sheet.DetM = 500;
        sheet.DetN = 600;
    }

    TextStore cells;
    Worksheet sheet{cells};
};

}  // namespace matrices
