#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# spdx_test.sh <source dir>: scripts/spdx-headers on a small tree outside git: which files it marks, in
# which comment, below a #! line, once only; --check fails exactly while a file lacks the line.
set -u
src=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
line="SPDX-License-Identifier: GPL-3.0-or-later"

mkdir -p "$tree/scripts" "$tree/game" "$tree/assets/stages" "$tree/debian"
cp "$src/scripts/spdx-headers" "$tree/scripts/"
sed -i "/^# $line\$/d" "$tree/scripts/spdx-headers" # the same fixture whether or not the tree is marked yet
printf '#pragma once\nint f();\n' >"$tree/game/a.h"
printf '// %s\nint f() { return 1; }\n' "$line" >"$tree/game/b.cpp"
printf 'add_library(game a.cpp)\n' >"$tree/game/CMakeLists.txt"
printf '#!/usr/bin/env bash\necho hi\n' >"$tree/run-me"
chmod +x "$tree/run-me"
printf '#!/usr/bin/make -f\n%%:\n\tdh $@\n' >"$tree/debian/rules"
printf 'stage one\n' >"$tree/assets/stages/01.txt"
printf '# a title\n' >"$tree/README.md"

listed=$("$tree/scripts/spdx-headers" --check 2>/dev/null)
[ $? -eq 1 ] || fail "--check passed a tree with unmarked files"
expected=$(printf '%s\n' debian/rules game/CMakeLists.txt game/a.h run-me scripts/spdx-headers | sort)
[ "$(sort <<<"$listed")" = "$expected" ] || fail "--check listed: $(echo $listed)"

"$tree/scripts/spdx-headers" || fail "adding the lines failed"
"$tree/scripts/spdx-headers" || fail "adding them again failed"
"$tree/scripts/spdx-headers" --check >/dev/null || fail "--check fails after the lines were added"

# file | first line | second line
while IFS='|' read -r file first second; do
  [ "$(sed -n 1p "$tree/$file")" = "$first" ] || fail "$file starts with $(sed -n 1p "$tree/$file")"
  [ "$(sed -n 2p "$tree/$file")" = "$second" ] || fail "$file goes on with $(sed -n 2p "$tree/$file")"
  [ "$(grep -c "$line" "$tree/$file")" -eq 1 ] || fail "$file has the line more than once"
done <<EOF_CASES
game/a.h|// $line|#pragma once
game/b.cpp|// $line|int f() { return 1; }
game/CMakeLists.txt|# $line|add_library(game a.cpp)
run-me|#!/usr/bin/env bash|# $line
debian/rules|#!/usr/bin/make -f|# $line
EOF_CASES
[ "$(cat "$tree/assets/stages/01.txt")" = "stage one" ] || fail "a stage text was marked"
[ "$(cat "$tree/README.md")" = "# a title" ] || fail "the README was marked"
[ -x "$tree/run-me" ] || fail "the script lost its executable bit"

[ $failures -eq 0 ]
