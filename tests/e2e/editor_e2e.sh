#!/usr/bin/env bash
# A structure created from the launcher in a real terminal (tmux): a portal
# frame typed in the editor with its loads, solved, and its listing read in
# the viewer, from a private copy of the suite. Usage: editor_e2e.sh
# PATH-TO-korvan PATH-TO-quintaro PATH-TO-vesnado PATH-TO-fendal. Exit 77
# when tmux is absent.
set -u
. "$(dirname "$0")/suite.sh"
suite_start "$1" "$2" "$3" "$4"

# Sends keys written as the key scripts write them: {Name} for a named key,
# any other run of characters as it stands.
send() {
    local s=$1 k
    while [ -n "$s" ]; do
        if [[ $s == "{"* ]]; then
            k=${s%%\}*}; k=${k#\{}; s=${s#*\}}
            "$run" keys "$sock" "$k"
        else
            k=${s%%\{*}; s=${s#"$k"}
            tmux -L "$sock" -f /dev/null send-keys -t 0 -l "$k"
        fi
    done
}

# The portal: 4 m wide, 3 m high, fixed feet, typed node by node; no preview.
# Each entry's keys stop at its "created" notice.
geometria='{Enter}PORTAL{Enter}Portal simples{Enter}{Enter}N4{Enter}3{Enter}{Enter}1{Enter}1{Enter}2{Enter}{Enter}2{Enter}2{Enter}3{Enter}{Enter}3{Enter}4{Enter}3{Enter}{Enter}1{Enter}0{Enter}0{Enter}{Enter}2{Enter}0{Enter}3{Enter}{Enter}3{Enter}4{Enter}3{Enter}{Enter}4{Enter}4{Enter}0{Enter}{Enter}N2{Enter}1{Enter}{Down}{Enter}{Down}{Down}{Enter}0.2{Enter}{Enter}{Enter}B25{Enter}{Enter}A400{Enter}{Enter}0.3{Enter}0.5{Enter}0.03{Enter}{Enter}0{Enter}{Enter}1{Enter}1{Enter}1{Enter}1{Enter}{Enter}4{Enter}1{Enter}1{Enter}1{Enter}{Enter}'
# One action: 10 kN to the right at node 2, 10 kN/m down on the beam (bar 2).
cargas='{Down}{Enter}PORTAL{Enter}1{Enter}{Enter}vento{Enter}{Enter}2{Enter}{Enter}      {Enter}{Enter}1{Enter}2{Enter}  {Enter}10{Enter}{Enter}{Enter}{Enter}{Enter}1{Enter}2{Enter}10{Enter}{Enter}{Enter}{Enter}NN'

launcher_in_tmux
step "" wait "$launcher_menu" "the launcher's menu"
step "Enter" wait ' QUINTARO ' "the editor's menu"
send "$geometria"
step "" wait 'Created!' "the structure written"
step "" wait ' QUINTARO ' "the editor's menu after the structure"
send "$cargas"
step "" wait 'PORTAL\.SOL > Created!' "the loads written"
step "Up Enter Enter" wait "$launcher_menu" "the launcher's menu after the editor"
step "Down Enter" wait ' RESOLUÇÃO ' "the solver's prompt"
send 'PORTAL{Enter}'
"$run" wait "$sock" 'SUCESS!!  : File <    PORTAL\.RES > Created!' 30 || fail "the success message"
step "Enter" wait "$launcher_menu" "the menu after the solver"

# The new listing in the viewer: its first page, then its last, which ends
# with the listing's last line that holds a number, cut at the window's width.
last=$(iconv -f CP860 -t UTF-8 "$data/PORTAL.RES" | grep '[0-9]' | tail -n 1 | cut -c 1-78 | sed 's/[.]/\\./g')
step "Down Down Down Enter" wait '│  Visualizar  │' "the viewer's menu"
send 'S{Enter}DATA{Enter}{Escape}VPORTAL{Enter}RES{Enter}'
step "" wait ' VIEW - PORTAL\.RES ' "the view window"
step "" wait '^│║  TÍTULO :  +Portal simples  +│$' "the listing's first page"
step "End" wait "^│$last" "the listing's last page"
send '{Escape}F{Enter}'
step "" wait "$launcher_menu" "the launcher's menu after the viewer"
launcher_exit

[ "$(cat "$data/PORTAL.SOL")" = "$(printf '1\nVENTO\n2\n7 1\n2 3 10.000000\n1 1\n2\n0 10.000000\n0\n0')" ] ||
    fail "loads file: $(cat "$data/PORTAL.SOL")"
# The supports take the 10 kN to the right and the 40 kN of the beam.
sums=$(iconv -f CP860 -t UTF-8 "$data/PORTAL.RES" | sed -n '/REACÇÕES NOS APOIOS/,$p' | tr -d '║' |
       awk 'NF == 4 && $1 ~ /^[0-9]+$/ { v += $3; h += $4 } END { printf "%.1f %.1f", v, h }')
[ "$sums" = "-40.0 -10.0" ] || fail "reaction sums $sums"
echo ok
