#!/usr/bin/env bash
# A shadowed window and the status lines as a real 80 x 25 terminal shows
# them. Usage: janelas_e2e.sh PATH-TO-janelas_demo. Exit 77 when tmux or the
# terminal back end is absent.
set -u
export LC_ALL=C.UTF-8
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v tmux >/dev/null || { echo "tmux not found: skipped"; exit 77; }

sock=korvan-janelas-$$-$RANDOM
t() { tmux -L "$sock" "$@"; }
trap 't kill-server 2>/dev/null' EXIT
t -f /dev/null new-session -d -x 80 -y 25 "env -u KORVAN_KEYS $demo; sleep 30"

screen() { t capture-pane -p -t 0; }
colours() { t capture-pane -p -e -t 0; }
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

line() { screen | sed -n "$1p"; }

wait_for 'Prima uma tecla' "message line"
# Window rows 4..11, columns 10..49 (lines 5..12 of the capture); the
# shadow covers columns 50-51 of rows 5..12 and row 12 from column 12.
[[ $(line 5) == "$(printf '░%.0s' {1..10})╔"*"Janela"*"╗░░"* ]] || fail "top frame and title"
[[ $(line 5) == *"═ Janela ═"* ]] || fail "title in the frame"
[[ $(line 7) == *"║  Sombra à direita e em baixo"*"║░░"* ]] || fail "window text"
[[ $(line 13) == "░░░░░░░░░░░░"*"░" ]] || fail "shadow row keeps its characters"
[[ $(line 23) == "┌── Func ──┐┌"*" Message "*"┐" ]] || fail "status line frames"
[[ $(line 24) == "│     DEMO ││"*"Prima uma tecla               │" ]] || fail "status line texts"

# Colours: white on blue inside, blue on black in the shadow after the
# right frame line, light grey further right.
row=$(colours | sed -n 7p)
shadow=$(printf '%s' "$row" | grep -oP '║(\x1b\[[0-9;]*m)+░░' | tail -1)
[[ -n $shadow ]] || fail "no colour change after the right frame: $row"
printf '%s' "$shadow" | grep -Eq $'\x1b\\[([0-9;]*;)?34(;[0-9;]*)?m' || fail "shadow not blue: $(printf '%q' "$shadow")"
printf '%s' "$row" | grep -Eq $'\x1b\\[([0-9;]*;)?44(;[0-9;]*)?m' || fail "window paper not blue: $(printf '%q' "$row")"

t send-keys -t 0 x
for n in $(seq 50); do
    screen | grep -q 'Prima uma tecla' || { echo "ok"; exit 0; }
    sleep 0.1
done
fail "the demo did not end on a key"
