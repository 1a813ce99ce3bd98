#!/usr/bin/env bash
# The frame in a real 80 x 25 terminal: title screen, a ticking clock, the
# status lines, and a child program whose clock window shows the parent's
# clock. Usage: frame_e2e.sh PATH-TO-frame_demo. Exit 77 when tmux or the
# terminal back end is absent.
set -u
export LC_ALL=C.UTF-8  # the screen is UTF-8; columns are characters
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v tmux >/dev/null || { echo "tmux not found: skipped"; exit 77; }

sock=korvan-frame-$$-$RANDOM
t() { tmux -L "$sock" "$@"; }
trap 't kill-server 2>/dev/null' EXIT
cd "$(dirname "$demo")"
t -f /dev/null new-session -d -x 80 -y 25 "env -u KORVAN_CLOCK -u KORVAN_KEYS $demo; sleep 30"

screen() { t capture-pane -p -t 0; }
fail() { echo "FAIL: $*"; echo "---- screen:"; screen; exit 1; }

# Polls the screen until the extended regular expression matches a line.
wait_for() {
    local pattern=$1 what=$2 n
    for n in $(seq 100); do
        screen | grep -q 'no terminal back end' && { echo "no terminal back end: skipped"; exit 77; }
        screen | grep -Eq -- "$pattern" && return 0
        sleep 0.1
    done
    fail "$what"
}

# The ten clock cells of row 6 (the 7th line), columns 62-71.
clock_text() {
    local line
    line=$(screen | sed -n 7p)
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

wait_for 'Versão nº 3\.02 +DATE : [0-9]{4} / [ 1][0-9] / [ 0-3][0-9]' "title screen"
wait_for '█' "banner"
wait_for 'PAI erro_clock=0' "parent's status line"
wait_for 'Func' "Func line"
wait_for ' Message ' "Message line"
wait_tick "parent"
screen | sed -n 6p | grep -q '╔═════════════╗' || fail "clock window frame"

t send-keys -t 0 c
wait_for 'FILHO erro_clock=1' "child found the running clock"
wait_tick "child"
t send-keys -t 0 q
wait_for 'PAI erro_clock=0' "back in the parent"
wait_tick "parent after the child"
t send-keys -t 0 q
for n in $(seq 50); do
    screen | grep -q 'erro_clock' || { echo "ok"; exit 0; }
    sleep 0.1
done
fail "the demo did not end"
