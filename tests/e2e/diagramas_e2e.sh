#!/usr/bin/env bash
# The plotter's diagrams on the shipped example, solved by the solver, from a
# private copy of the suite laid out as a user's:
#   tmux        from the launcher in a real terminal, pictures as PNG files:
#               the actions, diagrams, whole-structure, bar, storey, loads and
#               combinations menus, each entered and left; the launcher's
#               menu comes back
#   golden      scripted runs compared pixel for pixel with the golden
#               pictures in plotter/tests/data: bar 10 under SOBRECARGA with
#               its moment and dimensions, storey 1 of PESO_PROPRIO, the
#               moment envelope of storey 1, each at a scale set in the
#               options dialog, and the moment envelope of bar 10 with its
#               dimensions at the scale the view opens at
#   regenerate  writes those golden pictures anew (by hand, on purpose only)
# Usage: diagramas_e2e.sh PATH-TO-korvan PATH-TO-vesnado PATH-TO-lumbrax MODE
# Exit 77 (skipped) when a tool it needs is missing.
set -u
. "$(dirname "$0")/suite.sh"
. "$(dirname "$0")/pictures.sh"
korvan=$1 vesnado=$2 lumbrax=$3 mode=$4
suite_start "$korvan" "$vesnado" "$lumbrax"
png=$work/png
golden_dir=$top/plotter/tests/data

# The keys of the options dialog: action n when given, then the diagram
# scale s, each confirmed; then FIM.
opcoes() {
    if [ -n "$1" ]; then printf 'E {Enter}{Enter}%s{Enter}{Enter}{Enter}' "$1"; else printf 'E {Enter}'; fi
    printf '  {Enter}%s{Enter}{Enter} {Enter}{Enter}' "$2"
}

# The plotter scripted on the keys; they run out at the picture wanted
# (status 2), which is then the last one presented.
picture_of() {
    rm -rf "$png"
    (cd "$suite" && printf '%s' "EXEMPLO{Enter} $1" > keys.txt &&
        "${clean_env[@]}" KORVAN_GRAPHICS=png KORVAN_PNG="$png" KORVAN_KEYS=keys.txt ./lumbrax > out.txt 2>&1)
    local rc=$?
    [ $rc -eq 2 ] || { cat "$suite/out.txt"; fail "plotter status $rc on $1"; }
}

# name, keys
goldens=(
    "barra10_sobrecarga SDB$(opcoes 2 3)+++++++++AM"
    "andar1_peso SDA$(opcoes "" 3)AM"
    "envolvente_andar1 IE$(opcoes "" 1)AM"
    "envolvente_barra10 IR+++++++++AM"
)

case $mode in
tmux)
    # each key draws: a menu's frame, a diagram, a view left
    plotter_from_launcher Space S D V M T N F B M T N + M F A M T N + M F Escape V V S F Escape I B M F A M F E M F R M F F F
    ;;
golden)
    need compare
    solve
    for g in "${goldens[@]}"; do
        name=${g%% *} keys=${g#* }
        [ -f "$golden_dir/$name.png" ] || fail "no golden picture $name.png"
        picture_of "$keys"
        same_picture "$(last_picture)" "$golden_dir/$name.png" ||
            fail "$name differs from its golden picture in $(compare -metric AE "$(last_picture)" "$golden_dir/$name.png" null: 2>&1) pixels"
    done
    ;;
regenerate)
    solve
    for g in "${goldens[@]}"; do
        name=${g%% *} keys=${g#* }
        picture_of "$keys"
        cp "$(last_picture)" "$golden_dir/$name.png" && echo "wrote $golden_dir/$name.png"
    done
    ;;
*)
    sed -n '2,/^set -u$/{/^#/p}' "$0" >&2
    exit 2
    ;;
esac
echo ok
