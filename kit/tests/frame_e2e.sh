#!/usr/bin/env bash
# The frame in a real 80 x 25 terminal: title screen, a ticking clock, the
# status lines, and a child program whose clock window shows the parent's
# clock. Usage: frame_e2e.sh PATH-TO-frame_demo. Exit 77 when tmux or the
# terminal back end is absent.
set -u
export LC_ALL=C.UTF-8  # the screen is UTF-8; columns are characters
run=$(dirname "$0")/../../tests/e2e/tmuxrun
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

# The child is started by name, from the demo's directory.
sock=$("$run" start "$(dirname "$demo")" "env -u KORVAN_CLOCK -u KORVAN_KEYS $demo; sleep 30") || exit
trap '"$run" stop "$sock"' EXIT
fail() { echo "FAIL: $*"; echo "---- screen:"; "$run" screen "$sock"; exit 1; }
expect() { "$run" wait "$sock" "$1" || { [ $? -eq 77 ] && exit 77; fail "$2"; }; }

# The ten clock cells of row 6 (the 7th line), columns 62-71.
clock_text() {
    local line
    line=$("$run" screen "$sock" | sed -n 7p)
    echo "${line:62:10}"
}

time_re='^ [0-2][0-9]:[0-5][0-9]:[0-5][0-9] $'

# Waits until the clock cells show a time, then until they show another
# (the first time appears a second after the clock starts).
wait_tick() {
    local first="" now n
    for n in $(seq 40); do
        first=$(clock_text)
        [[ $first =~ $time_re ]] && break
        sleep 0.1
    done
    [[ $first =~ $time_re ]] || fail "$1: no time in the clock cells: '$first'"
    for n in $(seq 40); do
        now=$(clock_text)
        [[ $now != "$first" && $now =~ $time_re ]] && return 0
        sleep 0.1
    done
    fail "$1: the clock did not move from '$first'"
}

expect 'Versão nº 3\.02 +DATE : [0-9]{4} / [ 1][0-9] / [ 0-3][0-9]' "title screen"
expect '█' "banner"
expect 'PAI erro_clock=0' "parent's status line"
expect 'Func' "Func line"
expect ' Message ' "Message line"
wait_tick "parent"
"$run" screen "$sock" | sed -n 6p | grep -q '╔═════════════╗' || fail "clock window frame"

"$run" keys "$sock" c
expect 'FILHO erro_clock=1' "child found the running clock"
wait_tick "child"
"$run" keys "$sock" q
expect 'PAI erro_clock=0' "back in the parent"
wait_tick "parent after the child"
"$run" keys "$sock" q
"$run" gone "$sock" 'erro_clock' 5 || fail "the demo did not end"
echo ok
