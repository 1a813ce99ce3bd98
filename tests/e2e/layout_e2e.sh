#!/usr/bin/env bash
# Laying out the suite again while one of its programs runs from it: the
# program file is replaced, the running program goes on, nothing is left over.
# Usage: layout_e2e.sh PATH-TO-vesnado
set -u
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
vesnado=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$work/build"
cp "$vesnado" "$work/build/"
"$top/scripts/layout" "$work/build" >/dev/null || fail "first layout"
suite=$work/build/suite
cd "$suite" || exit 1

# The solver runs from the suite, held at the start by a key file that is a
# pipe nobody has written to yet.
mkfifo keys
env -u KORVAN_KEYS_BACK -u KORVAN_CLOCK -u KORVAN_TERMINAL KORVAN_KEYS=keys ./vesnado > out.txt 2>&1 &
pid=$!
for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$suite/vesnado" ] && break
    sleep 0.05
done
[ "$(readlink "/proc/$pid/exe")" = "$suite/vesnado" ] || fail "the solver is not running from the suite"
inode=$(stat -c %i vesnado)

"$top/scripts/layout" "$work/build" > layout.txt 2>&1 || { cat layout.txt; fail "layout while the solver runs"; }
[ "$(stat -c %i vesnado)" != "$inode" ] || fail "the program was not replaced"
cmp -s vesnado "$vesnado" || fail "the program laid out differs from the built one"
[ -x vesnado ] || fail "the program is not executable"
ls -A | grep -q '^\.vesnado' && fail "a temporary file was left: $(ls -A)"

# The running solver goes on: Escape at its prompt ends it normally.
printf '{Esc}' > keys
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || { cat out.txt; fail "the solver ended with status $status"; }
echo ok
