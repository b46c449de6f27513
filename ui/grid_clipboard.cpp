// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_clipboard.h"

#include <memory>

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "block_paste.h"
#include "decimal_separator.h"
#include "pasted_block.h"
#include "text_field.h"
#include "texts.h"

namespace matrices {

namespace {

// Turns key, mouse and context-menu events of the cells into whole-grid clipboard work.
// eventFilter picks the case: pastes go through pasteAsBlock, whose false result leaves the paste
// to the field, and copies through copyGrid. Both touch the cells inside dispatch_. A cell is
// identified by its object name alone, from which its field index and then its grid are derived,
// so a watched field must bear a name that fieldIndex knows.
int fieldOf(const QObject* cell) { return *fieldIndex(cell->objectName().toStdString()); }

// Each grid takes 25 consecutive indices, in the order of Grid's values: index 30 gives 30 / 25 =
// 1, the second grid.
Grid gridOf(const QObject* cell) { return static_cast<Grid>(fieldOf(cell) / 25); }

bool isInputCell(const QObject* cell) { return gridOf(cell) != Grid::R; }

// A whole grid as the window copies it, besides its text and HTML table:
// pasted back, its texts come back whole, blanks around them included.
constexpr char kGridCopyFormat[] = "application/x-matrices5x5-grid";

bool isCopyGridKey(const QKeyEvent* key)
{
    // The keypad flag is ignored, but the other modifiers must match exactly, so Ctrl+Alt+Shift+C
    // is not taken.
    return key->key() == Qt::Key_C
           && (key->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier);
}

// The field's own "Coller" entry: the one whose shortcut is the paste key.
QAction* pasteEntry(const QMenu& menu)
{
    // Qt writes an entry's shortcut after a tab in its text, so this search does not depend on the
    // language of the entry.
    const QString shortcut = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions())
        if (action->text().endsWith(shortcut))
            return action;
    return nullptr;
}

}  // namespace

GridClipboard::GridClipboard(CellAccess& cells, WorksheetHistory& history, Dispatch dispatch,
                             QObject* parent)
    : QObject(parent), cells_(cells), history_(history), dispatch_(std::move(dispatch))
{
}

bool GridClipboard::eventFilter(QObject* watched, QEvent* event)
{
    // A field being destroyed is no TextField any more.
    auto* cell = qobject_cast<TextField*>(watched);
    if (!cell)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Taken in grid R as well, since copying changes no cell.
        if (isCopyGridKey(key)) {
            copyGrid(gridOf(cell), std::nullopt);
            return true;
        }
        // False, for another key, a cell of grid R or a text that is no block, lets the field
        // handle the key itself.
        return key->matches(QKeySequence::Paste) && isInputCell(cell) && pasteAsBlock(cell, QClipboard::Clipboard);
    }
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
               && QGuiApplication::clipboard()->supportsSelection() && isInputCell(cell)
               && pasteAsBlock(cell, QClipboard::Selection);
    case QEvent::ContextMenu:
        showEditingMenu(cell, static_cast<QContextMenuEvent*>(event)->globalPos());
        // The event stops here, or the field would open its own menu as well.
        return true;
    default:
        return false;
    }
}

// The clipboard is read inside the dispatch, as a long text may not find the
// memory; what is not a block is left to the field.
bool GridClipboard::pasteAsBlock(TextField* cell, QClipboard::Mode mode)
{
    bool isBlock = true;
    dispatch_([&] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
        const QLatin1String gridCopy(kGridCopyFormat);
        const std::optional<PastedBlock> block =
            !data                        ? std::nullopt
            : data->hasFormat(gridCopy) ? readGridCopy(data->data(gridCopy).toStdString())
                                         : readPastedBlock(data->text().toStdString(), SeparateurDecimal());
        isBlock = block.has_value();
        if (!block)
            return;
        const int start = fieldOf(cell);
        if (blockFits(start, *block))
            history_.record(kBlockPasteCaption);
        pasteBlock(cells_, start, *block);
    });
    return isBlock;
}

void GridClipboard::paste(TextField* cell, QClipboard::Mode mode)
{
    if (!pasteAsBlock(cell, mode))
        cell->paste();
}

void GridClipboard::copyGrid(Grid grid, std::optional<Notation> notation)
{
    dispatch_([&] {
        // Filled completely before the clipboard sees it: if writing the grid throws, the data is
        // freed and the clipboard keeps its content. On success release() passes ownership to the
        // clipboard.
        auto data = std::make_unique<QMimeData>();
        if (notation) {
            data->setText(QString::fromStdString(gridAsNotation(cells_, grid, *notation)));
        } else {
            const std::string texts = gridAsTabText(cells_, grid);
            data->setText(QString::fromStdString(texts));
            data->setHtml(QString::fromStdString(gridAsHtmlTable(cells_, grid)));
            data->setData(QLatin1String(kGridCopyFormat), QByteArray::fromStdString(texts));
        }
        QGuiApplication::clipboard()->setMimeData(data.release());
    });
}

// The field's own editing menu, shown as the field shows it, its "Coller"
// going through the block paste in grids M and N, and the copies of the
// whole grid below its own entries.
void GridClipboard::showEditingMenu(TextField* cell, const QPoint& position)
{
    QMenu* menu = cell->createStandardContextMenu();
    // The menu outlives this call, as popup() does not wait for a choice, so it deletes itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* pasteAction = isInputCell(cell) ? pasteEntry(*menu) : nullptr) {
        // Without this the entry would still trigger the field's own paste besides the one
        // connected below.
        disconnect(pasteAction, nullptr, cell, nullptr);
        connect(pasteAction, &QAction::triggered, this, [this, cell] { paste(cell, QClipboard::Clipboard); });
    }
    const Grid grid = gridOf(cell);
    menu->addSeparator();
    QAction* copy = menu->addAction(QStringLiteral("Copier la matrice\t")
                                    + QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
    connect(copy, &QAction::triggered, this, [this, grid] { copyGrid(grid, std::nullopt); });
    QMenu* copyAs = menu->addMenu(QStringLiteral("Copier la matrice comme"));
    const std::pair<const char*, Notation> notations[] = {
        {"Octave / MATLAB", Notation::Octave},
        {"Python (NumPy)", Notation::NumPy},
        {"LaTeX", Notation::LaTeX},
    };
    // The notation is captured under a new initialiser because a structured binding cannot be
    // captured by plain name before C++20.
    for (const auto& [caption, notation] : notations)
        connect(copyAs->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, grid, notation = notation] { copyGrid(grid, notation); });
    menu->popup(position);
}

}  // namespace matrices
