# Sourced by the end-to-end checks that run programs on a private copy of the
# suite, laid out as a user's. suite_start PROGRAM... copies the built programs
# into a fresh folder and lays the suite out there (sets suite and data); fail
# reports a failure, with the screen when a tmux session runs (sock).
export LC_ALL=C.UTF-8  # the screen is UTF-8; patterns count characters
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)  # this file's folder, whoever sources it
top=$(cd "$here/../.." && pwd)
run=$here/tmuxrun

# Marks a parent program passes on, and the printer setting; none may reach
# the programs under test.
clean_env=(env -u KORVAN_KEYS -u KORVAN_SCREEN -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_KEYS_BACK -u KORVAN_PRINTER)

work=$(mktemp -d)
sock=
pids=()  # programs a check starts in the background (a private X display)
trap '[ -n "$sock" ] && "$run" stop "$sock"; for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

# Ends the check as skipped (77) unless every tool named is installed.
need() { for t in "$@"; do command -v "$t" >/dev/null || { echo "$t not found: skipped"; exit 77; }; done; }
# until COMMAND succeeds, at most SECONDS
until_ok() {
    local end=$((SECONDS + $1)); shift
    until "$@"; do
        [ $SECONDS -le $end ] || return 1
        sleep 0.05
    done
}
# A private X display (of the size given, 1280x1024 unless told); DISPLAY
# names it from then on.
start_x() {
    need Xvfb
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    until_ok 10 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=:$(cat "$work/display")
}

suite_start() {
    mkdir "$work/build"
    cp "$@" "$work/build/"
    "$top/scripts/layout" "$work/build" >/dev/null 2>&1 || { echo "FAIL: layout"; exit 1; }
    suite=$work/build/suite
    data=$suite/DATA
}

fail() {
    echo "FAIL: $*"
    if [ -n "$sock" ]; then echo "---- screen:"; "$run" screen "$sock"; fi
    exit 1
}

# The shell line COMMAND, without the marks of a parent program, in a tmux
# session of its own (sock), started in the suite folder; exits 77 when tmux
# is not installed.
in_tmux() {
    sock=$("$run" start "$suite" "${clean_env[*]} $*")
    local rc=$?
    [ $rc -eq 77 ] && { sock=; echo "tmux not found: skipped"; exit 77; }
    [ $rc -eq 0 ] || { sock=; fail "tmux did not start"; }
}

# The launcher in a tmux session of its own, with the settings given
# (VAR=VALUE...).
launcher_in_tmux() { in_tmux "$* ./korvan; echo status=\$?; sleep 60"; }

# step "KEYS" wait|gone PATTERN WHAT: in tmux, sends the key names (none for
# ""), then waits until a line matches PATTERN, or until none does.
step() {
    [ -n "$1" ] && "$run" keys "$sock" $1
    "$run" "$2" "$sock" "$3" || fail "$4"
}

# From the launcher's menu in tmux: the solver on the example, and the menu
# again once the solver has ended (the menu was released while it ran).
launcher_menu='║ RESOLVER   ESTRUTURA  ║'
launcher_solves_example() {
    "$run" wait "$sock" "$launcher_menu" || fail "the menu"
    "$run" keys "$sock" Down Enter
    "$run" wait "$sock" ' RESOLUÇÃO ' || fail "the solver's prompt"
    "$run" keys "$sock" EXEMPLO Enter
    "$run" wait "$sock" 'SUCESS!!  : File <   EXEMPLO\.RES > Created!' 30 || fail "the success message"
    "$run" keys "$sock" Enter
    "$run" wait "$sock" "$launcher_menu" || fail "the menu after the solver"
}

# From the launcher's menu in tmux: EXIT - DOS, "Sim", and status 0.
launcher_exit() {
    "$run" keys "$sock" Up Enter
    "$run" wait "$sock" '    Sim    ' || fail "the exit question"
    "$run" keys "$sock" Enter
    "$run" wait "$sock" '^status=' || fail "the launcher did not end"
    "$run" screen "$sock" | grep -q '^status=0$' || fail "exit status"
}

# From the suite folder: runs program $1 on the key script $2 and expects status ${3:-0}; its last
# screen in last.txt.
program_keys() {
    printf '%s' "$2" > keys.txt
    "${clean_env[@]}" KORVAN_KEYS=keys.txt KORVAN_SCREEN="$suite/last.txt" "./$1" < /dev/null > out.txt 2>&1
    local status=$?
    [ $status -eq "${3:-0}" ] || { cat out.txt; cat last.txt 2>/dev/null; fail "$1 ended with status $status"; }
}

# The launcher on the key script keys (KORVAN_KEYS notation), from the suite
# folder, its last screen in last.txt; sets status.
launcher_keys() {
    printf '%s' "$1" > keys.txt
    "${clean_env[@]}" KORVAN_KEYS=keys.txt KORVAN_SCREEN=last.txt ./korvan < /dev/null > out.txt 2>&1
    status=$?
}
