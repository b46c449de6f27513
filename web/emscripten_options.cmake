# SPDX-License-Identifier: GPL-3.0-or-later
# Options of a WebAssembly build (tools/web), set before any target exists.
# A failing command throws and its caller catches: exception catching is
# off by default in this compiler. Memory grows with the texts of the cells.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The programs that run under Node.js (the script driver, the engine tests)
# read the machine's files and end with their exit status.
set(MATRICES_NODE_PROGRAM_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1)
