// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that Octave, NumPy, pandas and sympy write for a 3x3 matrix, kept as
// they wrote them (pandas' copies as to_clipboard put them on an X
// clipboard): each lands as the matrix, whatever the separator.
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/float_environment.h"
#include "engine/numbers/number_text.h"
#include "engine/clipboard/pasted_block.h"

namespace matrices {
namespace {

using Values = std::array<double, 9>;

// The matrix every file holds; Octave's exponent display shows one with
// 1e-3 where the other holds 0.125.
constexpr Values kMatrix = {4, -1.5, 0.25, 0.125, 2, -7, 10, 0.5, 3};
constexpr Values kMatrixWithExponent = {4, -1.5, 0.25, 1e-3, 2, -7, 10, 0.5, 3};

struct RealText {
    const char* file;
    const Values* values;  // nothing: the text reads as no form
};

const RealText kRealTexts[] = {
    {"octave_display.txt", &kMatrixWithExponent},
    {"octave_ans.txt", &kMatrixWithExponent},
    {"octave_disp.txt", &kMatrixWithExponent},
    {"octave_num2str.txt", &kMatrixWithExponent},
    {"octave_csvwrite.txt", &kMatrixWithExponent},
    {"octave_display_fixed.txt", &kMatrix},
    {"numpy_print.txt", &kMatrix},
    {"numpy_repr.txt", &kMatrix},
    {"numpy_savetxt.txt", &kMatrix},
    {"numpy_savetxt_comma.txt", &kMatrix},
    {"numpy_savetxt_tab.txt", &kMatrix},
    {"pandas_to_clipboard.txt", &kMatrix},
    {"pandas_to_clipboard_no_index.txt", &kMatrix},
    {"pandas_named_to_clipboard.txt", &kMatrix},
    {"pandas_to_string.txt", &kMatrix},
    {"pandas_named_to_string.txt", &kMatrix},
    {"pandas_to_csv.txt", &kMatrix},
    {"sympy_latex.txt", &kMatrix},
    {"sympy_latex_equation.txt", &kMatrix},
    {"sympy_latex_smallmatrix.txt", &kMatrix},
    {"sympy_latex_bmatrix.txt", &kMatrix},
    {"sympy_latex_rational.txt", nullptr},
};

std::string contentsOf(const std::string& file)
{
    std::ifstream stream(std::string(PASTED_TEXTS_DIR) + "/" + file, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

TEST(RealPastedTextsTest, EachLandsAsTheMatrixItHolds)
{
    establishFloatEnvironment();
    for (const char32_t separator : {U',', U'.'}) {
        setSeparateurDecimal(separator);
        for (const RealText& real : kRealTexts) {
            SCOPED_TRACE(std::string(real.file) + ", separator " + SeparateurDecimal());
            const std::string text = contentsOf(real.file);
            ASSERT_FALSE(text.empty());
            const PastedText pasted = readPastedText(text, SeparateurDecimal());
            if (!real.values) {
                EXPECT_EQ(pasted.kind, PastedText::Kind::Unreadable);
                continue;
            }
            ASSERT_EQ(pasted.kind, PastedText::Kind::Block);
            ASSERT_EQ(pasted.block.rowCount(), 3);
            ASSERT_EQ(pasted.block.columnCount(), 3);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    EXPECT_EQ(storeDouble(LireNombre(pasted.block.rows[i][j])), (*real.values)[3 * i + j])
                        << pasted.block.rows[i][j];
        }
    }
    setSeparateurDecimal(U'.');
}

}  // namespace
}  // namespace matrices
