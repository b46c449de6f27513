#include "determinant.h"

#include "number_text.h"

namespace matrices {

namespace {

using Ext = long double;

Ext element(const Matrix& a, int r, int c) { return a[5 * (r - 1) + (c - 1)]; }

}  // namespace

IndexList allIndices() { return IndexList{{1, 2, 3, 4, 5}, 5}; }

IndexList without(const IndexList& list, int position)
{
    IndexList rest;
    for (int t = 0; t < list.count; ++t)
        if (t != position)
            rest.index[rest.count++] = list.index[t];
    return rest;
}

Ext subDeterminant(const Matrix& a, const IndexList& rows, const IndexList& columns)
{
    if (rows.count == 2) {
        const int r = rows.index[0], s = rows.index[1];
        const int p = columns.index[0], q = columns.index[1];
        const Ext first = element(a, r, p) * element(a, s, q);
        const Ext second = element(a, r, q) * element(a, s, p);
        return first - second;
    }
    const int r1 = rows.index[0];
    const IndexList lowerRows = without(rows, 0);
    Ext sum = subDeterminant(a, lowerRows, without(columns, 0)) * element(a, r1, columns.index[0]);
    for (int t = 1; t < columns.count; ++t) {
        const Ext term = subDeterminant(a, lowerRows, without(columns, t)) * element(a, r1, columns.index[t]);
        sum = (t % 2 == 1) ? sum - term : sum + term;
    }
    return sum;
}

Ext determinant(const Matrix& a) { return subDeterminant(a, allIndices(), allIndices()); }

Ext minor(const Matrix& a, int i, int j)
{
    return subDeterminant(a, without(allIndices(), i - 1), without(allIndices(), j - 1));
}

std::string determinantSentence(Grid grid, double value)
{
    const char* prefix = grid == Grid::M ? "Le déterminant |M| de Mn,p a pour valeur : "
                                         : "Le déterminant |N| de Nn,p a pour valeur : ";
    return prefix + EcrireNombre(value);
}

// A determinant too large for a double fails at the store: the old value,
// grid R and the message line stay as they were.
void Worksheet::M_DETERMINANTClick()
{
    LireMatrices();
    DetM = storeDouble(determinant(MatM));
    Efface_Result();
    cells_.setText(kEdit1, determinantSentence(Grid::M, DetM));
}

void Worksheet::N_DETERMINANTClick()
{
    LireMatrices();
    DetN = storeDouble(determinant(MatN));
    Efface_Result();
    cells_.setText(kEdit1, determinantSentence(Grid::N, DetN));
}

}  // namespace matrices
