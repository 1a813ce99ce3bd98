# Sourced after suite.sh by the end-to-end checks of the diagram plotter: the
# PNG pictures a run presents (in $png), the shipped example solved by a
# scripted run of the solver, and the plotter run from the launcher in tmux.
pictures() { ls "$png" 2>/dev/null | wc -l; }
at_least() { [ "$(pictures)" -ge "$1" ]; }
last_picture() { ls "$png"/*.png | tail -n 1; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

solve() {
    (cd "$suite" && printf 'EXEMPLO{Enter}{Esc}{Esc}' > keys.txt &&
        "${clean_env[@]}" KORVAN_KEYS=keys.txt ./vesnado > /dev/null 2>&1) || fail "the solver"
    [ -f "$data/EXEMPLO.DES" ] || fail "no drawing description"
}

# From the launcher in tmux with PNG pictures: the example solved, the
# plotter started on it, each key sent once the picture before it was
# presented (so every key must draw something new), the key that ends it,
# and the launcher's menu back after a clean end.
plotter_from_launcher() {
    launcher_in_tmux KORVAN_GRAPHICS=png KORVAN_PNG="$png"
    launcher_solves_example
    "$run" keys "$sock" Down Down Down Down Enter
    "$run" wait "$sock" ' DRAWK ' || fail "the plotter's prompt"
    "$run" keys "$sock" EXEMPLO Enter
    until_ok 20 at_least 1 || fail "no scale report"
    local n=1 k
    for k in "$@"; do
        "$run" keys "$sock" "$k"
        n=$((n + 1))
        until_ok 20 at_least $n || fail "no picture after $k (key $n)"
    done
    "$run" keys "$sock" Space
    "$run" wait "$sock" "$launcher_menu" || fail "the menu after the plotter"
    "$run" screen "$sock" | grep -q 'Lumbrax\.exe' && fail "the plotter's end reported as a failure"
    launcher_exit
}
