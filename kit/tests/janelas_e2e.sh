#!/usr/bin/env bash
# A shadowed window and the status lines as a real 80 x 25 terminal shows
# them. Usage: janelas_e2e.sh PATH-TO-janelas_demo. Exit 77 when tmux or the
# terminal back end is absent.
set -u
export LC_ALL=C.UTF-8
run=$(dirname "$0")/../../tests/e2e/tmuxrun
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

sock=$("$run" start "$(dirname "$demo")" "env -u KORVAN_KEYS $demo; sleep 30") || exit
trap '"$run" stop "$sock"' EXIT
fail() { echo "FAIL: $*"; echo "---- screen:"; "$run" screen "$sock"; exit 1; }
line() { "$run" screen "$sock" | sed -n "$1p"; }

"$run" wait "$sock" 'Prima uma tecla' || { [ $? -eq 77 ] && exit 77; fail "message line"; }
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
row=$("$run" screen "$sock" -e | sed -n 7p)
shadow=$(printf '%s' "$row" | grep -oP '║(\x1b\[[0-9;]*m)+░░' | tail -1)
[[ -n $shadow ]] || fail "no colour change after the right frame: $row"
printf '%s' "$shadow" | grep -Eq $'\x1b\\[([0-9;]*;)?34(;[0-9;]*)?m' || fail "shadow not blue: $(printf '%q' "$shadow")"
printf '%s' "$row" | grep -Eq $'\x1b\\[([0-9;]*;)?44(;[0-9;]*)?m' || fail "window paper not blue: $(printf '%q' "$row")"

"$run" keys "$sock" x
"$run" gone "$sock" 'Prima uma tecla' 5 || fail "the demo did not end on a key"
echo ok
