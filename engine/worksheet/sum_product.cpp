// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/number_text.h"
#include "engine/worksheet/texts.h"
#include "engine/worksheet/worksheet.h"

namespace matrices {

// Each element is formed in extended precision and rounded once when stored;
// an overflowing element ends the command with the elements before it stored.

void Worksheet::SommeClick()
{
    LireMatrices();
    for (int k = 0; k < 25; ++k)
        MatR[k] = storeDouble(Extended(MatM[k]) + Extended(MatN[k]));
    AfficherResult();
    cells_.setText(kEdit1, kSumSentence);
}

void Worksheet::SoustractionClick()
{
    LireMatrices();
    for (int k = 0; k < 25; ++k)
        MatR[k] = storeDouble(Extended(MatM[k]) - Extended(MatN[k]));
    AfficherResult();
    cells_.setText(kEdit1, kDifferenceSentence);
}

// Row i of M times column j of N, accumulated from the first product on:
// ((((p1 + p2) + p3) + p4) + p5), every product and partial sum in extended.
void Worksheet::ProduitClick()
{
    LireMatrices();
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            Extended sum = Extended(MatM[elementIndex(i, 1)]) * Extended(MatN[elementIndex(1, j)]);
            for (int k = 2; k <= 5; ++k)
                sum = sum + Extended(MatM[elementIndex(i, k)]) * Extended(MatN[elementIndex(k, j)]);
            MatR[elementIndex(i, j)] = storeDouble(sum);
        }
    }
    AfficherResult_Produit();
    cells_.setText(kEdit1, kProductSentence);
}

}  // namespace matrices
