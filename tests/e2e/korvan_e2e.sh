#!/usr/bin/env bash
# The launcher solving the shipped example from a private copy of the suite,
# laid out as a user's: in a real terminal (tmux) key by key, or with the
# whole run typed in one go (burst: no key is lost at the switches, and no
# blank screen comes between one program's picture and the next), or as a
# scripted run (KORVAN_KEYS, KORVAN_SCREEN), where a solver that fails is
# reported too.
# Usage: korvan_e2e.sh PATH-TO-korvan PATH-TO-vesnado tmux|burst|keys
# Exit 77 in the tmux modes when tmux is absent.
set -u
. "$(dirname "$0")/suite.sh"
korvan=$1 vesnado=$2 mode=$3
suite_start "$korvan" "$vesnado"

# The example's listing, complete to its last section, and its drawing
# description: 49 model lines, then 12 node and 14 bar lines per action (3).
check_solved() {
    [ -f "$data/EXEMPLO.RES" ] || fail "no listing"
    [ -f "$data/EXEMPLO.DES" ] || fail "no drawing description"
    iconv -f CP860 -t UTF-8 "$data/EXEMPLO.RES" | grep -q 'ESFORÇOS MÁXIMOS - NEGATIVOS' || fail "the listing is not complete"
    [ "$(wc -l < "$data/EXEMPLO.DES")" -eq 127 ] || fail "drawing description of $(wc -l < "$data/EXEMPLO.DES") lines"
    [ "$(head -n 1 "$data/EXEMPLO.DES")" = "14 12 3 2" ] || fail "drawing description counts"
}

case $mode in
tmux)
    launcher_in_tmux
    launcher_solves_example
    launcher_exit
    check_solved
    ;;
burst)
    launcher_in_tmux
    "$run" wait "$sock" "$launcher_menu" || fail "the menu"
    "$run" record "$sock" "$work/sent"
    # Solve, answer the message, leave with EXIT - DOS and "Sim".
    "$run" burst "$sock" Down Enter EXEMPLO Enter Enter Up Enter Enter
    "$run" wait "$sock" '^status=' 30 || fail "the launcher did not end"
    "$run" screen "$sock" | grep -q '^status=0$' || fail "exit status"
    check_solved
    # Every whole screen sent is a picture (the title frame's corner first),
    # none a blank one, and the screen is never cleared in between.
    grep -aq $'\e\\[2J' "$work/sent" && fail "the screen was cleared"
    whole=$(grep -aoP '\e\[1;1H\e\[[0-9;]*m' "$work/sent" | wc -l)
    framed=$(grep -aoP '\e\[1;1H\e\[[0-9;]*m╔' "$work/sent" | wc -l)
    [ "$whole" -ge 2 ] || fail "$whole whole screens sent for two switches"
    [ "$whole" -eq "$framed" ] || fail "$((whole - framed)) of $whole whole screens sent were blank"
    ;;
keys)
    cd "$suite" || exit 1
    # Solve, answer the message, leave with EXIT - DOS and "Sim"; the solver
    # reads its keys from the same script.
    launcher_keys '{Down}{Enter}EXEMPLO{Enter}{Enter}{Up}{Enter}{Enter}'
    [ $status -eq 0 ] || { cat out.txt; fail "exit status $status"; }
    check_solved
    [ -f last.txt ] || fail "no screen written"
    [ "$(wc -l < last.txt)" -eq 25 ] || fail "the screen has $(wc -l < last.txt) lines"
    # The screen of the last wait for a key: the exit question answered.
    grep -q '    Sim    ' last.txt && grep -q 'RESOLVER   ESTRUTURA' last.txt || { cat last.txt; fail "the last screen"; }

    # Keys that run out in the solver, at its prompt: it says so under its
    # own name, and so does the launcher at its report of the solver's end.
    launcher_keys '{Down}{Enter}EXEM'
    [ $status -eq 2 ] || { cat out.txt; fail "exit status $status when the keys ran out"; }
    [ "$(cat out.txt)" = $'vesnado: the scripted keys ran out\nkorvan: the scripted keys ran out' ] ||
        { cat out.txt; fail "the messages of keys run out"; }
    grep -q 'Exit status 2' last.txt || { cat last.txt; fail "the launcher's report"; }

    # A structure the solver cannot solve: it ends with status 1 and the
    # launcher reports it; the keys run out at that report.
    cp "$top/solver/tests/data_vesnado/ROTULA.dat" "$top/solver/tests/data_vesnado/ROTULA.SOL" DATA/
    launcher_keys '{Down}{Enter}ROTULA{Enter}{Enter}{Enter}'
    [ $status -eq 2 ] || { cat out.txt; fail "exit status $status after the failed solver"; }
    grep -q 'Exit status 1' last.txt && grep -q 'File \[   Vesnado\.exe \]' last.txt || { cat last.txt; fail "the failure report"; }
    iconv -f CP860 -t UTF-8 DATA/ROTULA.RES | grep -q 'RESULTADOS' && fail "results listed for a mechanism"
    ;;
*)
    sed -n '2,/^set -u$/{/^#/p}' "$0" >&2
    exit 2
    ;;
esac
echo ok
