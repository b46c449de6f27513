// SPDX-License-Identifier: GPL-3.0-or-later
// The memory both histories hold with ten-million-character texts: the
// worksheet's steps, each command run with another long text in a cell,
// and a text field's own steps, each paste of a long text over the last.
// Prints the steps kept, what they hold and the resident memory before and
// after (the cells' own texts included).

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <QString>

#include "engine/worksheet/cells.h"
#include "ui/text_field/line_text.h"
#include "engine/worksheet/worksheet.h"
#include "engine/history/worksheet_history.h"

namespace {

constexpr int kLength = 10'000'000;
constexpr int kSteps = 30;

double residentMebibytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Each step puts a new long text in one of `cells` cells.
void worksheetHistory(int cellCount)
{
    matrices::TextStore cells;
    matrices::Worksheet sheet(cells);
    matrices::WorksheetHistory history(cells, sheet);
    const double before = residentMebibytes();
    for (int step = 0; step < kSteps; ++step) {
        cells.setText(step % cellCount, std::string(kLength, static_cast<char>('0' + step % 10)));
        history.record("Somme");
    }
    int undoable = 0;
    for (; history.undoCaption(); ++undoable)
        history.undo();
    std::printf("worksheet history, %d steps, each a new %d-character text in one of %d cell%s: %d step%s kept, "
                "holding %.1f MiB (bound %.1f MiB); resident %.1f -> %.1f MiB\n",
                kSteps, kLength, cellCount, cellCount == 1 ? "" : "s", undoable, undoable == 1 ? "" : "s",
                static_cast<double>(history.heldBytes()) / (1 << 20),
                static_cast<double>(matrices::WorksheetHistory::kByteBound) / (1 << 20), before, residentMebibytes());
}

void fieldSteps()
{
    matrices::LineText line;
    line.reset(QString());
    const double before = residentMebibytes();
    for (int step = 0; step < kSteps; ++step) {
        const QString pasted(kLength, QLatin1Char(static_cast<char>('0' + step % 10)));
        line.select(0, static_cast<int>(line.text().size()));
        line.insert(pasted);
    }
    int undoable = 0;
    for (; line.isUndoAvailable(); ++undoable)
        line.undo();
    std::printf("text field: %d pastes of a %d-character text: %d step%s kept (bound %.1f MiB), "
                "resident %.1f -> %.1f MiB\n",
                kSteps, kLength, undoable, undoable == 1 ? "" : "s",
                static_cast<double>(matrices::LineText::kStepBytes) / (1 << 20), before, residentMebibytes());
}

}  // namespace

int main()
{
    worksheetHistory(1);
    worksheetHistory(25);
    fieldSteps();
    return 0;
}
