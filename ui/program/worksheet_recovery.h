// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

#include "engine/worksheet/cells.h"
#include "engine/worksheet/worksheet.h"
#include "engine/history/worksheet_history.h"

namespace matrices {

// Keeps the worksheet in a file of the user's state folder while the window
// runs, so that it can be brought back after an abnormal end: written at
// most once a second after a change, from the event loop and never inside a
// command, atomically (a whole new file takes the old one's name), readable
// by the user alone. A normal end removes it. One window at a time keeps
// the file: another, and a folder that cannot be made or written, keep
// nothing and change nothing else.
class WorksheetRecovery : public QObject {
public:
    // The folder is "matrices" in $XDG_STATE_HOME, by default ~/.local/state.
    static QString defaultFolder();

    WorksheetRecovery(const QString& folder, const CellAccess& cells, const Worksheet& sheet, QObject* parent);

    // What an abnormal end left, read once, when this window keeps the file.
    std::optional<WorksheetState> left() const;

    // Removes what an abnormal end left, once its offer is declined.
    void forget();
    // The worksheet has changed: it is written within a second.
    void changed();
    // A normal end: the file goes, and nothing more is written.
    void end();

private:
    void write();

    const CellAccess& cells_;
    const Worksheet& sheet_;
    QString path_;
    QLockFile lock_;
    bool keeping_ = false;
    QTimer timer_;
};

// Asks in a box over the window whether to bring back what an abnormal end
// left; tells whether the user said yes.
bool offerRecovery(QWidget* window, const QString& applicationTitle);

}  // namespace matrices
