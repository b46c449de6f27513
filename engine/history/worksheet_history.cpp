// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/history/worksheet_history.h"

#include <utility>

namespace matrices {

// Keeps undo and redo as snapshots of the worksheet, taken before a step runs or just before
// another state is brought back. Undo and redo move a caption from one deque to the other, pairing
// it with the state being left. A snapshot reuses the text storage of a neighbouring one where the
// texts are equal, and the pointers' use counts then tell how many bytes a step adds or frees.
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
    // Reached only when every cell write succeeded; a throw above leaves the numeric variables
    // untouched.
    sheet.setNumericState(state.numbers);
}

namespace {

// The bytes of the texts no other state holds.
std::size_t bytesHeldAlone(const WorksheetState& state)
{
    // A text in two steps has a use count of 2: if it is 10 bytes long, the first push adds 10 and
    // the second 0, and only the removal of its last holder subtracts 10.
    std::size_t bytes = 0;
    for (const auto& text : state.texts)
        if (text.use_count() == 1)
            bytes += text->size();
    return bytes;
}

}  // namespace

void WorksheetHistory::pushBack(std::deque<Step>& steps, Step step)
{
    steps.push_back(std::move(step));
    heldBytes_ += bytesHeldAlone(steps.back().state);
}

void WorksheetHistory::popBack(std::deque<Step>& steps)
{
    // The count must come before the pop, while the step still owns its texts.
    heldBytes_ -= bytesHeldAlone(steps.back().state);
    steps.pop_back();
}

void WorksheetHistory::popFront(std::deque<Step>& steps)
{
    heldBytes_ -= bytesHeldAlone(steps.front().state);
    steps.pop_front();
}

void WorksheetHistory::trim()
{
    while (undoSteps_.size() > depth_)
        popFront(undoSteps_);
    // The front of the redo deque is the step furthest from the present, so it goes first once no
    // undo step is left.
    while (heldBytes_ > byteBound_ && undoSteps_.size() + redoSteps_.size() > 1)
        popFront(undoSteps_.empty() ? redoSteps_ : undoSteps_);
}

void WorksheetHistory::record(std::string caption)
{
    const WorksheetState* last = undoSteps_.empty() ? nullptr : &undoSteps_.back().state;
    // The capture comes before the redo steps are dropped, so a failure in it leaves both deques
    // whole.
    Step step{std::move(caption), captureState(cells_, sheet_, last)};
    while (!redoSteps_.empty())
        popBack(redoSteps_);
    pushBack(undoSteps_, std::move(step));
    trim();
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

// The state left is kept on the other side before the cells are written, so
// that a failure at any point leaves cells and history as they were.
void WorksheetHistory::undo()
{
    if (undoSteps_.empty())
        return;
    // The reference stays valid through the push, which goes to the other deque, and the step is
    // popped only after its last use.
    const Step& step = undoSteps_.back();
    pushBack(redoSteps_, {step.caption, captureState(cells_, sheet_, &step.state)});
    try {
        restoreState(step.state, cells_, sheet_);
    } catch (...) {
        popBack(redoSteps_);
        throw;
    }
    popBack(undoSteps_);
    trim();
}

void WorksheetHistory::redo()
{
    if (redoSteps_.empty())
        return;
    const Step& step = redoSteps_.back();
    pushBack(undoSteps_, {step.caption, captureState(cells_, sheet_, &step.state)});
    try {
        restoreState(step.state, cells_, sheet_);
    } catch (...) {
        popBack(undoSteps_);
        throw;
    }
    popBack(redoSteps_);
    trim();
}

}  // namespace matrices
