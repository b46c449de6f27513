// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of whole steps: every text and every numeric variable comes
// back bit for bit, also after a command that failed part-way.
#include "command_test_fixture.h"
#include "engine/worksheet/commands.h"
#include "engine/worksheet/run_command.h"
#include "engine/history/worksheet_history.h"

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

// The steps hold at most the byte bound of texts, the oldest going first; a
// text that stays in its cell counts once; a step larger than the bound is
// kept alone.
class BoundedHistoryTest : public ::testing::Test {
protected:
    static constexpr std::size_t kBound = 10'000;

    // Records a step with a text of `length` characters in the first cell,
    // then gives the cell another text.
    void step(std::size_t length, char filler)
    {
        cells.setText(0, std::string(length, filler));
        history.record("pas");
    }

    int undoable()
    {
        int count = 0;
        for (; history.undoCaption(); ++count)
            history.undo();
        return count;
    }

    TextStore cells;
    Worksheet sheet{cells};
    WorksheetHistory history{cells, sheet, WorksheetHistory::kDepth, kBound};
};

TEST_F(BoundedHistoryTest, TheOldestStepsGoFirst)
{
    for (char filler : {'a', 'b', 'c', 'd', 'e'})
        step(3'000, filler);
    EXPECT_LE(history.heldBytes(), kBound);
    cells.setText(0, "now");
    EXPECT_EQ(undoable(), 3);
    EXPECT_EQ(cells.text(0), std::string(3'000, 'c'));
}

TEST_F(BoundedHistoryTest, ATextThatStaysCountsOnce)
{
    cells.setText(1, std::string(9'000, '7'));
    for (char filler : {'a', 'b', 'c', 'd', 'e'})
        step(10, filler);
    EXPECT_EQ(undoable(), 5);
    EXPECT_EQ(cells.text(0), std::string(10, 'a'));
}

TEST_F(BoundedHistoryTest, AStepLargerThanTheBoundIsKeptAlone)
{
    step(100, 'a');
    step(50'000, 'b');
    EXPECT_EQ(history.heldBytes(), 50'000u);
    cells.setText(0, "now");
    history.undo();
    EXPECT_EQ(cells.text(0), std::string(50'000, 'b'));
    EXPECT_FALSE(history.undoCaption());
    // Its redo side is the only other step, so both are kept.
    history.redo();
    EXPECT_EQ(cells.text(0), "now");
}

TEST_F(BoundedHistoryTest, ForgettingEveryStepGivesBackEveryByte)
{
    cells.setText(1, std::string(2'000, '7'));
    for (char filler : {'a', 'b', 'c', 'd'})
        step(1'000, filler);
    undoable();
    history.record("pas");
    // The one step left holds the two texts as the cells stand.
    EXPECT_EQ(history.heldBytes(), 3'000u);
}

// A cell write that runs out of memory leaves the history as it was, so
// that undo can be tried again.
class FailingStore : public TextStore {
public:
    void setText(int field, std::string_view text) override
    {
        if (failing)
            throw std::bad_alloc();
        TextStore::setText(field, text);
    }
    bool failing = false;
};

TEST(WorksheetHistoryFailureTest, AFailedWriteLeavesTheHistoryAsItWas)
{
    FailingStore cells;
    Worksheet sheet(cells);
    WorksheetHistory history(cells, sheet);
    cells.setText(0, "avant");
    history.record("Somme");
    cells.setText(0, "après");
    for (void (WorksheetHistory::*move)() : {&WorksheetHistory::undo, &WorksheetHistory::redo}) {
        const std::string before(cells.text(0));
        const std::size_t held = history.heldBytes();
        cells.failing = true;
        EXPECT_THROW((history.*move)(), std::bad_alloc);
        cells.failing = false;
        EXPECT_EQ(cells.text(0), before);
        EXPECT_EQ(history.heldBytes(), held);
        (history.*move)();
        EXPECT_NE(cells.text(0), before);
    }
    EXPECT_EQ(cells.text(0), "après");
    EXPECT_EQ(history.undoCaption(), "Somme");
    EXPECT_FALSE(history.redoCaption());
}

}  // namespace
}  // namespace matrices
