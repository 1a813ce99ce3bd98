// A test-only program for the end-to-end check of the terminal back end: a
// framed box in colour with accented letters and a line on the grey paper,
// drawn straight into the screen array, and the 16-bit code of every key read, until 'q'. Each code is also
// added to teclas.txt, after "pai" or, in a copy started with 'c' (which
// has the argument "filho"), after "filho".
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/progend.h"
#include "platform/screen.h"

namespace {

void put(int row, int col, const char *text, unsigned char color)
{
    for (int i = 0; text[i] && col + i < SCREEN_COLS; i++)
        screen_cells()[row * SCREEN_COLS + col + i] = {(unsigned char)text[i], color};
}

void frame(int top, int left, int height, int width, unsigned char color)
{
    for (int r = top; r < top + height; r++)
        for (int c = left; c < left + width; c++) {
            bool edge_r = r == top || r == top + height - 1, edge_c = c == left || c == left + width - 1;
            const char *ch = edge_r && edge_c ? (r == top ? (c == left ? "╔" : "╗") : (c == left ? "╚" : "╝"))
                             : edge_r         ? "═"
                             : edge_c         ? "║"
                                              : " ";
            put(r, c, ch, color);
        }
}

void note(const char *who, unsigned code)
{
    if (FILE *f = std::fopen("teclas.txt", "a")) {
        std::fprintf(f, "%s %04X\n", who, code);
        std::fclose(f);
    }
}

int body(int argc, char **argv)
{
    const char *who = argc > 1 && std::strcmp(argv[1], "filho") == 0 ? "filho" : "pai";
    frame(2, 10, 10, 40, 0x1E);
    put(3, 12, "Versão 3.02", 0x1E);
    put(4, 12, "Acção: teclas", 0x1F);
    put(3, 30, who, 0x1E);
    // White and yellow ink on the light grey paper.
    put(13, 12, "  Branco  ", 0x7F);
    put(13, 22, "  Amarelo  ", 0x7E);
    screen_cursor_to(5, 12);
    screen_cursor_set_shape(cursor_shape::block);
    for (int n = 0;;) {
        unsigned code = key_read_code();
        note(who, code);
        if ((code & 0xFF) == 'q') return 0;
        if ((code & 0xFF) == 'c' && std::strcmp(who, "pai") == 0) {
            std::string line = std::string(argv[0]) + " filho", error;
            dos_system(line.c_str(), &error);
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof text, "tecla %04X", code);
        put(5 + n % 6, 12, text, 0x1E);
        n++;
        screen_cursor_to(5 + n % 6, 12);
    }
}

}  // namespace

int main(int argc, char **argv) { return run_program(body, argc, argv); }
