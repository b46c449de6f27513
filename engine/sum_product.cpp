#include "number_text.h"
#include "worksheet.h"

namespace matrices {

namespace {

using Ext = long double;

Ext at(const Matrix& matrix, int i, int j) { return matrix[5 * (i - 1) + (j - 1)]; }

}  // namespace

// Each element is formed in extended precision and rounded once when stored;
// an overflowing element ends the command with the elements before it stored.

void Worksheet::SommeClick()
{
    LireMatrices();
    for (int k = 0; k < 25; ++k)
        MatR[k] = storeDouble(Ext(MatM[k]) + Ext(MatN[k]));
    AfficherResult();
    cells_.setText(kEdit1, "La somme des matrices Mn,p & Nn,p est telle que =");
}

void Worksheet::SoustractionClick()
{
    LireMatrices();
    for (int k = 0; k < 25; ++k)
        MatR[k] = storeDouble(Ext(MatM[k]) - Ext(MatN[k]));
    AfficherResult();
    cells_.setText(kEdit1, "La soustraction Mn,p - Nn,p des matrices est telle que =");
}

// Row i of M times column j of N, accumulated from the first product on:
// ((((p1 + p2) + p3) + p4) + p5), every product and partial sum in extended.
void Worksheet::ProduitClick()
{
    LireMatrices();
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            Ext sum = at(MatM, i, 1) * at(MatN, 1, j);
            for (int k = 2; k <= 5; ++k)
                sum = sum + at(MatM, i, k) * at(MatN, k, j);
            MatR[5 * (i - 1) + (j - 1)] = storeDouble(sum);
        }
    }
    AfficherResult_Produit();
    cells_.setText(kEdit1, "Le produit des matrices Mn,p & Nn,p est tel que :");
}

}  // namespace matrices
