// A shadowed window and the status lines in a real terminal, for
// janelas_e2e.sh; any key ends it.
#include <cstdio>
#include <cstdlib>

#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/keyboard.h"
#include "platform/progend.h"

namespace {

int corpo(int, char **)
{
    if (screen_headless() && !std::getenv("KORVAN_KEYS")) {
        std::puts("no terminal back end");
        return 77;
    }
    programa_set(programa::vesnado);
    init_CRT();
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++) screen[i] = {176, 7};  // ░ light grey on black
    int w = open_window(4, 10, 8, 40, 15, 1, " Janela ", 3, nullptr);
    wgotoxy(w, 1, 2);
    wputs(w, "Sombra à direita e em baixo");
    DrawScreen();
    SendFunc("DEMO");
    SendMess("Prima uma tecla");
    key_read_code();
    CloseScreen();
    close_window(w);
    return 0;
}

}  // namespace

int main(int argc, char **argv) { return run_program(corpo, argc, argv); }
