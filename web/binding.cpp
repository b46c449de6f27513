// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as the web page reaches it: C functions on one calculator, the
// texts crossing as UTF-8 bytes. The page writes a text into the calculator's
// inbox and then names what to do with it; a text handed back (the error
// box's text, a copy, a caption) waits in the reply until the next call.
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "engine/clipboard/block_paste.h"
#include "engine/worksheet/cells.h"
#include "engine/worksheet/commands.h"
#include "engine/numbers/decimal_separator.h"
#include "engine/worksheet/failure.h"
#include "engine/numbers/float_environment.h"
#include "engine/clipboard/grid_writing.h"
#include "engine/numbers/number_text.h"
#include "engine/worksheet/numeric_state.h"
#include "engine/clipboard/pasted_block.h"
#include "engine/worksheet/run_command.h"
#include "engine/worksheet/texts.h"
#include "window_table_json.h"
#include "engine/worksheet/worksheet.h"
#include "engine/history/worksheet_history.h"

namespace matrices::web {

// The 76 texts, noting each field written since the page last asked, so
// that the page updates only the fields a step wrote.
class WatchedStore : public CellAccess {
public:
    std::string_view text(int field) const override { return texts_.text(field); }
    void setText(int field, std::string_view text) override
    {
        texts_.setText(field, text);
        written_.set(static_cast<std::size_t>(field));
    }
    void clearMessage() override
    {
        texts_.clearMessage();
        written_.set(kEdit1);
    }

    // Whether the field was written since the last call for it.
    bool takeWritten(int field)
    {
        const bool written = written_.test(static_cast<std::size_t>(field));
        written_.reset(static_cast<std::size_t>(field));
        return written;
    }

private:
    TextStore texts_;
    std::bitset<kFieldCount> written_;
};

struct Calculator {
    WatchedStore cells;
    Worksheet worksheet{cells};
    WorksheetHistory history{cells, worksheet};
    std::string inbox;
    std::string reply;
    double number = 0.0;

    // The outcome of a step for the page: 0 done, 1 failed, the error box's
    // text then in the reply.
    int outcome(std::optional<std::string> boxText)
    {
        if (!boxText)
            return 0;
        reply = std::move(*boxText);
        return 1;
    }
};

// What a copy writes: the texts as the cells show them, their HTML table, or
// the grid in one of the notations.
enum class CopyForm { Text = 0, Html = 1, Octave = 2, NumPy = 3, LaTeX = 4 };

// The notation of a copy in one (CopyForm::Octave to CopyForm::LaTeX).
Notation notationOf(CopyForm form)
{
    switch (form) {
    case CopyForm::NumPy: return Notation::NumPy;
    case CopyForm::LaTeX: return Notation::LaTeX;
    default: return Notation::Octave;
    }
}

std::string copyOf(const CellAccess& cells, Grid grid, CopyForm form)
{
    switch (form) {
    case CopyForm::Text: return gridAsTabText(cells, grid);
    case CopyForm::Html: return gridAsHtmlTable(cells, grid);
    default: return gridAsNotation(cells, grid, notationOf(form));
    }
}


}  // namespace matrices::web

using matrices::web::Calculator;

extern "C" {

// A calculator as the window shows it after start-up: the full reset has run.
// The page holds it as long as it lives, so it is never deleted.
EMSCRIPTEN_KEEPALIVE Calculator* matrices_create()
{
    matrices::establishFloatEnvironment();
    auto* calculator = new Calculator;
    calculator->worksheet.ResetClick();
    return calculator;
}

// Room for a text of `size` bytes, which the page then writes.
EMSCRIPTEN_KEEPALIVE char* matrices_inbox(Calculator* calculator, std::size_t size)
{
    calculator->inbox.resize(size);
    return calculator->inbox.data();
}

EMSCRIPTEN_KEEPALIVE const char* matrices_reply(Calculator* calculator) { return calculator->reply.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t matrices_reply_length(Calculator* calculator) { return calculator->reply.size(); }

// The field's text becomes the inbox's.
EMSCRIPTEN_KEEPALIVE void matrices_set_text(Calculator* calculator, int field)
{
    calculator->cells.setText(field, calculator->inbox);
    calculator->cells.takeWritten(field);
}

EMSCRIPTEN_KEEPALIVE const char* matrices_text(Calculator* calculator, int field)
{
    return calculator->cells.text(field).data();
}
EMSCRIPTEN_KEEPALIVE std::size_t matrices_text_length(Calculator* calculator, int field)
{
    return calculator->cells.text(field).size();
}

// Whether a step wrote the field since the page last asked.
EMSCRIPTEN_KEEPALIVE int matrices_written(Calculator* calculator, int field)
{
    return calculator->cells.takeWritten(field) ? 1 : 0;
}

// Runs the command whose button the inbox names, as a click does: a step the
// history can take back, then the command. -1 for a name with no command.
EMSCRIPTEN_KEEPALIVE int matrices_press(Calculator* calculator)
{
    const matrices::Command* command = matrices::findCommand(calculator->inbox);
    if (!command)
        return -1;
    std::optional<std::string> boxText =
        matrices::runStep([&] { calculator->history.record(std::string(command->caption)); });
    if (!boxText)
        boxText = matrices::runCommand(calculator->worksheet, *command);
    return calculator->outcome(std::move(boxText));
}

// A move of the focus by a key of the input cells blanks grid R, then the
// message line.
EMSCRIPTEN_KEEPALIVE void matrices_blank_after_move(Calculator* calculator)
{
    calculator->worksheet.Efface_Result();
    calculator->cells.clearMessage();
}

// Pastes the inbox's text into grid M or N from the field `start` when it is
// a block: 2 for a text that is none (the field takes it as typed), 3 for a
// single line the field takes without its line ends (in the reply), else the
// outcome. A grid's own copy comes back with its texts whole.
EMSCRIPTEN_KEEPALIVE int matrices_paste(Calculator* calculator, int start, int gridCopy)
{
    matrices::PastedText pasted;
    if (gridCopy) {
        pasted.kind = matrices::PastedText::Kind::Block;
        pasted.block = matrices::readGridCopy(calculator->inbox);
    } else {
        pasted = matrices::readPastedText(calculator->inbox, matrices::SeparateurDecimal());
    }
    switch (pasted.kind) {
    case matrices::PastedText::Kind::OneText:
        if (pasted.oneText == calculator->inbox)
            return 2;
        calculator->reply = std::move(pasted.oneText);
        return 3;
    case matrices::PastedText::Kind::Unreadable:
        return calculator->outcome(matrices::runStep([] { throw matrices::Failure(matrices::kUnreadableBlockText); }));
    case matrices::PastedText::Kind::Block: break;
    }
    return calculator->outcome(matrices::runStep([&] {
        if (matrices::blockFits(start, pasted.block))
            calculator->history.record(matrices::kBlockPasteCaption);
        matrices::pasteBlock(calculator->cells, start, pasted.block);
    }));
}

// The copy of a grid in one of its forms, in the reply, or the failure of a
// cell that is no number.
EMSCRIPTEN_KEEPALIVE int matrices_copy(Calculator* calculator, int grid, int form)
{
    std::string copy;
    const std::optional<std::string> boxText = matrices::runStep([&] {
        copy = matrices::web::copyOf(calculator->cells, static_cast<matrices::Grid>(grid),
                                     static_cast<matrices::web::CopyForm>(form));
    });
    if (!boxText)
        calculator->reply = std::move(copy);
    return calculator->outcome(boxText);
}

// The values the last command computed, at full precision, in a notation
// (CopyForm 2 to 4), in the reply.
EMSCRIPTEN_KEEPALIVE int matrices_copy_results(Calculator* calculator, int form)
{
    std::string copy;
    const std::optional<std::string> boxText = matrices::runStep([&] {
        copy = matrices::matrixAsNotation(calculator->worksheet.MatR,
                                          matrices::web::notationOf(static_cast<matrices::web::CopyForm>(form)));
    });
    if (!boxText)
        calculator->reply = std::move(copy);
    return calculator->outcome(boxText);
}

// Whether grid R shows the values of the last command, which its exact
// copies then write.
EMSCRIPTEN_KEEPALIVE int matrices_results_shown(Calculator* calculator)
{
    return matrices::resultsShow(calculator->cells, calculator->worksheet.MatR) ? 1 : 0;
}

// The inbox's text pasted into grid R or the message line: 1 for a single
// line the field takes without the line ends around it (in the reply), 0 for
// a text it takes as it is.
EMSCRIPTEN_KEEPALIVE int matrices_pasted_line(Calculator* calculator)
{
    const std::string_view line = matrices::pastedLine(calculator->inbox);
    if (line.size() == calculator->inbox.size())
        return 0;
    calculator->reply = std::string(line);
    return 1;
}

EMSCRIPTEN_KEEPALIVE void matrices_undo(Calculator* calculator) { calculator->history.undo(); }
EMSCRIPTEN_KEEPALIVE void matrices_redo(Calculator* calculator) { calculator->history.redo(); }

// The caption of the step that undo (0) or redo (1) would take, in the reply;
// 0 when there is none.
EMSCRIPTEN_KEEPALIVE int matrices_history_caption(Calculator* calculator, int redo)
{
    const std::optional<std::string> caption =
        redo ? calculator->history.redoCaption() : calculator->history.undoCaption();
    if (!caption)
        return 0;
    calculator->reply = *caption;
    return 1;
}

EMSCRIPTEN_KEEPALIVE void matrices_set_separator(char32_t character) { matrices::setSeparateurDecimal(character); }
EMSCRIPTEN_KEEPALIVE const char* matrices_separator() { return matrices::SeparateurDecimal().data(); }
EMSCRIPTEN_KEEPALIVE std::size_t matrices_separator_length() { return matrices::SeparateurDecimal().size(); }

// The inbox's text read as a cell's text and stored into a double, as a
// command reads it; the value then in matrices_number.
EMSCRIPTEN_KEEPALIVE int matrices_parse(Calculator* calculator)
{
    return calculator->outcome(matrices::runStep(
        [&] { calculator->number = matrices::storeDouble(matrices::LireNombre(calculator->inbox)); }));
}

// A finite double as a result cell shows it, in the reply.
EMSCRIPTEN_KEEPALIVE void matrices_format(Calculator* calculator, double value)
{
    calculator->reply = matrices::EcrireNombre(value);
}

// A double rounded to thousandths as the product's display rounds it.
EMSCRIPTEN_KEEPALIVE int matrices_round(Calculator* calculator, double value)
{
    return calculator->outcome(
        matrices::runStep([&] { calculator->number = matrices::ArrondirMillieme(value); }));
}

EMSCRIPTEN_KEEPALIVE double matrices_number(Calculator* calculator) { return calculator->number; }

// One of the six numeric variables: MatM, MatN, MatR, Table4 (element
// `index`), DetM, DetN.
EMSCRIPTEN_KEEPALIVE double matrices_variable(Calculator* calculator, int variable, int index)
{
    const matrices::NumericState& state = calculator->worksheet.numericState();
    const auto matrix = static_cast<std::size_t>(variable);
    if (matrix < std::size(matrices::kMatrixVariables))
        return (state.*matrices::kMatrixVariables[matrix].member)[static_cast<std::size_t>(index)];
    const std::size_t number = std::min(matrix - std::size(matrices::kMatrixVariables), std::size_t{1});
    return state.*matrices::kNumberVariables[number].member;
}

// Where the inbox's text, an error box's text, quotes a cell's text: its
// offset in bytes, or -1 when it quotes none; then its length.
EMSCRIPTEN_KEEPALIVE int matrices_quoted_offset(Calculator* calculator)
{
    const std::optional<matrices::QuotedText> quoted = matrices::quotedText(calculator->inbox);
    return quoted ? static_cast<int>(quoted->offset) : -1;
}
EMSCRIPTEN_KEEPALIVE int matrices_quoted_length(Calculator* calculator)
{
    const std::optional<matrices::QuotedText> quoted = matrices::quotedText(calculator->inbox);
    return quoted ? static_cast<int>(quoted->length) : 0;
}

// The window's table, in the reply.
EMSCRIPTEN_KEEPALIVE void matrices_window_table(Calculator* calculator)
{
    calculator->reply = matrices::web::windowTableJson();
}

}  // extern "C"
