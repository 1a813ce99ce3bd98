# Sourced by the end-to-end checks: a private suite laid out from the
# programs given, removed on exit with the tmux server of $sock, and fail().
# Usage: . suite.sh PROGRAM...; sets work, suite, data, clean_env and sock.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
run=$top/tests/e2e/tmuxrun

# Marks a parent program passes on; none may reach the programs under test.
clean_env=(env -u KORVAN_KEYS -u KORVAN_SCREEN -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_KEYS_BACK)

work=$(mktemp -d)
sock=
trap '[ -n "$sock" ] && "$run" stop "$sock"; rm -rf "$work"' EXIT
mkdir "$work/build"
cp "$@" "$work/build/"
"$top/scripts/layout" "$work/build" >/dev/null 2>&1 || { echo "FAIL: layout"; exit 1; }
suite=$work/build/suite
data=$suite/DATA

fail() {
    echo "FAIL: $*"
    if [ -n "$sock" ]; then echo "---- screen:"; "$run" screen "$sock"; fi
    exit 1
}
