#!/usr/bin/env bash
# The diagram plotter on the shipped example, solved by the solver, from a
# private copy of the suite laid out as a user's:
#   tmux        the launcher solves it and starts the plotter in a real
#               terminal, pictures as PNG files; the launcher's menu comes back
#   golden      a scripted run: the main frame with the structure, its deformed
#               shape and its supports, compared pixel for pixel with the
#               golden picture plotter/tests/data/exemplo_eda.png
#   regenerate  writes that golden picture anew (by hand, on purpose only)
#   sdl         the plotter's pictures in an SDL window under Xvfb, keys typed
#               into the window, the same frame as the golden picture
# Usage: lumbrax_e2e.sh PATH-TO-korvan PATH-TO-vesnado PATH-TO-lumbrax MODE
# Exit 77 (skipped) when a tool it needs is missing.
set -u
. "$(dirname "$0")/suite.sh"
. "$(dirname "$0")/pictures.sh"
korvan=$1 vesnado=$2 lumbrax=$3 mode=$4
suite_start "$korvan" "$vesnado" "$lumbrax"
golden=$top/plotter/tests/data/exemplo_eda.png
png=$work/png

# The plotter scripted up to the frame with E, D and A: the keys run out
# there (status 2) and the last picture is that frame.
frame_eda() {
    solve
    (cd "$suite" && printf 'EXEMPLO{Enter} EDA' > keys.txt &&
        "${clean_env[@]}" KORVAN_GRAPHICS=png KORVAN_PNG="$png" KORVAN_KEYS=keys.txt ./lumbrax > out.txt 2>&1)
    local rc=$?
    [ $rc -eq 2 ] || { cat "$suite/out.txt"; fail "plotter status $rc"; }
    # the scale report, the empty frame, then E, D and A
    [ "$(pictures)" -eq 5 ] || fail "$(pictures) pictures"
}

case $mode in
tmux)
    plotter_from_launcher Space E D A F
    ;;
golden)
    need compare
    [ -f "$golden" ] || fail "no golden picture $golden"
    frame_eda
    same_picture "$(last_picture)" "$golden" ||
        fail "the frame differs from the golden picture in $(compare -metric AE "$(last_picture)" "$golden" null: 2>&1) pixels"
    ;;
regenerate)
    frame_eda
    cp "$(last_picture)" "$golden" && echo "wrote $golden"
    ;;
sdl)
    need tmux Xvfb xdotool import compare
    [ -f "$golden" ] || fail "no golden picture $golden"
    solve
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    until_ok 10 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=:$(cat "$work/display")
    sock=$("$run" start "$suite" "${clean_env[*]} DISPLAY=$DISPLAY KORVAN_GRAPHICS=sdl ./lumbrax; echo status=\$?; sleep 60")
    [ $? -eq 0 ] || { sock=; fail "tmux did not start"; }
    "$run" wait "$sock" ' DRAWK ' || fail "the plotter's prompt"
    "$run" keys "$sock" EXEMPLO Enter
    win=""
    find_window() { win=$(xdotool search --onlyvisible --name '^KORVAN$' 2>/dev/null | head -1); [ -n "$win" ]; }
    until_ok 20 find_window || fail "no window"
    # The keys typed into the window: past the report, then E, D and A.
    xdotool key --window "$win" space e d a
    shot() { import -window "$win" "$work/shot.png" 2>/dev/null && same_picture "$work/shot.png" "$golden"; }
    until_ok 20 shot || fail "the window differs from the golden frame in $(compare -metric AE "$work/shot.png" "$golden" null: 2>&1) pixels"
    xdotool key --window "$win" f space
    "$run" wait "$sock" '^status=0$' 20 || fail "the plotter did not end"
    ;;
*)
    sed -n '2,/^set -u$/{/^#/p}' "$0" >&2
    exit 2
    ;;
esac
echo ok
