#!/usr/bin/env bash
# The demo picture as the graphics screen presents it, checked against the
# PNG file written of the same picture.
#   picture_e2e.sh PATH-TO-picturedemo png    a scripted run: the PNG files,
#                                             known pixels, text mode and back
#   picture_e2e.sh PATH-TO-picturedemo sdl    the SDL window under Xvfb, its
#                                             screenshot and keys typed into it
#   picture_e2e.sh PATH-TO-picturedemo sdl-600x400
#                                             the window on a display too small for
#                                             the picture: both scaled down to fit
#   picture_e2e.sh PATH-TO-picturedemo sixel  sixel in xterm -ti vt340 under Xvfb
#   picture_e2e.sh PATH-TO-picturedemo sixel-80x25 PATH-TO-findtext
#                                             the same in an 80 x 25 xterm with its
#                                             default font: the picture scaled down,
#                                             its text in the font's glyphs (also
#                                             read in sdl-600x400, given findtext)
# Exit 77 (skipped) when a tool it needs is missing.
set -u
. "$(dirname "$0")/suite.sh"
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mode=$2 findtext=${3:-}
font=/usr/share/consolefonts/Lat15-VGA8.psf.gz
skip() { echo "skipped: $*"; exit 77; }

need identify compare
[ -f "$font" ] || skip "$font not found"
gzip -dc "$font" >"$work/LAT15-VGA8.PSF"


# The AE metric of compare: how many pixels differ (by more than the fuzz).
differing() { compare -metric AE ${3:+-fuzz "$3"} "$1" "$2" null: 2>&1; }
same_picture() { [ "$(differing "$@")" = 0 ]; }
# near X Y R G B: the pixel of $work/shot.png, within a step of a terminal's
# rounding of percentages.
near() {
    local got k
    got=$(convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info: | tr -dc '0-9,')
    local IFS=,
    set -- "$@" $got
    for k in 0 1 2; do
        local want=${@:3+k:1} have=${@:6+k:1}
        [ $((want - have)) -le 4 ] && [ $((have - want)) -le 4 ] || return 1
    done
}
white="255 255 255" black="0 0 0"
# xterm_demo XTERM-OPTIONS...: the demo in xterm -ti vt340 on a private
# display, once its first picture is presented; win names the window.
xterm_demo() {
    need xterm xdotool import
    start_x
    xterm -ti vt340 -b 0 -bw 0 "$@" -e sh -c "cd '$work' && KORVAN_PNG=png '$demo' 2>err; echo \$? > status" &
    pids+=($!)
    until_ok 20 test -f "$work/png/korvan-0001.png" || fail "no picture presented"
    win=""
    find_window() { win=$(xdotool search --onlyvisible --class xterm 2>/dev/null | head -1); [ -n "$win" ]; }
    until_ok 20 find_window || fail "no xterm window"
}
# q typed as from the keyboard (xterm ignores keys sent to its window) ends
# the demo with status 0.
xterm_demo_ends() {
    xdotool windowfocus "$win" 2>/dev/null
    xdotool key q
    until_ok 20 test -s "$work/status" || fail "the demo did not end"
    [ "$(cat "$work/status")" = 0 ] || fail "status $(cat "$work/status"): $(cat "$work/err")"
}
# shown_at WINDOW SIZE CHECK...: the window's screenshot is SIZE and every
# "X Y R G B" check holds.
shown_at() {
    local w=$1 size=$2 c
    shift 2
    import -window "$w" "$work/shot.png" 2>/dev/null || return 1
    [ "$(identify -format '%wx%h' "$work/shot.png")" = "$size" ] || return 1
    for c in "$@"; do near $c || return 1; done
}
# reads PICTURE SIZE TEXT...: the top-left SIZE of the picture holds every
# text in the font's glyphs (findtext, the third argument); what is not
# there in $work/missing.
reads() {
    local picture=$1 size=$2
    shift 2
    convert "$picture" -crop "$size+0+0" +repage -separate -evaluate-sequence max -threshold 25% "$work/shot.pgm" &&
        (cd "$work" && "$findtext" LAT15-VGA8.PSF "$work/shot.pgm" "$@" >"$work/missing")
}
# What shown_at found wrong.
not_shown() {
    local c
    echo "a screenshot of $(identify -format '%wx%h' "$work/shot.png")"
    shift 2
    for c in "$@"; do near $c || echo "not $c"; done
}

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
sdl-600x400)
    need tmux xdotool import
    start_x 600x400
    sock=$("$run" start "$work" "DISPLAY=$DISPLAY KORVAN_GRAPHICS=sdl KORVAN_PNG=png $demo; echo status=\$?; sleep 60")
    [ $? -eq 0 ] || exit 1
    win=""
    find_window() { win=$(xdotool search --onlyvisible --name '^KORVAN$' 2>/dev/null | head -1); [ -n "$win" ]; }
    until_ok 20 find_window || fail "no window"
    # 533 x 400, 5/6 of the raster: picture column x covers the raster's
    # columns x * 640 / 533 up to (x + 1) * 640 / 533, row y its rows
    # y * 6 / 5 up to (y + 1) * 6 / 5. (0, 100) and (532, 100): the frame's
    # sides, raster columns 0 and 638-639; (200, 11): its top, raster row 13;
    # (200, 399): the status line's bottom, raster rows 478-479; (41, 41) the
    # blue box at raster (49, 49).
    checks=("0 100 $white" "532 100 $white" "200 11 $white" "200 399 $white" "41 41 0 0 170" "200 10 $black")
    until_ok 20 shown_at "$win" 533x400 "${checks[@]}" ||
        fail "the window on a 600 x 400 display: $(not_shown "$win" 533x400 "${checks[@]}")"
    reads "$work/shot.png" 533x400 Momentos 12.50 kN.m || fail "the text is not read: $(cat "$work/missing")"
    # PNG files keep the raster's size.
    [ "$(identify -format '%wx%h' "$work/png/korvan-0001.png")" = 640x480 ] || fail "the PNG file's size"
    xdotool key --window "$win" Escape
    "$run" wait "$sock" '^status=0$' 20 || fail "the demo did not end on Escape in its window"
    ;;
sixel)
    # xterm's default font is 6 x 13: 120 x 40 cells hold 640 x 480 pixels.
    xterm_demo -geometry 120x40+0+0 -xrm 'XTerm*maxGraphicSize: 1024x1024'
    # The terminal's colours come from percentages: allow a step of rounding.
    shot() {
        import -window "$win" -crop 640x480+0+0 +repage "$work/shot.png" 2>/dev/null &&
            same_picture "$work/shot.png" "$work/png/korvan-0001.png" 1%
    }
    until_ok 20 shot || fail "the sixel picture differs in $(differing "$work/shot.png" "$work/png/korvan-0001.png" 1%) pixels"
    # Keys typed as from the keyboard: t shows the text screen, any key the
    # picture again.
    xdotool windowfocus "$win" 2>/dev/null
    xdotool key t
    until_ok 20 eval '! shot' || fail "the picture stayed in text mode"
    xdotool key x
    until_ok 20 shot || fail "the picture after text mode differs"
    xterm_demo_ends
    ;;
sixel-80x25)
    # The default font's cells are 6 x 13: a graphics area of 480 x 325, and
    # no sixels in the last text row, so the picture comes at 416 x 312, 13/20
    # of the raster. Picture column x covers the raster's columns x * 20 / 13
    # up to (x + 1) * 20 / 13, rows likewise. A black background shows where
    # the picture ends.
    xterm_demo -geometry 80x25+0+0 -bg black -fg white
    # (0, 100) and (415, 100): the frame's sides, raster columns 0 and 638-639;
    # (200, 9): its top, raster row 13; (200, 311): the status line's bottom,
    # raster rows 478-479; (33, 33): the blue box at raster (50, 50); (124, 33):
    # the brown one at raster (190, 50). Past the picture, only background.
    checks=("0 100 $white" "415 100 $white" "200 9 $white" "200 311 $white" "33 33 0 0 170"
            "124 33 170 85 0" "416 9 $black" "479 311 $black" "0 312 $black" "200 324 $black")
    until_ok 20 shown_at "$win" 480x325 "${checks[@]}" ||
        fail "the picture in the 80 x 25 xterm: $(not_shown "$win" 480x325 "${checks[@]}")"
    # The text "Momentos 12.50 kN.m" at raster (401, 344), drawn for the
    # picture as shown: its letters are the font's, glyph by glyph.
    reads "$work/shot.png" 416x312 Momentos 12.50 kN.m || fail "the text is not read: $(cat "$work/missing")"
    xterm_demo_ends
    ;;
*)
    echo "usage: $0 PATH-TO-picturedemo png|sdl|sdl-600x400|sixel|sixel-80x25" >&2
    exit 2
    ;;
esac
echo ok
