#!/usr/bin/env bash
# The colours as an xterm of default settings (TERM=xterm) draws them under
# Xvfb: the light grey paper is the PC's #AAAAAA under white and yellow ink,
# and once the program has ended the terminal's own grey is back.
# Usage: colours_e2e.sh PATH-TO-boxdemo. Exit 77 when a tool is missing.
set -u
. "$(dirname "$0")/suite.sh"
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
need xterm xdotool import convert
start_x

# xterm's default font is 6 x 13; no border, so that cell (r, c) starts at
# pixel (6 c, 13 r). After the demo the shell draws three cells of its own
# on the grey paper (colour 7) at row 0.
xterm -geometry 80x25+0+0 -b 0 -bw 0 -e sh -c \
    "cd '$work' && TERM=xterm ${clean_env[*]} '$demo'; printf '\033[H\033[47m   \033[0m'; echo > done; sleep 60" &
pids+=($!)
win=""
find_window() { win=$(xdotool search --onlyvisible --class xterm 2>/dev/null | head -1); [ -n "$win" ]; }
until_ok 20 find_window || fail "no xterm window"
shot() { import -window "$win" "$work/shot.png" 2>/dev/null; }
# The colours in cells (row, first column, count) of the screenshot.
colours() {
    convert "$work/shot.png" -crop $((6 * $3))x13+$((6 * $2))+$((13 * $1)) +repage -depth 8 \
        -format %c histogram:info: | sed -E 's/.*(#[0-9A-F]{6}).*/\1/' | sort | tr '\n' ' '
}
# "  Branco  " at row 13, column 12: white ink and grey paper only; then
# "  Amarelo  " at column 22: yellow ink and grey paper.
drawn() { shot && [ "$(colours 13 12 10)" = "#AAAAAA #FFFFFF " ] && [ "$(colours 13 22 11)" = "#AAAAAA #FFFF55 " ]; }
until_ok 20 drawn || fail "the grey line: $(colours 13 12 10)/ $(colours 13 22 11)"
xdotool windowfocus "$win" 2>/dev/null
xdotool key q
until_ok 20 test -f "$work/done" || fail "the demo did not end"
own() { shot && [ "$(colours 0 0 3)" = "#E5E5E5 " ]; }
until_ok 20 own || fail "the terminal's own grey is not back: $(colours 0 0 3)"
echo ok
