#!/usr/bin/env bash
# The floor check on a small tree: a sound tree passes; each kind of fault fails with its message.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-floors.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# low ← mid/a, mid/b (neighbours) ← top; mid/a has a qt/ folder; app is Qt as a whole.
make_tree() {
    rm -rf "$tmp/tree" && mkdir -p "$tmp/tree/scripts" && cd "$tmp/tree"
    printf '%s\n' 'low :' 'mid/a mid/b : low' 'top : mid/a mid/b' 'qt-layer top' >scripts/floors.txt
    mkdir -p low mid/a/qt mid/a/deep mid/b top
    echo '#pragma once' >low/base.h
    printf '#include "low/base.h"\n' >mid/a/a.h
    printf '#include "a.h"\n#include "low/base.h"\n' >mid/a/deep/inner.cpp
    printf '#include "mid/a/a.h"\n' >mid/a/qt/view.h
    printf '#include "mid/b/b.h"\n' >mid/b/b.cpp
    echo '#pragma once' >mid/b/b.h
    printf '#include "mid/a/qt/view.h"\n#include "mid/b/b.h"\n' >top/main.cpp
}

# expect <name> <status> <text the output must hold>
expect() {
    local out status=0
    out=$(bash "$check" "$tmp/tree" 2>&1) || status=$?
    if [ "$status" != "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
        echo "FAILED: $1 (exit $status, wanted $2 and \"$3\"):"
        echo "$out"
        failures=$((failures + 1))
    fi
}

make_tree
expect "a sound tree" 0 "every include looks down"

make_tree
echo '#include "mid/b/b.h"' >>low/base.h
expect "an include upwards" 1 "low/base.h:2: includes mid/b/b.h: mid/b is not below low"

make_tree
echo '#include "mid/b/b.h"' >>mid/a/a.h
expect "an include to a neighbour" 1 "includes mid/b/b.h: mid/b is not below mid/a"

make_tree
echo '#include "mid/a/qt/view.h"' >>mid/a/a.h
expect "a core file including its own Qt layer" 1 "a core file includes a Qt file"

make_tree
echo '#include "b.cpp"' >>mid/b/b.h
expect "a file include circle" 1 "file include circle: "

make_tree
mkdir -p mid/c && touch mid/c/unplaced.cpp
expect "a file in no listed folder" 1 "mid/c/unplaced.cpp: lies in no folder"

make_tree
echo 'top : low' >>scripts/floors.txt
expect "a folder listed twice" 1 "top has two lines"

make_tree
mkdir -p docs && grep -v '^top' scripts/floors.txt >docs/architecture.md
expect "a table the architecture notes do not show" 1 "does not show the line \"top : mid/a mid/b\""

[ "$failures" -eq 0 ] && echo "check-floors: every case holds"
exit "$failures"
