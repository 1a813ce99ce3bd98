#!/usr/bin/env bash
# The viewer in a private copy of the suite, laid out as a user's: the
# example solved, then its listing viewed page by page and printed to the
# default printer file, started from the launcher in a real terminal (tmux),
# or on its own as a scripted run (KORVAN_KEYS, KORVAN_SCREEN).
# Usage: fendal_e2e.sh PATH-TO-korvan PATH-TO-vesnado PATH-TO-fendal tmux|keys
# Exit 77 in the tmux mode when tmux is absent.
set -u
export LC_ALL=C.UTF-8  # the screen is UTF-8; patterns count characters
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
run=$here/tmuxrun
korvan=$1 vesnado=$2 fendal=$3 mode=$4

# Marks a parent program passes on; none may reach the programs under test.
clean_env=(env -u KORVAN_KEYS -u KORVAN_SCREEN -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_KEYS_BACK -u KORVAN_PRINTER)

work=$(mktemp -d)
sock=
trap '[ -n "$sock" ] && "$run" stop "$sock"; rm -rf "$work"' EXIT
mkdir "$work/build"
cp "$korvan" "$vesnado" "$fendal" "$work/build/"
"$top/scripts/layout" "$work/build" >/dev/null 2>&1 || { echo "FAIL: layout"; exit 1; }
suite=$work/build/suite

fail() {
    echo "FAIL: $*"
    if [ -n "$sock" ]; then echo "---- screen:"; "$run" screen "$sock"; fi
    exit 1
}

# The printed listing: 534 lines make 11 pages; every line of the file is in
# it as it stands.
check_printed() {
    local prn=$suite/LPT1.PRN
    [ -f "$prn" ] || fail "nothing printed"
    iconv -f CP860 -t UTF-8 "$prn" | grep -q 'Pág\. nº  11 ' || fail "not 11 pages"
    iconv -f CP860 -t UTF-8 "$prn" | grep -q 'Pág\. nº  12 ' && fail "more than 11 pages"
    [ "$(tr -d '\r' < "$prn" | grep -c -F -x -f "$suite/DATA/EXEMPLO.RES")" -ge 500 ] || fail "the listing's lines"
}

case $mode in
tmux)
    sock=$("$run" start "$suite" "${clean_env[*]} ./korvan; echo status=\$?; sleep 60")
    rc=$?
    [ $rc -eq 77 ] && { sock=; echo "tmux not found: skipped"; exit 77; }
    [ $rc -eq 0 ] || { sock=; fail "tmux did not start"; }
    menu='║ RESOLVER   ESTRUTURA  ║'
    "$run" wait "$sock" "$menu" || fail "the menu"
    "$run" keys "$sock" Down Enter
    "$run" wait "$sock" ' RESOLUÇÃO ' || fail "the solver's prompt"
    "$run" keys "$sock" EXEMPLO Enter
    "$run" wait "$sock" 'SUCESS!!  : File <   EXEMPLO\.RES > Created!' 30 || fail "the success message"
    "$run" keys "$sock" Enter
    "$run" wait "$sock" "$menu" || fail "the menu after the solver"
    "$run" keys "$sock" Down Down Down Enter
    "$run" wait "$sock" '│  Visualizar  │' || fail "the viewer's menu"
    "$run" keys "$sock" s Enter
    "$run" wait "$sock" '   DIR   ' || fail "the DIR card"
    "$run" keys "$sock" DATA Enter Escape
    "$run" gone "$sock" 'DOS - Shell' || fail "the Server menu did not close"
    "$run" keys "$sock" v
    "$run" wait "$sock" 'DIR       Nome  e  Ext\. :' || fail "the VIEW card"
    "$run" wait "$sock" '│    DATA  +\.  ' || fail "the VIEW card's directory"
    "$run" keys "$sock" EXEMPLO Enter RES Enter
    "$run" wait "$sock" ' VIEW - EXEMPLO\.RES ' || fail "the view window"
    "$run" wait "$sock" '^│║  TÍTULO :  +Portico 2 tramos x 3 andares - exemplo  +│$' || fail "the first page"
    "$run" keys "$sock" PgDn
    "$run" wait "$sock" '^│║    MATERIAL  +PROPRIEDADES  +│$' || fail "the second page"
    "$run" keys "$sock" End
    "$run" wait "$sock" '^│║  14     -76\.202       0\.000    -120\.674' || fail "the last page"
    "$run" keys "$sock" Right
    "$run" wait "$sock" '^│74 +-123\.076 +0\.000 +-40\.357 ║ +│$' || fail "the last page shifted to the lines' end"
    "$run" keys "$sock" Escape
    "$run" gone "$sock" ' VIEW - EXEMPLO\.RES ' || fail "the view window did not close"
    "$run" keys "$sock" l l
    "$run" wait "$sock" 'DIR       Nome  e  Ext\. :' || fail "the VIEW card for printing"
    "$run" keys "$sock" EXEMPLO Enter RES Enter
    "$run" gone "$sock" 'Nome  e  Ext\. :' || fail "the VIEW card did not close after printing"
    "$run" keys "$sock" Escape
    "$run" gone "$sock" 'Setup' || fail "the Listings menu did not close"
    "$run" keys "$sock" f
    "$run" wait "$sock" '    Sim    ' || fail "the viewer's exit question"
    "$run" keys "$sock" Enter
    "$run" wait "$sock" "$menu" || fail "the launcher's menu after the viewer"
    "$run" keys "$sock" Up Enter
    "$run" wait "$sock" '    Sim    ' || fail "the exit question"
    "$run" keys "$sock" Enter
    "$run" wait "$sock" '^status=' || fail "the launcher did not end"
    "$run" screen "$sock" | grep -q '^status=0$' || fail "exit status"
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

    # A printer file that cannot be created is reported; the keys run out at
    # the report, and nothing was printed.
    rm -f LPT1.PRN
    printf '%s' 'S{Enter}DATA{Enter}{Esc}LLEXEMPLO{Enter}RES{Enter}' > keys.txt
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
