// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>

#include <QString>
#include <QWidget>

#include "engine/worksheet/cells.h"
#include "engine/worksheet/commands.h"
#include "ui/window/line_edit_cells.h"
#include "ui/window/sentence_announcer.h"
#include "engine/worksheet/worksheet.h"
#include "engine/history/worksheet_history.h"

class QAction;
class QMenu;
class QPushButton;

namespace matrices {

class TextField;
class WorksheetRecovery;

struct ButtonControl;

// The calculator's one window. Its 76 text fields are the worksheet's cells;
// every command of the engine runs from a button, and every handler runs
// through one dispatch point that shows a failure in an error box.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The window with all its controls, already reset (FormCreate has run),
    // not yet shown. The title is the one every message box carries.
    explicit TForm1(const QString& applicationTitle);

    // From now on the worksheet is kept in `folder` for an abnormal end
    // (WorksheetRecovery); what an earlier one left there is offered back
    // first. A window that never calls this keeps nothing.
    void keepForRecovery(const QString& folder);

    // The error box for memory that ran out while the window handled an
    // event outside its dispatch.
    void showOutOfMemory();

protected:
    // A normal end: closing the window, Fin, Ctrl+Q.
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The key handler of the 50 input cells (EditxKeyDown).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame and every control, in the window-wide tab order
    // (form1_layout.cpp).
    void createControls();
    void addButton(QWidget* groupBox, const ButtonControl& control);

    // Runs a handler; a failure leaving it is shown in an error box, after
    // which the window goes on as the handler left it.
    void dispatch(const std::function<void()>& handler);
    // Dispatches a handler that writes each field at most once (a block
    // paste, an undo or redo of the history) all or nothing: after a failure
    // no field is written.
    void dispatchWhole(const std::function<void()>& handler);
    void runButton(const ButtonControl& control);
    // The error box; when there is not memory enough to show it, the box for
    // memory that ran out.
    void showFailure(const std::string& boxText);
    // After anything that may have changed the worksheet.
    void worksheetChanged();

    void FormCreate();
    void FinClick();
    void proposde1Click();

    // The key handler of the 50 input cells and of the window itself: Enter,
    // Page Down, Right and Down move forward, Page Up, Left and Up back,
    // whatever the modifiers. Tells whether the key made a move.
    bool EditxKeyDown(QObject* Sender, int Key);
    // A move along the window-wide tab order, then grid R and the message
    // line are blanked. The sender is not used.
    void SetFocusNextEdit(QObject* Sender);
    void SetFocusPreviousEdit(QObject* Sender);

    const QString applicationTitle_;
    std::array<TextField*, kFieldCount> fields_{};
    QMenu* PopupMenu1 = nullptr;
    QAction* proposde1 = nullptr;
    LineEditCells cells_;
    Worksheet worksheet_;
    // Every command run from a button, and every block paste, is a step.
    WorksheetHistory history_{cells_, worksheet_};
    WorksheetRecovery* recovery_ = nullptr;
    // Each button's command has its sentence spoken by screen readers.
    SentenceAnnouncer announcer_{*this};
};

}  // namespace matrices
