#!/usr/bin/env bash
# A structure named and titled with accented letters, its action too, kept
# end to end: typed in the editor, its files named and filled with them,
# solved, and its listing shown in the viewer. Each program runs on a key
# script (KORVAN_KEYS) from a private copy of the suite.
# Usage: acentos_e2e.sh PATH-TO-quintaro PATH-TO-vesnado PATH-TO-fendal
set -u
. "$(dirname "$0")/suite.sh"
suite_start "$1" "$2" "$3"
cd "$suite" || exit 1

# The portal, 4 m by 3 m with fixed feet, typed node by node, named AÇÃO
# and titled "Pórtico ação"; one action "peso próprio": 10 kN to the right
# at node 2.
geometria='{Enter}AÇÃO{Enter}Pórtico ação{Enter}{Enter}N4{Enter}3{Enter}{Enter}1{Enter}1{Enter}2{Enter}{Enter}2{Enter}2{Enter}3{Enter}{Enter}3{Enter}4{Enter}3{Enter}{Enter}1{Enter}0{Enter}0{Enter}{Enter}2{Enter}0{Enter}3{Enter}{Enter}3{Enter}4{Enter}3{Enter}{Enter}4{Enter}4{Enter}0{Enter}{Enter}N2{Enter}1{Enter}{Down}{Enter}{Down}{Down}{Enter}0.2{Enter}{Enter}{Enter}B25{Enter}{Enter}A400{Enter}{Enter}0.3{Enter}0.5{Enter}0.03{Enter}{Enter}0{Enter}{Enter}1{Enter}1{Enter}1{Enter}1{Enter}{Enter}4{Enter}1{Enter}1{Enter}1{Enter}{Enter}'
cargas='{Down}{Enter}AÇÃO{Enter}1{Enter}{Enter}peso próprio{Enter}{Enter}1{Enter}{Enter}      {Enter}{Enter}1{Enter}2{Enter}  {Enter}10{Enter}{Enter}{Enter}{Enter}NN'
program_keys quintaro "$geometria$cargas{Up}{Enter}{Enter}"
for f in AÇÃO.dat AÇÃO.cfg AÇÃO.SEC AÇÃO.SOL; do
    [ -f "$data/$f" ] || fail "no $f in DATA: $(ls "$data")"
done
[ "$(head -n 1 "$data/AÇÃO.dat" | iconv -f CP860 -t UTF-8)" = "Pórtico_ação" ] || fail "title in AÇÃO.dat"
[ "$(sed -n 2p "$data/AÇÃO.SOL" | iconv -f CP860 -t UTF-8)" = "PESO_PRÓPRIO" ] || fail "action in AÇÃO.SOL"

program_keys vesnado 'AÇÃO{Enter}{Enter}'
iconv -f CP860 -t UTF-8 "$data/AÇÃO.RES" > listagem.txt || fail "AÇÃO.RES is missing or not code page 860"
grep -q 'TÍTULO :  *Pórtico ação' listagem.txt || fail "the title in the listing"
grep -q 'PESO PRÓPRIO' listagem.txt || fail "the action in the listing"

# The viewer: DATA, then the listing by its name; the keys run out on its
# first page.
program_keys fendal 'S{Enter}DATA{Enter}{Esc}VAÇÃO{Enter}RES{Enter}' 2
grep -q ' VIEW - AÇÃO\.RES ' last.txt || fail "the view window: $(cat last.txt)"
grep -q '^│║  TÍTULO :  *Pórtico ação  *│$' last.txt || fail "the title in the view: $(cat last.txt)"
echo ok
