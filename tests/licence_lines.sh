#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every source and script file of the tree names its licence in one SPDX
# line within its first five lines: C++ sources and headers (.cpp, .h),
# CMake files (CMakeLists.txt, .cmake), shell scripts (.sh) and every other
# file that starts with "#!" (the tools, the CI entry, debian/rules). Lists
# the files without one.
#   licence_lines.sh SOURCE_DIR
set -euo pipefail
cd "$1"

line='SPDX-License-Identifier: GPL-3.0-or-later'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list_files() { git ls-files -z --cached --others --exclude-standard; }
else
    list_files() { find . -path './build*' -prune -o -path ./.git -prune -o -type f -print0; }
fi

checked=0 missing=0
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    case "$file" in
        *.cpp | *.h | *CMakeLists.txt | *.cmake | *.sh) ;;
        *.js | *.js.in | *.py | *.html | *.css) ;;
        *) head -c2 "$file" | cmp -s - <(printf '#!') || continue ;;
    esac
    checked=$((checked + 1))
    if ! head -n5 "$file" | grep -qF "$line"; then
        echo "no licence line: $file"
        missing=$((missing + 1))
    fi
done < <(list_files)
echo "$checked source and script files, $missing without the line \"$line\""
[ "$checked" -gt 0 ] && [ "$missing" -eq 0 ]
