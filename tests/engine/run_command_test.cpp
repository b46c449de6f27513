// SPDX-License-Identifier: GPL-3.0-or-later
// The command table and the one path by which every caller runs a command.
#include <cfenv>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

#include "command_test_fixture.h"
#include "engine/worksheet/commands.h"
#include "engine/worksheet/run_command.h"

namespace matrices {
namespace {

// Checks that each entry of kCommands is complete and can be looked up by name, then that
// runCommand and runStep turn the outcome of a step into an optional box text: nothing on success,
// the failure's message otherwise. The sheet's own message shows whether a command got as far as
// reporting its result.
TEST(CommandTableTest, EveryNameFindsItsOwnCommand)
{
    std::set<std::string_view> names;
    for (const Command& command : kCommands) {
        EXPECT_TRUE(names.insert(command.name).second) << command.name << " is in the table twice";
        // Addresses are compared, so finding a different entry with equal content would still
        // fail.
        EXPECT_EQ(findCommand(command.name), &command) << command.name;
        EXPECT_FALSE(command.caption.empty()) << command.name;
        EXPECT_NE(command.handler, nullptr) << command.name;
    }
    EXPECT_EQ(findCommand("Fin"), nullptr);
    EXPECT_EQ(findCommand("produit"), nullptr);
}

using RunCommandTest = CommandTest;

TEST_F(RunCommandTest, ACompletedCommandGivesNoBox)
{
    EXPECT_EQ(runCommand(sheet, *findCommand("Somme")), std::nullopt);
    EXPECT_EQ(message(), "La somme des matrices Mn,p & Nn,p est telle que =");
}

// The overflow leaves its flag raised in the unit; the run path clears it.
TEST_F(RunCommandTest, AFailureGivesTheBoxTextInAnEstablishedEnvironment)
{
    set(Grid::M, 1, 1, "1E308");
    set(Grid::N, 1, 1, "1E308");
    // 1E308 + 1E308 = 2E308 lies above the largest double, about 1.8E308, so the sum cannot be
    // stored.
    EXPECT_EQ(runCommand(sheet, *findCommand("Somme")), "Débordement en virgule flottante.");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    // The failed command has left the earlier message in place.
    EXPECT_EQ(message(), "avant");
}

TEST(RunStepTest, AnyExceptionGivesItsMessageUnderTheFullStopRule)
{
    EXPECT_EQ(runStep([] { throw std::out_of_range("hors limites"); }), "hors limites.");
    EXPECT_EQ(runStep([] { throw Failure("fin."); }), "fin.");
    EXPECT_EQ(runStep([] {}), std::nullopt);
}

TEST(RunStepTest, MemoryThatRunsOutGivesTheOutOfMemoryText)
{
    EXPECT_EQ(runStep([] { throw std::bad_alloc(); }), "Mémoire insuffisante pour mener la commande à son terme.");
}

}  // namespace
}  // namespace matrices
