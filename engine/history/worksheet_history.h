// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/worksheet/cells.h"
#include "engine/worksheet/worksheet.h"

namespace matrices {

// The whole state of the calculator: the 76 texts and the six numeric
// variables. States share the storage of a text they hold alike, so that a
// long text that stays in a cell is kept once, however many steps hold it.
struct WorksheetState {
    std::array<std::shared_ptr<const std::string>, kFieldCount> texts;
    NumericState numbers;
};

// A text equal to that of the same field in `shared` shares its storage.
WorksheetState captureState(const CellAccess& cells, const Worksheet& sheet,
                            const WorksheetState* shared = nullptr);
// Writes back every text that differs, and all six variables bit for bit.
void restoreState(const WorksheetState& state, CellAccess& cells, Worksheet& sheet);

// The undo and redo of whole steps (a command, a block paste). Before a step
// runs, `record` keeps the state as it is then; `undo` brings it back, and
// keeps the state as it is at that moment for `redo`, so that redo also
// brings back what was typed after the step. A newly recorded step forgets
// what could be redone. The oldest steps are forgotten beyond the depth, and
// while the texts the steps hold take more than `byteBound` bytes (each text
// counted once, however many steps share it); a step that alone takes more
// is kept alone. Undo and redo change nothing, history or cells, when they
// cannot get the memory to keep the state they leave; a cell write that
// fails leaves the history as it was.
class WorksheetHistory {
public:
    static constexpr std::size_t kDepth = 100;
    static constexpr std::size_t kByteBound = std::size_t{128} << 20;

    WorksheetHistory(CellAccess& cells, Worksheet& sheet, std::size_t depth = kDepth,
                     std::size_t byteBound = kByteBound)
        : cells_(cells), sheet_(sheet), depth_(depth), byteBound_(byteBound) {}

    // The bytes of the texts the steps hold.
    std::size_t heldBytes() const { return heldBytes_; }

    void record(std::string caption);

    // The caption of the step that undo or redo would take back or again;
    // nothing when there is none.
    std::optional<std::string> undoCaption() const;
    std::optional<std::string> redoCaption() const;

    // Both do nothing when there is no step to take back or again.
    void undo();
    void redo();

private:
    struct Step {
        std::string caption;
        WorksheetState state;
    };

    // Adds a step at the back of `steps`, counting the texts it holds alone;
    // the step taken off a deque's back or front, counting out the texts it
    // held alone.
    void pushBack(std::deque<Step>& steps, Step step);
    void popBack(std::deque<Step>& steps);
    void popFront(std::deque<Step>& steps);
    // Forgets the oldest steps while there are more than the bounds allow.
    void trim();

    CellAccess& cells_;
    Worksheet& sheet_;
    std::size_t depth_;
    std::size_t byteBound_;
    std::size_t heldBytes_ = 0;
    std::deque<Step> undoSteps_;
    std::deque<Step> redoSteps_;
};

}  // namespace matrices
