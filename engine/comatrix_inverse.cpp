#include "determinant.h"
#include "number_text.h"
#include "worksheet.h"

namespace matrices {

namespace {

using Ext = long double;

constexpr const char* kComatrixSentenceM = "La matrice adjointe ou comatrice com(M) de Mn,p est : ";
constexpr const char* kComatrixSentenceN = "La matrice adjointe ou comatrice com(N) de Nn,p est : ";
constexpr const char* kRefusalSentenceM =
    "Le déterminant de Mn,p est nul, la matrice ne peut pas être inversée !";
constexpr const char* kRefusalSentenceN =
    "Le déterminant de Nn,p est nul, la matrice ne peut pas être inversée !";

int position(int i, int j) { return 5 * (i - 1) + (j - 1); }

// The cofactors in row-major order, each stored before the next is formed;
// the sign goes onto the finished minor, so a zero minor at an odd position
// becomes a negative zero. An overflowing cofactor ends the loop with the
// earlier ones stored and the rest of the destination as it was.
void storeComatrix(const Matrix& a, Matrix& destination)
{
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            const Ext m = minor(a, i, j);
            destination[position(i, j)] = storeDouble((i + j) % 2 == 0 ? m : -m);
        }
    }
}

// Element (i, j) of the inverse: the reciprocal of the stored determinant
// times the cofactor of element (j, i), never the cofactor divided by the
// determinant (the two differ in the last bit for some values).
void storeInverse(double determinantValue, const Matrix& cofactors, Matrix& destination)
{
    const Ext reciprocal = 1.0L / Ext(determinantValue);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            destination[position(i, j)] = storeDouble(reciprocal * Ext(cofactors[position(j, i)]));
}

}  // namespace

void Worksheet::AdjointeMClick()
{
    LireMatrices();
    storeComatrix(MatM, MatR);
    AfficherResult();
    cells_.setText(kEdit1, kComatrixSentenceM);
}

void Worksheet::AdjointeNClick()
{
    LireMatrices();
    storeComatrix(MatN, MatR);
    AfficherResult();
    cells_.setText(kEdit1, kComatrixSentenceN);
}

// Built from the other commands, each run whole with its own reading, display
// and sentence: a failure leaves grid R and the message line as the last
// completed stage wrote them.
void Worksheet::InverserMClick()
{
    LireMatrices();
    M_DETERMINANTClick();
    if (DetM == 0.0) {
        ClearRes();
        cells_.setText(kEdit1, kRefusalSentenceM);
        return;
    }
    AdjointeMClick();
    ChargerTable4();
    storeInverse(DetM, Table4, MatR);
    AfficherResult();
    cells_.setText(kEdit1, determinantSentence(Grid::M, DetM));
}

void Worksheet::InverserNClick()
{
    LireMatrices();
    N_DETERMINANTClick();
    if (DetN == 0.0) {
        ClearRes();
        cells_.setText(kEdit1, kRefusalSentenceN);
        return;
    }
    AdjointeNClick();
    ChargerTable4();
    storeInverse(DetN, Table4, MatR);
    AfficherResult();
    cells_.setText(kEdit1, determinantSentence(Grid::N, DetN));
}

}  // namespace matrices
