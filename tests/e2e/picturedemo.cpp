// A test-only program for the end-to-end checks of the graphics screen: a
// framed picture with lines, filled boxes, arcs and text, the way the
// plotters lay out theirs. Keys: 't' goes to the text screen and any key
// comes back (the picture drawn again); 'q' or Escape ends. The font is taken
// from the current directory, as the plotters take it from FONTES.
#include <cstdio>
#include <cstring>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"

namespace {

void draw_picture()
{
    gfx_clear();
    // Title line and frame.
    gfx_set_ink(4);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gfx_write_text(320, 2, "KORVAN   Demonstração   Acção");
    gfx_set_ink(15);
    gfx_draw_box(0, 13, 639, 466);
    gfx_set_viewport(1, 14, 638, 465, true);
    // Filled boxes with outlines: blue, brown and an empty one over green.
    gfx_set_fill(true, 1);
    gfx_fill_box(20, 20, 119, 79);
    gfx_set_fill(true, 6);
    gfx_fill_box(140, 20, 239, 79);
    gfx_set_fill(true, 2);
    gfx_fill_box(260, 20, 359, 79);
    gfx_set_fill(false, 0);
    gfx_fill_box(280, 35, 339, 64);
    gfx_set_ink(14);
    gfx_draw_box(20, 20, 359, 79);
    // Lines: a fan from one corner, and one from far off the screen.
    gfx_set_ink(11);
    for (int k = 0; k <= 8; k++) gfx_draw_line(20, 430, 20 + 40 * k, 110 + 10 * k);
    gfx_set_ink(13);
    gfx_draw_line(-2000000000, 300, 2000000000, 400);
    // Arcs, with heads at their start points.
    gfx_set_ink(12);
    gfx_arc_ends e = gfx_draw_arc(480, 200, 270, 90, 60);
    gfx_draw_line(e.start_x, e.start_y, e.start_x + 2, e.start_y - 3);
    gfx_draw_line(e.start_x, e.start_y, e.start_x + 2, e.start_y + 3);
    gfx_set_ink(10);
    gfx_draw_arc(480, 200, 0, 180, 100);
    gfx_draw_arc(480, 200, 0, 360, 20);
    // Text at both sizes.
    gfx_set_ink(15);
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    gfx_write_text(400, 330, "Momentos 12.50 kN.m");
    gfx_set_text_style(0, 0, 4);
    gfx_set_text_align(GFX_HCENTRE, GFX_VCENTRE);
    gfx_write_text(480, 400, "FIM");
    gfx_set_text_style(0, 0, 1);
    // Status line over the whole screen.
    gfx_set_viewport(0, 0, 639, 479, true);
    gfx_set_fill(false, 0);
    gfx_fill_box(0, 467, 639, 479);
    gfx_draw_box(0, 467, 639, 479);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gfx_write_text(320, 470, "[T]exto   [Q] Fim");
}

void show_text_screen()
{
    const char *line = "Modo de texto: uma tecla volta ao desenho";
    for (int i = 0; line[i]; i++) screen_cells()[2 * SCREEN_COLS + 2 + i] = {(unsigned char)line[i], 0x1F};
}

int body(int, char **)
{
    if (!gfx_open()) {
        static char line[300];  // shown once the terminal is back
        std::snprintf(line, sizeof line, " Graphics System Error: %s", gfx_error_text(gfx_error_take()));
        end_program(1, line);
    }
    draw_picture();
    for (;;) {
        int key = key_read();
        if (key == 0) key_read();  // the scan code of an extended key
        if (key == 'q' || key == 27) break;
        if (key == 't') {
            gfx_text_mode();
            show_text_screen();
            if (key_read() == 0) key_read();
            gfx_graphics_mode();
            draw_picture();
        }
    }
    gfx_close();
    return 0;
}

}  // namespace

int main(int argc, char **argv) { return run_program(body, argc, argv); }
