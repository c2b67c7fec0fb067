#!/bin/sh
# artool c, l and x on files of this machine: the files come back byte for
# byte, a name with backslashes lands in its directories, -v shows the
# callbacks, and a damaged archive ends with status 8.
# Usage: artool_test.sh ARTOOL WORKDIR
set -eu
artool=$1
work=$2
rm -rf "$work"
mkdir -p "$work/in"
cp /usr/share/common-licenses/GPL-3 "$work/in/gpl.txt"
head -c 20000 /usr/lib/x86_64-linux-gnu/libz.so.1 > "$work/in/lib.bin"
: > "$work/in/empty"

"$artool" c "$work/t.ar_" "$work/in/gpl.txt" 'BIN\LIB.BIN='"$work/in/lib.bin" "$work/in/empty"
"$artool" l "$work/t.ar_" > "$work/list"
grep -q '^gpl.txt  *-lh5-' "$work/list"
grep -q '^BIN\\LIB.BIN  *-lh5-' "$work/list"
grep -q '^empty  *-lh0-  *0  *0' "$work/list"

"$artool" x -v "$work/t.ar_" "$work/out" > "$work/events"
cmp "$work/in/gpl.txt" "$work/out/gpl.txt"
cmp "$work/in/lib.bin" "$work/out/BIN/LIB.BIN"
cmp "$work/in/empty" "$work/out/empty"
grep -q "^create-path $work/out/BIN\\\\LIB.BIN\$" "$work/events"
grep -q '^start gpl.txt ' "$work/events"
grep -q '^progress 100$' "$work/events"

size=$(wc -c < "$work/t.ar_")
head -c $((size - 1)) "$work/t.ar_" > "$work/cut.ar_"
status=0
"$artool" x "$work/cut.ar_" "$work/out2" 2> "$work/stderr" || status=$?
test "$status" -eq 8
grep -q '^Header sum error$' "$work/stderr"
echo ok
