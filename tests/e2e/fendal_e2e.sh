#!/usr/bin/env bash
# The viewer in a private copy of the suite, laid out as a user's: the
# example solved, then its listing viewed page by page and printed to the
# default printer file, started from the launcher in a real terminal (tmux),
# or on its own as a scripted run (KORVAN_KEYS, KORVAN_SCREEN).
# Usage: fendal_e2e.sh PATH-TO-korvan PATH-TO-vesnado PATH-TO-fendal tmux|keys
# Exit 77 in the tmux mode when tmux is absent.
set -u
. "$(dirname "$0")/suite.sh"
korvan=$1 vesnado=$2 fendal=$3 mode=$4
suite_start "$korvan" "$vesnado" "$fendal"

# The printed listing: 534 lines make 11 pages; every line of the file is in
# it as it stands.
check_printed() {
    local prn=$suite/LPT1.PRN
    [ -f "$prn" ] || fail "nothing printed"
    iconv -f CP860 -t UTF-8 "$prn" | grep -q 'Pág\. nº  11 ' || fail "not 11 pages"
    iconv -f CP860 -t UTF-8 "$prn" | grep -q 'Pág\. nº  12 ' && fail "more than 11 pages"
    # Without the control bytes of the printer, each line of the file is a
    # line of the output.
    tr -d '\r\017\014\022' < "$prn" > "$work/printed.txt"
    [ "$(LC_ALL=C grep -c -v -x -F -f "$work/printed.txt" "$data/EXEMPLO.RES")" -eq 0 ] || fail "lines of the listing not printed"
}

case $mode in
tmux)
    launcher_in_tmux
    launcher_solves_example
    step "Down Down Down Enter" wait '│  Visualizar  │' "the viewer's menu"
    step "s Enter" wait '   DIR   ' "the DIR card"
    step "DATA Enter Escape" gone 'DOS - Shell' "the Server menu did not close"
    step "v" wait 'DIR       Nome  e  Ext\. :' "the VIEW card"
    step "" wait '│    DATA  +\.  ' "the VIEW card's directory"
    step "EXEMPLO Enter RES Enter" wait ' VIEW - EXEMPLO\.RES ' "the view window"
    step "" wait '^│║  TÍTULO :  +Portico 2 tramos x 3 andares - exemplo  +│$' "the first page"
    step "PgDn" wait '^│║    MATERIAL  +PROPRIEDADES  +│$' "the second page"
    step "End" wait '^│║  14     -76\.201       0\.000    -120\.674' "the last page"
    step "Right" wait '^│74 +-123\.076 +0\.000 +-40\.357 ║ +│$' "the last page shifted to the lines' end"
    step "Escape" gone ' VIEW - EXEMPLO\.RES ' "the view window did not close"
    step "l l" wait 'DIR       Nome  e  Ext\. :' "the VIEW card for printing"
    step "EXEMPLO Enter RES Enter" gone 'Nome  e  Ext\. :' "the VIEW card did not close after printing"
    step "Escape" gone 'Setup' "the Listings menu did not close"
    step "f" wait '    Sim    ' "the viewer's exit question"
    step "Enter" wait "$launcher_menu" "the launcher's menu after the viewer"
    launcher_exit
    check_printed
    ;;
keys)
    cd "$suite" || exit 1
    printf '%s' 'EXEMPLO{Enter}{Enter}' > keys.txt
    "${clean_env[@]}" KORVAN_KEYS=keys.txt ./vesnado < /dev/null > out.txt 2>&1 || { cat out.txt; fail "the solver"; }
    printf '%s' 'S{Enter}DATA{Enter}{Esc}VEXEMPLO{Enter}RES{Enter}{End}{Esc}LLEXEMPLO{Enter}RES{Enter}{Esc}F{Enter}' > keys.txt
    "${clean_env[@]}" KORVAN_KEYS=keys.txt KORVAN_SCREEN="$suite/last.txt" ./fendal < /dev/null > out.txt 2>&1
    status=$?
    [ $status -eq 0 ] || { cat out.txt; fail "exit status $status"; }
    [ "$(wc -l < last.txt)" -eq 25 ] || fail "the screen has $(wc -l < last.txt) lines"
    check_printed

    # The run starts in DATA, the directory the last one chose (fendal.ini).
    [ "$(cat fendal.ini)" = "Directoria=DATA" ] || fail "fendal.ini: $(cat fendal.ini)"
    # A printer file that cannot be created is reported; the keys run out at
    # the report, and nothing was printed.
    rm -f LPT1.PRN
    printf '%s' 'LLEXEMPLO{Enter}RES{Enter}' > keys.txt
    "${clean_env[@]}" KORVAN_PRINTER=no/such/folder KORVAN_KEYS=keys.txt KORVAN_SCREEN="$suite/last.txt" ./fendal < /dev/null > out.txt 2>&1
    status=$?
    [ $status -eq 2 ] || { cat out.txt; fail "exit status $status with no printer"; }
    grep -q 'No such file or directory , FILE: \[ no/such/folder \]' last.txt || { cat last.txt; fail "the printer's report"; }
    [ -e LPT1.PRN ] && fail "printed elsewhere"
    ;;
*)
    sed -n '2,/^set -u$/{/^#/p}' "$0" >&2
    exit 2
    ;;
esac
echo ok
