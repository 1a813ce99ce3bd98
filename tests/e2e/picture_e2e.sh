#!/usr/bin/env bash
# The demo picture as the graphics screen presents it, checked against the
# PNG file written of the same picture.
#   picture_e2e.sh PATH-TO-picturedemo png    a scripted run: the PNG files,
#                                             known pixels, text mode and back
#   picture_e2e.sh PATH-TO-picturedemo sdl    the SDL window under Xvfb, its
#                                             screenshot and keys typed into it
#   picture_e2e.sh PATH-TO-picturedemo sixel  sixel in xterm -ti vt340 under Xvfb
# Exit 77 (skipped) when a tool it needs is missing.
set -u
. "$(dirname "$0")/suite.sh"
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mode=$2
font=/usr/share/consolefonts/Lat15-VGA8.psf.gz
skip() { echo "skipped: $*"; exit 77; }

need identify compare
[ -f "$font" ] || skip "$font not found"
gzip -dc "$font" >"$work/LAT15-VGA8.PSF"


# The AE metric of compare: how many pixels differ (by more than the fuzz).
differing() { compare -metric AE ${3:+-fuzz "$3"} "$1" "$2" null: 2>&1; }
same_picture() { [ "$(differing "$@")" = 0 ]; }

case $mode in
png)
    printf 'tabq' >"$work/keys"
    (cd "$work" && KORVAN_KEYS=keys KORVAN_PNG=png "$demo") || fail "the demo ended with status $?"
    ls "$work/png" >"$work/list"
    [ "$(cat "$work/list")" = $'korvan-0001.png\nkorvan-0002.png' ] || fail "pictures written: $(cat "$work/list")"
    # After text mode and back the picture is drawn again the same.
    cmp -s "$work/png/korvan-0001.png" "$work/png/korvan-0002.png" || fail "the picture after text mode differs"
    # Pixels placed by hand: the viewport starts at (1, 14).
    want="640 480 srgb(0,0,170) srgb(170,85,0) srgb(0,0,0) srgb(0,170,0) srgb(255,255,85) srgb(255,255,255)"
    want+=" srgb(255,255,255) srgb(85,255,85) srgb(255,85,85) srgb(85,255,85) srgb(0,0,0)"
    got=$(identify -format '%w %h %[pixel:p{50,50}] %[pixel:p{190,50}] %[pixel:p{310,60}] %[pixel:p{270,40}]'\
' %[pixel:p{21,34}] %[pixel:p{0,13}] %[pixel:p{639,466}] %[pixel:p{481,114}] %[pixel:p{541,214}]'\
' %[pixel:p{501,214}] %[pixel:p{481,214}]' "$work/png/korvan-0001.png")
    [ "$got" = "$want" ] || fail "pixels: $got"
    # A font that is not there: the error, and status 1.
    mkdir "$work/nofont"
    (cd "$work/nofont" && KORVAN_KEYS=../keys "$demo" >out 2>&1)
    rc=$?
    [ $rc -eq 1 ] || fail "status $rc without a font"
    grep -q '^ Graphics System Error: Font file LAT15-VGA8.PSF not found$' "$work/nofont/out" || fail "message: $(cat "$work/nofont/out")"
    ;;
sdl)
    need tmux xdotool import
    start_x
    sock=$("$run" start "$work" "DISPLAY=$DISPLAY KORVAN_GRAPHICS=sdl KORVAN_PNG=png $demo; echo status=\$?; sleep 60")
    [ $? -eq 0 ] || exit 1
    until_ok 20 test -f "$work/png/korvan-0001.png" || { "$run" screen "$sock"; fail "no picture presented"; }
    win=""
    find_window() { win=$(xdotool search --onlyvisible --name '^KORVAN$' 2>/dev/null | head -1); [ -n "$win" ]; }
    until_ok 20 find_window || fail "no window"
    shot() { import -window "$win" "$work/shot.png" 2>/dev/null && same_picture "$work/shot.png" "$work/png/korvan-0001.png"; }
    until_ok 20 shot || fail "the window differs in $(differing "$work/shot.png" "$work/png/korvan-0001.png") pixels"
    # t in the window: text mode hides it; a key in the terminal brings it back.
    xdotool key --window "$win" t
    gone() { ! xdotool search --onlyvisible --name '^KORVAN$' >/dev/null 2>&1; }
    until_ok 20 gone || fail "the window stayed in text mode"
    "$run" wait "$sock" 'Modo de texto' || fail "the text screen is not back"
    "$run" keys "$sock" x
    until_ok 20 find_window || fail "the window did not come back"
    until_ok 20 shot || fail "the window after text mode differs"
    # Escape typed in the window ends the demo (without a window manager
    # there is no close button to try).
    xdotool key --window "$win" Escape
    "$run" wait "$sock" '^status=0$' 20 || fail "the demo did not end on Escape in its window"
    ;;
sixel)
    need xterm xdotool import
    start_x
    # xterm's default font is 6 x 13: 120 x 40 cells hold 640 x 480 pixels.
    xterm -ti vt340 -geometry 120x40+0+0 -b 0 -bw 0 -xrm 'XTerm*maxGraphicSize: 1024x1024' \
        -e sh -c "cd '$work' && KORVAN_PNG=png '$demo' 2>err; echo \$? > status" &
    pids+=($!)
    until_ok 20 test -f "$work/png/korvan-0001.png" || fail "no picture presented"
    win=""
    find_window() { win=$(xdotool search --onlyvisible --class xterm 2>/dev/null | head -1); [ -n "$win" ]; }
    until_ok 20 find_window || fail "no xterm window"
    # The terminal's colours come from percentages: allow a step of rounding.
    shot() {
        import -window "$win" -crop 640x480+0+0 +repage "$work/shot.png" 2>/dev/null &&
            same_picture "$work/shot.png" "$work/png/korvan-0001.png" 1%
    }
    until_ok 20 shot || fail "the sixel picture differs in $(differing "$work/shot.png" "$work/png/korvan-0001.png" 1%) pixels"
    # Keys typed as from the keyboard (xterm ignores keys sent to its
    # window): t shows the text screen, any key the picture again.
    xdotool windowfocus "$win" 2>/dev/null
    xdotool key t
    until_ok 20 eval '! shot' || fail "the picture stayed in text mode"
    xdotool key x
    until_ok 20 shot || fail "the picture after text mode differs"
    xdotool key q
    until_ok 20 test -s "$work/status" || fail "the demo did not end"
    [ "$(cat "$work/status")" = 0 ] || fail "status $(cat "$work/status"): $(cat "$work/err")"
    ;;
*)
    echo "usage: $0 PATH-TO-picturedemo png|sdl|sixel" >&2
    exit 2
    ;;
esac
echo ok
