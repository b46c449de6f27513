// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/worksheet/cells.h"
#include "engine/numbers/matrix.h"
#include "engine/worksheet/numeric_state.h"
#include "engine/worksheet/texts.h"

namespace matrices {

class SubDeterminants;

// The calculator's state besides the texts: the six numeric variables (its
// NumericState), the shared procedures that move values between texts and
// numbers, and the commands of the buttons. The texts themselves stay behind
// the cell access. A command that fails throws Failure and leaves everything
// it wrote so far.
class Worksheet : public NumericState {
public:
    explicit Worksheet(CellAccess& cells) : cells_(cells) {}

    const NumericState& numericState() const { return *this; }
    void setNumericState(const NumericState& state) { static_cast<NumericState&>(*this) = state; }

    // Shared procedures.
    void LireMatrices();
    void AfficherResult();
    void AfficherResult_Produit();
    void ClearRes();
    void Efface_Result();
    void ChargerTable4();

    // Sum, difference and product.
    void ProduitClick();
    void SommeClick();
    void SoustractionClick();

    // Determinants.
    void M_DETERMINANTClick();
    void N_DETERMINANTClick();

    // Comatrices and inverses.
    void AdjointeMClick();
    void AdjointeNClick();
    void InverserMClick();
    void InverserNClick();

    // Commands that move texts without reading them as numbers.
    void TransposerMClick();
    void TransposerNClick();
    void copy_Res_MClick();
    void copy_Res_NClick();
    void CopierMNClick();
    void CopierNMClick();
    void M_ResetClick();
    void N_ResetClick();
    void ResetClick();

private:
    // The numeric variables of grid M or N.
    Matrix& matrixOf(Grid grid) { return grid == Grid::M ? MatM : MatN; }
    double& determinantOf(Grid grid) { return grid == Grid::M ? DetM : DetN; }

    // The commands that M and N share, on either grid.
    void determinantCommand(Grid grid);
    void comatrixCommand(Grid grid);
    void inverseCommand(Grid grid);
    // The stages of those three commands, on the values LireMatrices has just
    // stored, with the sub-determinants of that grid's matrix. The
    // determinant's stage returns the sentence it wrote, held in `sentence`.
    std::string_view determinantStage(Grid grid, SubDeterminants& subDeterminants, SentenceText& sentence);
    void comatrixStage(Grid grid, SubDeterminants& subDeterminants);
    void transposeCommand(Grid grid);
    // Templates, so that each copy and reset runs a loop of its own on fixed
    // grids.
    template <Grid source, Grid destination>
    void copyCommand();
    template <Grid grid>
    void resetGrid();

    CellAccess& cells_;
};

}  // namespace matrices
