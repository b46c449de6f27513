// SPDX-License-Identifier: GPL-3.0-or-later
// worksheet_script_dict BASE OUTPUT: writes the dictionary of the script
// fuzzer, the words of BASE followed by the name of every command of the
// table, so that a new button is pressed by the fuzzer without a word written
// for it.

#include <fstream>
#include <iostream>

#include "engine/worksheet/commands.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: worksheet_script_dict BASE OUTPUT\n";
        return 2;
    }
    std::ifstream base(argv[1], std::ios::binary);
    std::ofstream output(argv[2], std::ios::binary);
    if (!base || !output) {
        std::cerr << "worksheet_script_dict: cannot open " << (base ? argv[2] : argv[1]) << '\n';
        return 2;
    }
    output << base.rdbuf();
    for (const matrices::Command& command : matrices::kCommands)
        output << '"' << command.name << "\"\n";
    return output ? 0 : 1;
}
