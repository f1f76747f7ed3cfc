#!/usr/bin/env bash
# Fails when an #include "…" climbs or crosses a floor of scripts/floors.txt, when a core file
# includes a Qt file, when a source lies in no floor, on any include circle of files or folders,
# and when docs/architecture.md no longer shows a line of the table.
# Usage: check-floors.sh [source tree] (default: this repository).
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"
table=scripts/floors.txt
[ -f "$table" ] || { echo "check-floors: no $table in $root" >&2; exit 2; }

# The table shown in docs/architecture.md stays the one checked.
drift=0
if [ -f docs/architecture.md ]; then
    while IFS= read -r line; do
        grep -qxF -- "$line" docs/architecture.md && continue
        echo "check-floors: docs/architecture.md does not show the line \"$line\" of $table"
        drift=1
    done < <(sed 's/#.*//; s/[[:space:]]*$//' "$table" | grep .)
fi

# Every source under the top folders the table names.
mapfile -t tops < <(sed 's/#.*//' "$table" | tr ' :' '\n\n' | grep -v '^qt-layer$' | grep . | cut -d/ -f1 | sort -u)
existing=()
for t in "${tops[@]}"; do [ -d "$t" ] && existing+=("$t"); done
mapfile -t files < <(find "${existing[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.inc' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "check-floors: no sources in $root" >&2; exit 2; }

printf '%s\n' "${files[@]}" | awk '
function fail(msg) { print msg; bad = 1 }

# The listed folder a path lies in (the longest listed prefix of its folder), "" for none.
function roomOf(path,    dir, best, r) {
    dir = path; sub(/\/[^\/]*$/, "", dir)
    if (dir == path) dir = ""
    best = ""
    for (r in isRoom)
        if ((dir == r || index(dir, r "/") == 1) && length(r) > length(best)) best = r
    return best
}
function isQt(path, room) { return qtLayer[room] || path ~ /(^|\/)qt\// }

# a/b/../c → a/c; a/./b → a/b
function normal(path,    n, parts, out, m, i) {
    n = split(path, parts, "/"); m = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == ".." && m > 0 && out[m] != "..") { m--; continue }
        out[++m] = parts[i]
    }
    path = ""
    for (i = 1; i <= m; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
}
# An include resolved as the compiler finds it: beside the file, from the root, from tests/.
function resolve(from, name,    dir, p) {
    dir = from; sub(/\/[^\/]*$/, "", dir)
    p = normal(dir "/" name); if (p in isFile) return p
    p = normal(name); if (p in isFile) return p
    p = normal("tests/" name); if (p in isFile) return p
    return ""
}

# Tarjan: prints every strongly connected set of more than one node of graph g.
function circles(g, label,    n, list, i) {
    delete idx; delete low; delete onStack; depth = 0; counter = 0
    n = split(nodeList[g], list, " ")
    for (i = 1; i <= n; i++) if (!(list[i] in idx)) connect(g, label, list[i])
}
function connect(g, label, v,    n, i, w, list, members, c) {
    idx[v] = low[v] = ++counter; stack[++depth] = v; onStack[v] = 1
    n = split(adj[g, v], list, " ")
    for (i = 1; i <= n; i++) {
        w = list[i]
        if (!(w in idx)) { connect(g, label, w); if (low[w] < low[v]) low[v] = low[w] }
        else if (onStack[w] && idx[w] < low[v]) low[v] = idx[w]
    }
    if (low[v] != idx[v]) return
    members = ""; c = 0
    do { w = stack[depth--]; delete onStack[w]; members = members (c++ ? ", " : "") w } while (w != v)
    if (c > 1) fail(label " circle: " members)
}
function edge(g, a, b) {
    if (!((g, a) in isNode)) { isNode[g, a]; nodeList[g] = nodeList[g] " " a }
    if (!((g, b) in isNode)) { isNode[g, b]; nodeList[g] = nodeList[g] " " b }
    if (!((g, a, b) in seen)) { seen[g, a, b]; adj[g, a] = adj[g, a] " " b }
}

# 1. the table
FILENAME == table {
    sub(/#.*/, "")
    if (NF == 0) next
    if ($1 == "qt-layer") { for (i = 2; i <= NF; i++) qtLayer[$i] = 1; next }
    split($0, sides, ":")
    nUpper = split(sides[1], upper, " "); nLower = split(sides[2], lower, " ")
    for (j = 1; j <= nLower; j++)
        if (!(lower[j] in isRoom)) fail(table ": " lower[j] " is used before its own line")
    for (i = 1; i <= nUpper; i++) {
        if (upper[i] in isRoom) fail(table ": " upper[i] " has two lines")
        isRoom[upper[i]] = 1
        for (j = 1; j <= nLower; j++) {
            below[upper[i], lower[j]] = 1
            for (r in isRoom) if ((lower[j], r) in below) below[upper[i], r] = 1
        }
    }
    next
}
# 2. the list of sources
FILENAME == "-" {
    isFile[$0] = 1; ++nFiles
    if (roomOf($0) == "") fail($0 ": lies in no folder of " table)
    next
}
# 3. the sources
FNR == 1 { room = roomOf(FILENAME); qt = isQt(FILENAME, room) }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    name = $0; sub(/^[^"]*"/, "", name); sub(/".*$/, "", name)
    target = resolve(FILENAME, name)
    if (target == "" || target == FILENAME) next
    edge("file", FILENAME, target)
    toRoom = roomOf(target); toQt = isQt(target, toRoom)
    if (room == "" || toRoom == "") next
    edge("folder", room (qt ? "/qt" : ""), toRoom (toQt && !qtLayer[toRoom] ? "/qt" : ""))
    where = FILENAME ":" FNR ": includes " target
    if (toQt && !qt) fail(where ": a core file includes a Qt file")
    else if (room != toRoom && !((room, toRoom) in below))
        fail(where ": " toRoom " is not below " room)
}
END {
    circles("file", "file include")
    circles("folder", "folder include")
    if (bad) { print "check-floors: see " table " and docs/architecture.md"; exit 1 }
    print "check-floors: " nFiles " files, every include looks down"
}
' table="$table" "$table" - "${files[@]}"
exit "$drift"
