#!/usr/bin/env bash
# boxdemo in a real terminal: the box, the accents and a colour as drawn, the
# codes of the keys decoded, and the terminal as it was once the program ends.
# Usage: boxdemo_e2e.sh PATH-TO-boxdemo. Exit 77 when tmux is absent.
set -u
export LC_ALL=C.UTF-8  # the screen is UTF-8; patterns count characters
here=$(cd "$(dirname "$0")" && pwd)
run=$here/tmuxrun
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)

# The shell in the pane shows a line, waits for Enter, runs the demo, then
# reports the terminal's modes.
sock=$("$run" start "$work" "echo ANTES; read go; env -u KORVAN_KEYS -u KORVAN_TERMINAL -u KORVAN_CLOCK $demo; echo status=\$?; stty -a; echo DEPOIS; sleep 60")
rc=$?
[ $rc -eq 77 ] && { echo "tmux not found: skipped"; rm -rf "$work"; exit 77; }
[ $rc -eq 0 ] || exit 1
trap '"$run" stop "$sock"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "---- screen:"; "$run" screen "$sock"; exit 1; }

"$run" wait "$sock" '^ANTES' || fail "the shell did not start"
"$run" keys "$sock" Enter
"$run" wait "$sock" 'Versão 3\.02' || fail "title with accents"
screen=$("$run" screen "$sock")
grep -q '^          ╔═\{38\}╗$' <<<"$screen" || fail "top of the frame"
grep -q '^          ║ Acção: teclas  *║$' <<<"$screen" || fail "accented line inside the frame"
grep -q '^          ╚═\{38\}╝$' <<<"$screen" || fail "bottom of the frame"
[ "$("$run" show "$sock" '#{alternate_on}')" = 1 ] || fail "the alternate screen is not in use"
# Yellow (bright) ink on blue paper before the frame's corner.
"$run" screen "$sock" -e | grep -q $'\e\[93m\e\[44m╔' || fail "colour of the frame"

"$run" keys "$sock" Up F1 Escape PgDn
"$run" wait "$sock" 'tecla 5100' || fail "PgDn"
"$run" keys "$sock" a
"$run" wait "$sock" 'tecla 1E61' || fail "a letter"
screen=$("$run" screen "$sock")
for code in 4800 3B00 011B; do
    grep -q "tecla $code" <<<"$screen" || fail "key code $code"
done

"$run" keys "$sock" q
"$run" wait "$sock" '^DEPOIS' || fail "the demo did not end"
screen=$("$run" screen "$sock")
grep -q '^status=0$' <<<"$screen" || fail "exit status"
grep -q '^ANTES$' <<<"$screen" || fail "the screen from before is not back"
grep -Eq '(^| )icanon( |$)' <<<"$screen" && grep -Eq '(^| )echo( |$)' <<<"$screen" || fail "normal mode not restored"
[ "$("$run" show "$sock" '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
[ "$("$run" show "$sock" '#{cursor_flag}')" = 1 ] || fail "the cursor is still hidden"
echo ok
