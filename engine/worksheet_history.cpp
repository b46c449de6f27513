// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_history.h"

#include <utility>

namespace matrices {

// Takes snapshots of all cell texts and numeric variables, and moves between them for undo and
// redo. A snapshot shares each text equal to the same field's text in a given earlier one, so only
// changed cells cost a new string. Recording saves the present state, so it has to come before the
// change it captions; undo and redo then swap the present state with a saved one.
WorksheetState captureState(const CellAccess& cells, const Worksheet& sheet, const WorksheetState* shared)
{
    WorksheetState state{{}, sheet.numericState()};
    for (int field = 0; field < kFieldCount; ++field) {
        const std::string_view text = cells.text(field);
        if (shared && *shared->texts[field] == text)
            state.texts[field] = shared->texts[field];
        else
            state.texts[field] = std::make_shared<const std::string>(text);
    }
    return state;
}

void restoreState(const WorksheetState& state, CellAccess& cells, Worksheet& sheet)
{
    for (int field = 0; field < kFieldCount; ++field)
        if (cells.text(field) != *state.texts[field])
            cells.setText(field, *state.texts[field]);
    sheet.setNumericState(state.numbers);
}

void WorksheetHistory::record(std::string caption)
{
    // This pointer into the deque is used only by captureState, which finishes before push_back
    // adds the step.
    const WorksheetState* last = undoSteps_.empty() ? nullptr : &undoSteps_.back().state;
    undoSteps_.push_back({std::move(caption), captureState(cells_, sheet_, last)});
    if (undoSteps_.size() > depth_)
        undoSteps_.pop_front();
    // The undone steps led on from a state that the new action replaces.
    redoSteps_.clear();
}

std::optional<std::string> WorksheetHistory::undoCaption() const
{
    if (undoSteps_.empty())
        return std::nullopt;
    return undoSteps_.back().caption;
}

std::optional<std::string> WorksheetHistory::redoCaption() const
{
    if (redoSteps_.empty())
        return std::nullopt;
    return redoSteps_.back().caption;
}

void WorksheetHistory::undo()
{
    if (undoSteps_.empty())
        return;
    Step step = std::move(undoSteps_.back());
    undoSteps_.pop_back();
    // The present state has to be captured before restoreState overwrites it; the caption is
    // copied so that redo shows the same one.
    redoSteps_.push_back({step.caption, captureState(cells_, sheet_, &step.state)});
    restoreState(step.state, cells_, sheet_);
}

void WorksheetHistory::redo()
{
    if (redoSteps_.empty())
        return;
    Step step = std::move(redoSteps_.back());
    redoSteps_.pop_back();
    undoSteps_.push_back({step.caption, captureState(cells_, sheet_, &step.state)});
    restoreState(step.state, cells_, sheet_);
}

}  // namespace matrices
