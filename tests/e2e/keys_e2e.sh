#!/usr/bin/env bash
# Keys in a real terminal (tmux) with boxdemo, which notes every key code it
# reads in teclas.txt and starts a copy of itself on 'c':
#  - keys typed in one go across the start and the end of a child program
#    reach the program that was waiting for each of them, none lost;
#  - while the terminal is too small, keys are held and act only once it is
#    large enough again; Ctrl-C at the notice ends the program cleanly.
# Usage: keys_e2e.sh PATH-TO-boxdemo. Exit 77 when tmux is absent.
set -u
export LC_ALL=C.UTF-8  # the screen is UTF-8; tmux counts columns as characters
here=$(cd "$(dirname "$0")" && pwd)
run=$here/tmuxrun
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
log=$work/teclas.txt

sock=$("$run" start "$work" "env -u KORVAN_KEYS -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_KEYS_BACK $demo; echo status=\$?; stty -a; sleep 60")
rc=$?
[ $rc -eq 77 ] && { echo "tmux not found: skipped"; rm -rf "$work"; exit 77; }
[ $rc -eq 0 ] || exit 1
trap '"$run" stop "$sock"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "---- keys read:"; cat "$log" 2>/dev/null; echo "---- screen:"; "$run" screen "$sock"; exit 1; }

# until the key log has N lines (10 s at most)
lines() {
    local end=$((SECONDS + 10))
    while [ "$(wc -l < "$log" 2>/dev/null || echo 0)" -lt "$1" ] && [ $SECONDS -le $end ]; do sleep 0.05; done
}

"$run" wait "$sock" 'Versão 3\.02 +pai' || fail "the demo did not start"

# Keys sent in one go | what each program read, in order (c: start the
# child; q: end it).
while IFS='|' read -r keys expected; do
    : > "$log"
    read -ra k <<<"$keys"
    "$run" burst "$sock" "${k[@]}"
    want=$(tr ',' '\n' <<<"$expected" | sed 's/^ *//')
    lines "$(wc -l <<<"$want")"
    [ "$(cat "$log")" = "$want" ] || fail "keys $keys: expected
$want"
    "$run" wait "$sock" 'Versão 3\.02 +pai' || fail "keys $keys: the parent's screen is not back"
done <<'TABLE'
c a b q d|pai 2E63, filho 1E61, filho 3062, filho 1071, pai 2064
c Up F1 q Down|pai 2E63, filho 4800, filho 3B00, filho 1071, pai 5000
c ç q é|pai 2E63, filho 0087, filho 1071, pai 0082
c Escape a q Home|pai 2E63, filho 011B, filho 1E61, filho 1071, pai 4700
c a q c b q x|pai 2E63, filho 1E61, filho 1071, pai 2E63, filho 3062, filho 1071, pai 2D78
TABLE

# Too small: the notice, in Portuguese; the keys typed at it act only once
# the terminal is large enough again.
while IFS='|' read -r keys expected; do
    : > "$log"
    "$run" resize "$sock" 70 20
    "$run" wait "$sock" 'O terminal tem 70 x 20' || fail "the notice"
    read -ra k <<<"$keys"
    "$run" burst "$sock" "${k[@]}"
    sleep 0.5  # time enough to act on them, which must not happen
    [ -s "$log" ] && fail "keys $keys acted on behind the notice"
    "$run" resize "$sock" 80 25
    "$run" wait "$sock" 'Versão 3\.02 +pai' || fail "the screen after the notice"
    want=$(tr ',' '\n' <<<"$expected" | sed 's/^ *//')
    lines "$(wc -l <<<"$want")"
    [ "$(cat "$log")" = "$want" ] || fail "keys $keys at the notice: expected
$want"
done <<'TABLE'
a Up|pai 1E61, pai 4800
F1 ç Enter|pai 3B00, pai 0087, pai 1C0D
TABLE

"$run" resize "$sock" 60 20
"$run" wait "$sock" 'O terminal tem 60 x 20' || fail "the notice again"
"$run" keys "$sock" a C-c
"$run" wait "$sock" '^status=' || fail "Ctrl-C at the notice did not end the program"
screen=$("$run" screen "$sock")
grep -q '^status=130$' <<<"$screen" || fail "exit status after Ctrl-C"
grep -Eq '(^| )icanon( |$)' <<<"$screen" || fail "normal mode not restored"
[ "$("$run" show "$sock" '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
echo ok
