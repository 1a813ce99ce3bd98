#!/usr/bin/env bash
# The seismic and wind program started from the launcher on a private copy of
# the suite, laid out as a user's: a three-storey frame analysed from the name
# prompt to the success message in a real terminal (tmux), and as a scripted
# run (KORVAN_KEYS, KORVAN_SCREEN) that ends both programs.
# Usage: orbexa_e2e.sh PATH-TO-korvan PATH-TO-orbexa tmux|keys
# Exit 77 in the tmux mode when tmux is absent.
set -u
. "$(dirname "$0")/suite.sh"
korvan=$1 orbexa=$2 mode=$3
suite_start "$korvan" "$orbexa"
# Three storeys of 3 m, weights 100, 100 and 50 kN, frame, terrain I, zone A.
printf '3\n9.000000\n3.000000 3.000000 3.000000 \n1\n1\n100.000000 100.000000 50.000000 \nA\n1 1\n' > "$data/PORT3.SIS"

# The report with its force table: F = G h * 0.136 * 250 / 1350, top storey first.
check_report() {
    [ -f "$data/PORT3.RSI" ] || fail "no report"
    iconv -f CP860 -t UTF-8 "$data/PORT3.RSI" > "$work/rsi.txt" || fail "the report is not code page 860"
    grep -q '║     3             3.000           9.000            50.000         11.333    ║' "$work/rsi.txt" &&
    grep -q '║     1             3.000           3.000           100.000          7.556    ║' "$work/rsi.txt" || fail "the force table"
}

case $mode in
tmux)
    launcher_in_tmux
    step "" wait "$launcher_menu" "the menu"
    step "Down Down Enter" wait '║    EXIT         ║' "the program's menu"
    step "Enter" wait 'Ficheiro Dados :' "the name prompt"
    step "PORT3 Enter" wait 'Nº Andares da Estrutura  = 3' "the storey window"
    step "Enter" wait 'SUCESS!!  : File <     PORT3\.RSI > Created!' "the success message"
    step "Enter" wait '║    EXIT         ║' "the program's menu after the analysis"
    step "Down Enter" wait '    Sim    ' "the exit question"
    step "Enter" wait "$launcher_menu" "the launcher's menu after the program"
    launcher_exit
    check_report
    ;;
keys)
    cd "$suite" || exit 1
    # The program reads its keys from the launcher's script: the analysis,
    # the success message answered, EXIT and "Sim" in the program, then in
    # the launcher.
    launcher_keys '{Down}{Down}{Enter}{Enter}PORT3{Enter}{Enter}{Enter}{Down}{Enter}{Enter}{Up}{Enter}{Enter}'
    [ $status -eq 0 ] || { cat out.txt; cat last.txt; fail "exit status $status"; }
    check_report
    ;;
*)
    sed -n '2,/^set -u$/{/^#/p}' "$0" >&2
    exit 2
    ;;
esac
echo ok
