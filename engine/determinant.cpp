// SPDX-License-Identifier: GPL-3.0-or-later
#include "determinant.h"

namespace matrices {

IndexList allIndices() { return IndexList{{1, 2, 3, 4, 5}, 5}; }

IndexList without(const IndexList& list, int position)
{
    IndexList rest;
    for (int t = 0; t < list.count; ++t)
        if (t != position)
            rest.index[rest.count++] = list.index[t];
    return rest;
}

Extended subDeterminant(const Matrix& a, const IndexList& rows, const IndexList& columns)
{
    if (rows.count == 2) {
        const int r = rows.index[0], s = rows.index[1];
        const int p = columns.index[0], q = columns.index[1];
        const Extended first = Extended(a[elementIndex(r, p)]) * Extended(a[elementIndex(s, q)]);
        const Extended second = Extended(a[elementIndex(r, q)]) * Extended(a[elementIndex(s, p)]);
        return first - second;
    }
    const int r1 = rows.index[0];
    const IndexList lowerRows = without(rows, 0);
    Extended sum = subDeterminant(a, lowerRows, without(columns, 0)) * Extended(a[elementIndex(r1, columns.index[0])]);
    for (int t = 1; t < columns.count; ++t) {
        const Extended term =
            subDeterminant(a, lowerRows, without(columns, t)) * Extended(a[elementIndex(r1, columns.index[t])]);
        sum = (t % 2 == 1) ? sum - term : sum + term;
    }
    return sum;
}

Extended determinant(const Matrix& a) { return subDeterminant(a, allIndices(), allIndices()); }

Extended minor(const Matrix& a, int i, int j)
{
    return subDeterminant(a, without(allIndices(), i - 1), without(allIndices(), j - 1));
}

}  // namespace matrices
