// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of whole steps: every text and every numeric variable comes
// back bit for bit, also after a command that failed part-way.
#include "command_test_fixture.h"
#include "commands.h"
#include "run_command.h"
#include "worksheet_history.h"

namespace matrices {
namespace {

class WorksheetHistoryTest : public CommandTest {
protected:
    struct Snapshot {
        AllTexts texts;
        NumericState numbers;
    };

    Snapshot snapshot() const { return {allTexts(), sheet.numericState()}; }

    static void expectSame(const Snapshot& actual, const Snapshot& expected)
    {
        EXPECT_EQ(actual.texts, expected.texts);
        EXPECT_EQ(firstDifference(actual.numbers, expected.numbers), std::nullopt);
    }

    // Runs a command of the table as a button does: one recorded step.
    std::optional<std::string> press(const char* name)
    {
        const Command* command = findCommand(name);
        history.record(std::string(command->caption));
        return runCommand(sheet, *command);
    }

    void setInvertible(Grid grid)
    {
        setDiagonal(grid, {"2", "-4", "0,5", "8", "-1,25"});
        set(grid, 1, 5, "3");
        set(grid, 4, 2, "-0,1");
    }

    WorksheetHistory history{cells, sheet};
};

TEST_F(WorksheetHistoryTest, NothingToUndoOrRedoAtFirst)
{
    const Snapshot before = snapshot();
    EXPECT_FALSE(history.undoCaption());
    EXPECT_FALSE(history.redoCaption());
    history.undo();
    history.redo();
    expectSame(snapshot(), before);
}

// Commands that end normally and commands that fail part-way: each undo
// brings back the state before it; redo the state it was undone from, which
// is the state after it with what was typed before the next step.
TEST_F(WorksheetHistoryTest, UndoAndRedoEveryKindOfEnd)
{
    fillNumericVariables();
    setInvertible(Grid::M);
    setInvertible(Grid::N);
    struct Step {
        const char* name;
        std::function<void()> prepare;
        bool fails;
    };
    const Step steps[] = {
        {"InverserM", [] {}, false},
        {"Produit", [] {}, false},
        // The reading stops at b33: MatM and part of MatN are new.
        {"Somme", [this] { set(Grid::N, 3, 3, "abc"); }, true},
        // The product fails at R11 after writing MatR: a huge product.
        {"Produit",
         [this] {
             set(Grid::M, 1, 1, "1E16");
             setDiagonal(Grid::N, {"1", "1", "1", "1", "1"});
         },
         true},
        // The inverse of N shows its determinant and its comatrix before an
        // element of the inverse, -10^400, overflows.
        {"InverserN",
         [this] {
             set(Grid::M, 1, 1, "1");
             setDiagonal(Grid::N, {"1", "1E-200", "1", "1", "1"});
             set(Grid::N, 1, 2, "1E200");
             set(Grid::N, 1, 5, "0");
             set(Grid::N, 4, 2, "0");
         },
         true},
        {"Reset", [] {}, false},
    };
    std::vector<Snapshot> before, after;
    for (const Step& step : steps) {
        step.prepare();
        before.push_back(snapshot());
        const std::optional<std::string> failure = press(step.name);
        EXPECT_EQ(failure.has_value(), step.fails) << step.name;
        after.push_back(snapshot());
    }
    for (std::size_t k = std::size(steps); k-- > 0;) {
        SCOPED_TRACE(steps[k].name);
        EXPECT_EQ(history.undoCaption(), findCommand(steps[k].name)->caption);
        history.undo();
        expectSame(snapshot(), before[k]);
    }
    EXPECT_FALSE(history.undoCaption());
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(steps[k].name);
        EXPECT_EQ(history.redoCaption(), findCommand(steps[k].name)->caption);
        history.redo();
        expectSame(snapshot(), k + 1 < std::size(steps) ? before[k + 1] : after[k]);
    }
    EXPECT_FALSE(history.redoCaption());
}

// After an undo the next command computes what it computed then, failures
// included.
TEST_F(WorksheetHistoryTest, TheNextCommandAfterUndoComputesAsItWouldHaveThen)
{
    setInvertible(Grid::M);
    set(Grid::N, 2, 2, "1E16");
    press("InverserM");
    const Snapshot beforeProduct = snapshot();
    const std::optional<std::string> failureThen = press("Produit");
    const Snapshot afterProduct = snapshot();
    press("Reset");
    press("AdjointeM");
    history.undo();
    history.undo();
    history.undo();
    expectSame(snapshot(), beforeProduct);
    EXPECT_EQ(press("Produit"), failureThen);
    expectSame(snapshot(), afterProduct);
}

TEST_F(WorksheetHistoryTest, RedoBringsBackWhatWasTypedAfterTheStep)
{
    press("Somme");
    set(Grid::M, 2, 2, "typed later");
    const Snapshot typed = snapshot();
    history.undo();
    EXPECT_EQ(text(Grid::M, 2, 2), "0");
    history.redo();
    expectSame(snapshot(), typed);
}

TEST_F(WorksheetHistoryTest, ANewStepForgetsWhatCouldBeRedone)
{
    press("Somme");
    history.undo();
    ASSERT_TRUE(history.redoCaption());
    press("Soustraction");
    EXPECT_FALSE(history.redoCaption());
    EXPECT_EQ(history.undoCaption(), "Soustraction");
}

TEST_F(WorksheetHistoryTest, KeepsTheLastHundredSteps)
{
    for (int k = 0; k <= 100; ++k) {
        set(Grid::M, 1, 1, std::to_string(k));
        press("CopierMN");
    }
    int undone = 0;
    for (; history.undoCaption(); ++undone)
        history.undo();
    EXPECT_EQ(undone, 100);
    // The oldest step kept is the second: its state before has a11 = 1 and
    // b11 = 0, copied by the first.
    EXPECT_EQ(text(Grid::M, 1, 1), "1");
    EXPECT_EQ(text(Grid::N, 1, 1), "0");
}

// Only texts that differ are written back, so that a field keeps its own
// state (its caret, its own undo of typing) when its text comes back the same.
class CountingStore : public TextStore {
public:
    void setText(int field, std::string_view text) override
    {
        ++writes;
        TextStore::setText(field, text);
    }
    int writes = 0;
};

TEST(WorksheetStateTest, RestoreWritesOnlyTheTextsThatDiffer)
{
    CountingStore cells;
    Worksheet sheet(cells);
    cells.setText(3, "x");
    const WorksheetState state = captureState(cells, sheet);
    cells.setText(3, "y");
    cells.setText(kEdit1, "z");
    cells.writes = 0;
    restoreState(state, cells, sheet);
    EXPECT_EQ(cells.writes, 2);
    EXPECT_EQ(cells.text(3), "x");
    EXPECT_EQ(cells.text(kEdit1), "");
}

// A long text that stays in its cell across many steps is kept once: each
// state shares it with the state captured before.
TEST(WorksheetStateTest, AnUnchangedTextSharesTheStorageOfTheStateBefore)
{
    TextStore cells;
    Worksheet sheet(cells);
    cells.setText(0, std::string(1000000, '7'));
    cells.setText(1, "1");
    const WorksheetState before = captureState(cells, sheet);
    cells.setText(1, "2");
    const WorksheetState after = captureState(cells, sheet, &before);
    EXPECT_EQ(after.texts[0], before.texts[0]);
    EXPECT_NE(after.texts[1], before.texts[1]);
    EXPECT_EQ(*after.texts[1], "2");
    EXPECT_EQ(*after.texts[2], "");
}

}  // namespace
}  // namespace matrices
