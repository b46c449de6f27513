// SPDX-License-Identifier: GPL-3.0-or-later
// worksheet-script [SCRIPT]: runs a script of cell edits and button presses
// against the engine and prints what the worksheet holds. Reads standard
// input when no SCRIPT is named. Exit status 0 when every line was
// understood, 1 when a line was bad, 2 when SCRIPT cannot be opened.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "script_runner.h"

int main(int argc, char* argv[])
{
    if (argc > 2) {
        std::cerr << "usage: worksheet-script [SCRIPT]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        // A directory opens as a stream on some systems but has no lines to read.
        std::error_code ignored;
        if (!std::filesystem::is_directory(argv[1], ignored))
            file.open(argv[1], std::ios::binary);
        if (!file.is_open()) {
            std::cerr << "worksheet-script: cannot open " << argv[1] << '\n';
            return 2;
        }
    }
    std::istream& script = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
    matrices::script::ScriptRunner runner(std::cout);
    const bool understood = runner.run(script);
    std::cout.flush();
    return understood ? 0 : 1;
}
