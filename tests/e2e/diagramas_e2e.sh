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
#   sixel-80x25 in an 80 x 25 xterm -ti vt340 with its default font under
#               Xvfb, the picture scaled down to 416 x 312: bar 10 with its
#               dimensions, storey 1 and the whole structure, each label read
#               in a screenshot glyph by glyph (findtext, given as a fifth
#               argument)
# Usage: diagramas_e2e.sh PATH-TO-korvan PATH-TO-vesnado PATH-TO-lumbrax MODE [PATH-TO-findtext]
# Exit 77 (skipped) when a tool it needs is missing.
set -u
. "$(dirname "$0")/suite.sh"
. "$(dirname "$0")/pictures.sh"
korvan=$1 vesnado=$2 lumbrax=$3 mode=$4 findtext=${5:-}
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
sixel-80x25)
    need xterm xdotool import convert
    solve
    start_x
    xterm -ti vt340 -b 0 -bw 0 -geometry 80x25+0+0 -bg black -fg white \
        -e sh -c "cd '$suite' && ${clean_env[*]} KORVAN_PNG='$png' ./lumbrax 2>err; echo \$? > status" &
    pids+=($!)
    win=""
    find_window() { win=$(xdotool search --onlyvisible --class xterm 2>/dev/null | head -1); [ -n "$win" ]; }
    until_ok 20 find_window || fail "no xterm window"
    # Keys typed as from the keyboard (xterm ignores keys sent to its
    # window); each one draws, so each waits for the picture after it.
    n=0
    typed() {
        local k
        for k in "$@"; do
            xdotool windowfocus "$win" 2>/dev/null
            xdotool key "$k"
            n=$((n + 1))
            until_ok 20 at_least $n || fail "no picture after $k (key $n)"
        done
    }
    # shows TEXT...: a screenshot of the picture holds every text, glyph by
    # glyph, once the terminal has drawn it.
    shows() {
        import -window "$win" "$work/shot.png" 2>/dev/null &&
            convert "$work/shot.png" -crop 416x312+0+0 +repage -separate -evaluate-sequence max \
                -threshold 25% "$work/shot.pgm" &&
            (cd "$suite/FONTES" && "$findtext" LAT15-VGA8.PSF "$work/shot.pgm" "$@" >"$work/missing")
    }
    xdotool windowfocus "$win" 2>/dev/null
    xdotool type EXEMPLO
    typed Return space s d b plus plus plus plus plus plus plus plus plus a m
    frame=("Barra" ":" "10" "Esc." "Diag.:" "Solicitação" "nº" "1" "[M]" "[T]" "[N]" "[E]escala" "[+]incre."
           "[-]decre." "Cot[A]r" "Tít[U]lo" "[C]ls" "[F]im")
    until_ok 20 shows MOMENTOS -43.484 30.652 -27.920 1.069 2.635 4.201 5.000 "${frame[@]}" ||
        fail "bar 10 in the 80 x 25 xterm lacks: $(cat "$work/missing")"
    [ "$(identify -format '%wx%h' "$(last_picture)")" = 640x480 ] || fail "the PNG file's size"
    typed f a m
    until_ok 20 shows MOMENTOS -33.90 26.24 -46.16 -49.45 24.33 -34.56 4 5 Andar ||
        fail "storey 1 in the 80 x 25 xterm lacks: $(cat "$work/missing")"
    typed f v m
    until_ok 20 shows MOMENTOS 1 2 3 4 5 6 7 8 9 10 11 12 13 14 "[M]omentos" "[T]ransverso" ||
        fail "the whole structure in the 80 x 25 xterm lacks: $(cat "$work/missing")"
    typed f f f f
    xdotool key space
    until_ok 20 test -s "$suite/status" || fail "the plotter did not end"
    [ "$(cat "$suite/status")" = 0 ] || fail "status $(cat "$suite/status"): $(cat "$suite/err")"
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
