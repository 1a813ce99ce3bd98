# Shared by the end-to-end scripts of the programs: a private copy of the
# suite laid out as a user's, failure reports with the screen, and the
# launcher's own steps in tmux. Source it with the programs to copy:
#   . suite_lib.sh PROGRAM...
# It sets here, top, run (tmuxrun), suite, data and, once started, sock.
export LC_ALL=C.UTF-8  # the screen is UTF-8; patterns count characters
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
run=$here/tmuxrun

# Marks a parent program passes on and the printer setting; none may reach
# the programs under test.
clean_env=(env -u KORVAN_KEYS -u KORVAN_SCREEN -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_KEYS_BACK -u KORVAN_PRINTER)

work=$(mktemp -d)
sock=
trap '[ -n "$sock" ] && "$run" stop "$sock"; rm -rf "$work"' EXIT
mkdir "$work/build"
cp "$@" "$work/build/"
suite=$work/build/suite
data=$suite/DATA

fail() {
    echo "FAIL: $*"
    if [ -n "$sock" ]; then echo "---- screen:"; "$run" screen "$sock"; fi
    exit 1
}

"$top/scripts/layout" "$work/build" >/dev/null 2>&1 || fail "layout"

# step "KEYS" wait|gone PATTERN WHAT: sends the tmux key names (none for
# ""), then waits until a line matches PATTERN, or until none does.
step() {
    [ -n "$1" ] && "$run" keys "$sock" $1
    "$run" "$2" "$sock" "$3" || fail "$4"
}

launcher_menu='║ RESOLVER   ESTRUTURA  ║'

# Starts the launcher in tmux and waits for its menu; exits 77 without tmux.
launcher_start() {
    sock=$("$run" start "$suite" "${clean_env[*]} ./korvan; echo status=\$?; sleep 60")
    local rc=$?
    [ $rc -eq 77 ] && { sock=; echo "tmux not found: skipped"; exit 77; }
    [ $rc -eq 0 ] || { sock=; fail "tmux did not start"; }
    "$run" wait "$sock" "$launcher_menu" || fail "the menu"
}

# From the launcher's menu: solves the example and is back at the menu.
launcher_solve_example() {
    step "Down Enter" wait ' RESOLUÇÃO ' "the solver's prompt"
    "$run" keys "$sock" EXEMPLO Enter
    "$run" wait "$sock" 'SUCESS!!  : File <   EXEMPLO\.RES > Created!' 30 || fail "the success message"
    # The menu was released while the solver ran: it shows again only once
    # the solver has ended.
    step Enter wait "$launcher_menu" "the menu after the solver"
}

# From the launcher's menu: EXIT - DOS, "Sim", and the launcher's status 0.
launcher_leave() {
    step "Up Enter" wait '    Sim    ' "the exit question"
    step Enter wait '^status=' "the launcher did not end"
    "$run" screen "$sock" | grep -q '^status=0$' || fail "exit status"
}
