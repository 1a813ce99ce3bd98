#!/usr/bin/env bash
# The seismic and wind data typed in the editor and analysed by the seismic
# and wind program, both run from a private copy of the suite on key scripts
# (KORVAN_KEYS): a static analysis of a walled structure and a wind analysis,
# their reports checked against forces worked by hand, and one of them shown
# in the viewer.
# Usage: sisvent_orbexa_e2e.sh PATH-TO-quintaro PATH-TO-orbexa PATH-TO-fendal
set -u
. "$(dirname "$0")/suite.sh"
suite_start "$1" "$2" "$3"
cd "$suite" || exit 1

# The editor's SISMO/VENTO entry: the storeys (count, total height, each
# height confirmed), then the analysis; every value and screen confirmed.
storeys() { # COUNT TOTAL HEIGHT...
    local k="$1{Enter}$2{Enter}{Enter}" h
    shift 2
    for h in "$@"; do k+="$h{Enter}{Enter}"; done
    printf '%s' "$k{Enter}"
}
# Three storeys of 3 m; static method; weights 100, 100, 50 kN; zone A,
# terrain I, walls 10 m wide.
sismo="{Down}{Down}{Enter}SISM{Enter}$(storeys 3 9 3 3 3) {Enter} {Enter}100{Enter}{Enter}100{Enter}{Enter}50{Enter}{Enter}{Enter}{Enter}{Enter}  {Enter}10{Enter}{Enter}{Enter}"
# Two storeys of 4 m; wind; Lx = 20, Ly = 10; zone B, roughness I.
vento="{Down}{Down}{Enter}VENT{Enter}$(storeys 2 8 4 4){Enter}20{Enter}10{Enter}{Enter} {Enter}{Enter}{Enter}"
program_keys quintaro "$sismo$vento{Up}{Enter}{Enter}"
[ "$(cat "$data/SISM.SIS")" = "$(printf '3\n9.000000\n3.000000 3.000000 3.000000 \n1\n1\n100.000000 100.000000 50.000000 \nA\n1 3\n10.000000')" ] ||
    fail "seismic data file: $(cat "$data/SISM.SIS")"
[ "$(cat "$data/VENT.SIS")" = "$(printf '2\n8.000000\n4.000000 4.000000 \n0\n20.000000 10.000000\nB\n1')" ] ||
    fail "wind data file: $(cat "$data/VENT.SIS")"

# RESOLUÇÃO, the name, the storey window and the success notice answered,
# for each structure; then EXIT and "Sim".
program_keys orbexa '{Enter}SISM{Enter}{Enter}{Enter}{Enter}VENT{Enter}{Enter}{Enter}{Down}{Enter}{Enter}'

report() { iconv -f CP860 -t UTF-8 "$data/$1.RSI" || fail "$1.RSI is missing or not code page 860"; }
# f = 6 * 10 / 9 = 6.667 Hz, past the bound 5.6: beta0 = 0.40 and beta =
# 0.40 / 2.5 = 0.16, at the upper limit; F = G h * 0.16 * 250 / 1350:
# 8.889, 17.778 and 13.333 kN from storey 1 up, listed top storey first.
report SISM > sism.txt
grep -qx '║     1.0           6.667          0.400        0.160     0.040       0.160   ║' sism.txt ||
    fail "seismic coefficients: $(cat sism.txt)"
[ "$(sed -n '/ACÇÃO MASSÍCA/,/╚/p' sism.txt | grep -E '^║ +[0-9]')" = "$(printf '%s\n' \
    '║     3             3.000           9.000            50.000         13.333    ║' \
    '║     2             3.000           6.000           100.000         17.778    ║' \
    '║     1             3.000           3.000           100.000          8.889    ║')" ] || fail "seismic forces: $(cat sism.txt)"
# h/b = 0.8, a/b = 2: coefficients 1.0 and 0.8; w = 0.7 * 1.1 at both
# levels; exposed heights 4 and 2 m: x 30.8 and 15.4 kN, y 49.28 and 24.64.
report VENT > vent.txt
[ "$(sed -n '/FORÇA X/,/╚/p' vent.txt | grep -E '^║ +[0-9]')" = "$(printf '%s\n' \
    '║     1            4.000            4.000            30.800       49.280      ║' \
    '║     2            8.000            4.000            15.400       24.640      ║')" ] || fail "wind forces: $(cat vent.txt)"

# The viewer, moved into DATA with its Server menu, shows the seismic
# report's last page with the force rows; the keys run out in the view.
program_keys fendal 'S{Enter}DATA{Enter}{Esc}VSISM{Enter}RSI{Enter}{End}' 2
grep -q 'VIEW - SISM.RSI' last.txt && grep -q '║     2             3.000           6.000           100.000         17.778' last.txt ||
    fail "the report in the viewer: $(cat last.txt)"
echo ok
