#!/usr/bin/env bash
# The editor ended by SIGTERM, SIGHUP or SIGINT at several points of a replace
# of the example's geometry, in a real terminal; then the replace begun again
# and left with Escape. Each time the example's files are there byte for
# byte, with no temporary and no lock beside them.
# Usage: sinais_e2e.sh PATH-TO-quintaro EXAMPLES-DATA. Exit 77 when tmux is absent.
set -u
export LC_ALL=C.UTF-8  # the screen is UTF-8; patterns count characters
run=$(cd "$(dirname "$0")/../../tests/e2e" && pwd)/tmuxrun
examples=$2
work=$(mktemp -d)
sock=
trap '[ -n "$sock" ] && "$run" stop "$sock"; rm -rf "$work"' EXIT
mkdir -p "$work/DATA"
cp "$1" "$work/quintaro"
cp "$examples"/EXEMPLO.* "$work/DATA/"

fail() { echo "FAIL: $*"; [ -n "$sock" ] && { echo "---- screen:"; "$run" screen "$sock"; }; exit 1; }
expect() { "$run" wait "$sock" "$1" || fail "$2"; }

start() {
    rm -f "$work/pid"
    sock=$("$run" start "$work" "echo \$\$ > pid; exec env -u KORVAN_KEYS -u KORVAN_CLOCK -u KORVAN_TERMINAL ./quintaro")
    local rc=$?
    [ $rc -eq 77 ] && { sock=; echo "tmux not found: skipped"; exit 77; }
    [ $rc -eq 0 ] || { sock=; fail "tmux did not start"; }
    expect '═ QUINTARO ═' "the menu ($1)"
}

finish() {
    local end=$((SECONDS + 10))
    until [ "$("$run" show "$sock" '#{pane_dead}')" = 1 ]; do
        [ $SECONDS -le $end ] || fail "the editor did not end ($1)"
        sleep 0.05
    done
    "$run" stop "$sock"
    sock=
}

intact() {
    for f in "$examples"/EXEMPLO.*; do
        cmp -s "$f" "$work/DATA/$(basename "$f")" || fail "$(basename "$f") changed ($1)"
    done
    local left
    left=$(ls -A "$work/DATA" | grep '^\.')
    [ -z "$left" ] || fail "left beside the files ($1): $left"
}

# The replace answered Sim, up to the title.
to_title() {
    "$run" burst "$sock" Enter
    expect 'Ficheiro Dados :' "the name prompt ($1)"
    "$run" burst "$sock" E X E M P L O Enter
    expect 'Criar NOVO Ficheiro' "the replace question ($1)"
    "$run" burst "$sock" Enter
    expect 'Partir dos dados existentes' "the question of the stored data ($1)"
    "$run" burst "$sock" Down Enter
    expect 'Título de Cálculo :' "the title ($1)"
}
# A portal typed node by node, from the title to the nodes.
to_nodes() {
    to_title "$1"
    "$run" burst "$sock" T Enter Enter N 4 Enter 3 Enter Enter \
        1 Enter 1 Enter 2 Enter Enter 2 Enter 2 Enter 3 Enter Enter 3 Enter 4 Enter 3 Enter Enter
    expect 'Nó nº  =' "the nodes ($1)"
}
# On to the sections: the nodes, the counts, the concrete class.
to_sections() {
    to_nodes "$1"
    "$run" burst "$sock" 1 Enter 0 Enter 0 Enter Enter 2 Enter 0 Enter 3 Enter Enter \
        3 Enter 4 Enter 3 Enter Enter 4 Enter 4 Enter 0 Enter Enter N 2 Enter \
        1 Enter Down Enter Down Down Enter 0 . 2 Enter Enter Enter
    expect 'Classe de Betão :' "the sections ($1)"
}

for sig in TERM HUP INT; do
    for point in to_title to_nodes to_sections; do
        what="SIG$sig at $point"
        start "$what"
        $point "$what"
        kill -$sig "$(cat "$work/pid")"
        finish "$what"
        intact "$what"
        # The same structure replaced again, and the entry left with Escape.
        start "$what, again"
        to_title "$what, again"
        "$run" burst "$sock" Escape
        expect 'Entrada abandonada : ficheiros anteriores intactos' "the abandoned entry ($what)"
        "$run" burst "$sock" Up Enter
        expect '    Sim    ' "the exit question ($what)"
        "$run" burst "$sock" Enter
        finish "$what, again"
        intact "$what, again"
    done
done
echo "ok"
