#!/usr/bin/env bash
# The launcher solving the shipped example from a private copy of the suite,
# laid out as a user's: in a real terminal (tmux), or as a scripted run
# (KORVAN_KEYS, KORVAN_SCREEN), where a solver that fails is reported too.
# Usage: korvan_e2e.sh PATH-TO-korvan PATH-TO-vesnado tmux|keys
# Exit 77 in the tmux mode when tmux is absent.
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
keys)
    cd "$suite" || exit 1
    # Solve, answer the message, leave with EXIT - DOS and "Sim"; the solver
    # reads its keys from the same script.
    launcher_keys '{Down}{Enter}EXEMPLO{Enter}{Enter}{Up}{Enter}{Enter}'
    [ $status -eq 0 ] || { cat out.txt; fail "exit status $status"; }
    check_solved
    [ -f last.txt ] || fail "no screen written"
    [ "$(wc -l < last.txt)" -eq 25 ] || fail "the screen has $(wc -l < last.txt) lines"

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
