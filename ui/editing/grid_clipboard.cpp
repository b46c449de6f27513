// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/grid_clipboard.h"

#include <memory>
#include <optional>

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "engine/clipboard/block_paste.h"
#include "engine/numbers/decimal_separator.h"
#include "engine/worksheet/failure.h"
#include "engine/clipboard/pasted_block.h"
#include "ui/text_field/text_field.h"
#include "engine/worksheet/texts.h"
#include "window_table/window_texts.h"

namespace matrices {

namespace {

int fieldOf(const QObject* field) { return *fieldIndex(field->objectName().toStdString()); }

bool isCell(const QObject* field) { return fieldOf(field) < kEdit1; }

Grid gridOf(const QObject* cell) { return static_cast<Grid>(fieldOf(cell) / 25); }

bool isInputCell(const QObject* field) { return isCell(field) && gridOf(field) != Grid::R; }

// A whole grid as the window copies it, besides its text and HTML table:
// pasted back, its texts come back whole, blanks around them included.
constexpr char kGridCopyFormat[] = "application/x-matrices5x5-grid";

bool isCopyGridKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_C
           && (key->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier);
}

// The field's own "Coller" entry, which the field names after its icon.
QAction* pasteEntry(const QMenu& menu)
{
    return menu.findChild<QAction*>(QStringLiteral("edit-paste"), Qt::FindDirectChildrenOnly);
}

// A text of one line with line ends around it, without them; nothing for
// any other text.
std::optional<QString> singleLine(const QString& text)
{
    const std::string utf8 = text.toStdString();
    const std::string_view line = pastedLine(utf8);
    if (line.size() == utf8.size())
        return std::nullopt;
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace

GridClipboard::GridClipboard(CellAccess& cells, const Worksheet& sheet, WorksheetHistory& history,
                             Dispatch dispatch, QObject* parent)
    : QObject(parent), cells_(cells), sheet_(sheet), history_(history), dispatch_(std::move(dispatch))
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
        if (isCopyGridKey(key) && isCell(cell)) {
            copyGrid(gridOf(cell), std::nullopt);
            return true;
        }
        return key->matches(QKeySequence::Paste) && pasteInto(cell, QClipboard::Clipboard);
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (isInputCell(cell))
            return pasteAsBlock(cell, QClipboard::Selection);
        cell->deselect();
        return pasteLine(cell, QClipboard::Selection);
    case QEvent::Drop: return dropLine(cell, static_cast<QDropEvent*>(event));
    case QEvent::ContextMenu:
        showEditingMenu(cell, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

// The clipboard is read inside the dispatch, as a long text may not find the
// memory; what is not a block is left to the field.
bool GridClipboard::pasteAsBlock(TextField* cell, QClipboard::Mode mode)
{
    // What the field itself inserts, once the dispatch is over: a single
    // line without its line ends.
    std::optional<QString> line;
    bool handled = true;
    dispatch_([&] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
        if (!data) {
            handled = false;
            return;
        }
        const QLatin1String gridCopy(kGridCopyFormat);
        const int start = fieldOf(cell);
        if (data->hasFormat(gridCopy)) {
            pasteBlockStep(start, readGridCopy(data->data(gridCopy).toStdString()));
            return;
        }
        const std::string text = data->text().toStdString();
        const PastedText pasted = readPastedText(text, SeparateurDecimal());
        switch (pasted.kind) {
        case PastedText::Kind::Block: pasteBlockStep(start, pasted.block); return;
        case PastedText::Kind::Unreadable: throw Failure(kUnreadableBlockText);
        case PastedText::Kind::OneText:
            if (pasted.oneText == text)
                handled = false;
            else
                line = QString::fromStdString(pasted.oneText);
            return;
        }
    });
    if (line) {
        // The middle button pastes where it was pressed, as the field does.
        if (mode == QClipboard::Selection)
            cell->deselect();
        cell->insert(*line);
    }
    return handled;
}

// Runs inside the dispatch of the paste.
void GridClipboard::pasteBlockStep(int start, const PastedBlock& block)
{
    if (blockFits(start, block))
        history_.record(kBlockPasteCaption);
    pasteBlock(cells_, start, block);
}

bool GridClipboard::pasteLine(TextField* field, QClipboard::Mode mode)
{
    const std::optional<QString> line = singleLine(QGuiApplication::clipboard()->text(mode));
    if (!line)
        return false;
    field->insert(*line);
    return true;
}

bool GridClipboard::dropLine(TextField* field, QDropEvent* drop)
{
    if (!drop->mimeData()->hasText())
        return false;
    const std::optional<QString> line = singleLine(drop->mimeData()->text());
    if (!line)
        return false;
    field->setCursorPosition(field->positionAt(drop->position().toPoint()));
    drop->acceptProposedAction();
    field->insert(*line);
    return true;
}

bool GridClipboard::pasteInto(TextField* field, QClipboard::Mode mode)
{
    return isInputCell(field) ? pasteAsBlock(field, mode) : pasteLine(field, mode);
}

void GridClipboard::paste(TextField* field, QClipboard::Mode mode)
{
    if (!pasteInto(field, mode))
        field->paste(mode);
}

void GridClipboard::copyGrid(Grid grid, std::optional<Notation> notation)
{
    dispatch_([&] {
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

void GridClipboard::copyResults(Notation notation)
{
    dispatch_([&] {
        auto data = std::make_unique<QMimeData>();
        data->setText(QString::fromStdString(matrixAsNotation(sheet_.MatR, notation)));
        QGuiApplication::clipboard()->setMimeData(data.release());
    });
}

void GridClipboard::addGridCopies(QMenu* menu, Grid grid)
{
    menu->addSeparator();
    QAction* copy = menu->addAction(QString::fromUtf8(kCopyGridItemText) + QLatin1Char('\t')
                                    + QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
    connect(copy, &QAction::triggered, this, [this, grid] { copyGrid(grid, std::nullopt); });
    QMenu* copyAs = menu->addMenu(QString::fromUtf8(kCopyGridAsMenuText));
    const std::pair<const char*, Notation> notations[] = {
        {"Octave / MATLAB", Notation::Octave},
        {"Python (NumPy)", Notation::NumPy},
        {"LaTeX", Notation::LaTeX},
    };
    for (const auto& [caption, notation] : notations)
        connect(copyAs->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, grid, notation = notation] { copyGrid(grid, notation); });
    if (grid != Grid::R)
        return;
    QMenu* exactAs = menu->addMenu(QStringLiteral("Copier les valeurs exactes comme"));
    exactAs->setEnabled(resultsShow(cells_, sheet_.MatR));
    for (const auto& [caption, notation] : notations)
        connect(exactAs->addAction(QString::fromUtf8(caption)), &QAction::triggered, this,
                [this, notation = notation] { copyResults(notation); });
}

// The field's own editing menu, shown as the field shows it, its "Coller"
// going through the block paste in grids M and N and leaving a single line's
// line end out elsewhere, and in the cells the copies of the whole grid
// below its own entries.
void GridClipboard::showEditingMenu(TextField* cell, const QPoint& position)
{
    QMenu* menu = cell->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* pasteAction = pasteEntry(*menu)) {
        disconnect(pasteAction, nullptr, cell, nullptr);
        connect(pasteAction, &QAction::triggered, this, [this, cell] { paste(cell, QClipboard::Clipboard); });
    }
    if (isCell(cell))
        addGridCopies(menu, gridOf(cell));
    menu->popup(position);
}

}  // namespace matrices
