#!/usr/bin/env bash
# The structure plotter as the user meets it, on a private copy of the suite.
#   esbovin_e2e.sh QUINTARO ESBOVIN preview  the editor's first preview of a
#       regular frame in tmux, with PNG pictures: the grid drawn, the editor's
#       screen and status lines back after F
#   esbovin_e2e.sh QUINTARO ESBOVIN sdl      the example in an SDL window under
#       Xvfb, keys typed into the window with xdotool, the window's picture
#       against the PNG of the same picture and the golden one
# Exit 77 (skipped) when a tool it needs is missing.
source "$(cd "$(dirname "$0")" && pwd)/../../tests/e2e/suite.sh"
golden=$top/structplot/tests/golden/exemplo_enb.png
mode=$3
expect() { "$run" wait "$sock" "$1" 20 || fail "$2"; }
# The colour of pixel (x, y) of a PNG as srgb(r,g,b).
colour() { identify -format "%[pixel:p{$2,$3}]" "$1"; }
white() { [ "$(colour "$@")" = "srgb(255,255,255)" ] || fail "pixel $2,$3 of $1 is $(colour "$@")"; }
black() { [ "$(colour "$@")" = "srgb(0,0,0)" ] || fail "pixel $2,$3 of $1 is $(colour "$@")"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1; }

need tmux identify compare
suite_start "$1" "$2"
[ -f "$suite/FONTES/LAT15-VGA8.PSF" ] || { echo "no font in FONTES: skipped"; exit 77; }
png=$work/png

case $mode in
preview)
    sock=$("$run" start "$suite" "${clean_env[*]} KORVAN_GRAPHICS=png KORVAN_PNG=$png ./quintaro; echo status=\$?; sleep 60")
    [ $? -eq 0 ] || { sock=; fail "tmux did not start"; }
    expect '═ QUINTARO ═' "the menu"
    "$run" keys "$sock" Enter
    expect 'Ficheiro Dados :' "the name prompt"
    "$run" keys "$sock" GRADE Enter
    expect 'Título de Cálculo :' "the title"
    # Title, a regular frame of 2 bays of 5 m and 3 storeys of 3 m, each
    # confirmed, then the offer to draw the grid.
    "$run" keys "$sock" Grade Enter Enter S 2 Enter 3 Enter Enter 0 Enter 5 Enter Enter 5 Enter Enter Enter \
        0 Enter 3 Enter Enter 3 Enter Enter 3 Enter Enter Enter
    expect 'Deseja Visualizar Estrutura' "the offer"
    "$run" keys "$sock" S
    until_ok 20 test -f "$png/korvan-0001.png" || fail "no picture"
    # The frame alone until E: then the grid's 15 bars, the top beam of
    # bay 2 included (x 319..537 at y 51 on the screen), a column of storey 1
    # at x 101 from y 313 to 444.
    black "$png/korvan-0001.png" 428 51
    "$run" keys "$sock" E
    until_ok 20 test -f "$png/korvan-0002.png" || fail "no picture after E"
    white "$png/korvan-0002.png" 428 51
    white "$png/korvan-0002.png" 101 378
    black "$png/korvan-0002.png" 210 378
    "$run" gone "$sock" 'Versão nº 3.02' 20 || fail "the editor's screen stayed under the plotter"
    "$run" keys "$sock" F
    # The editor's frame comes back whole and the entry goes on.
    expect 'Versão nº 3.02' "the title screen back"
    expect ' Message ' "the status lines back"
    expect ' Func ' "the status lines back"
    expect 'Barras a retirar' "the entry going on"
    ;;
sdl)
    need xdotool import
    start_x
    sock=$("$run" start "$suite" "${clean_env[*]} DISPLAY=$DISPLAY KORVAN_GRAPHICS=sdl KORVAN_PNG=$png ./esbovin ttt EXEMPLO; echo status=\$?; sleep 60")
    [ $? -eq 0 ] || { sock=; fail "tmux did not start"; }
    until_ok 20 test -f "$png/korvan-0001.png" || fail "no picture presented"
    win=""
    find_window() { win=$(xdotool search --onlyvisible --name '^KORVAN$' 2>/dev/null | head -1); [ -n "$win" ]; }
    until_ok 20 find_window || fail "no window"
    shot() { import -window "$win" "$work/shot.png" 2>/dev/null && [ "$(differing "$work/shot.png" "$1")" = 0 ]; }
    # Lower-case keys typed into the window act as the commands.
    for k in e n b; do xdotool key --window "$win" $k; done
    until_ok 20 test -f "$png/korvan-0004.png" || fail "no picture after E, N and B"
    [ "$(differing "$png/korvan-0004.png" "$golden")" = 0 ] || fail "the picture differs from the golden one"
    until_ok 20 shot "$png/korvan-0004.png" || fail "the window differs in $(differing "$work/shot.png" "$png/korvan-0004.png") pixels"
    xdotool key --window "$win" f
    expect '^status=0$' "the end on F with status 0"
    ;;
*)
    echo "usage: $0 QUINTARO ESBOVIN preview|sdl" >&2
    exit 2
    ;;
esac
echo ok
