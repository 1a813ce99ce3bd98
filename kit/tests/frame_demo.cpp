// The program frame in a real terminal, for frame_e2e.sh: title screen,
// clock and status lines. Key c starts a copy of this program as a child
// (which finds the clock already running), q ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/fich.h"
#include "kit/inimod.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/progend.h"
#include "platform/screen.h"

namespace {

void estado(bool filho)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s erro_clock=%d", filho ? "FILHO" : "PAI", erro_clock);
    SendMess(texto);
}

int corpo(int argc, char **argv)
{
    if (screen_headless() && !std::getenv("KORVAN_KEYS")) {
        std::puts("no terminal back end");
        return 77;
    }
    const bool filho = argc > 1;
    programa_set(programa::fendal);  // its end returns, without leaving the directory
    ini_text();
    DrawScreen();
    SendFunc("DEMO");
    estado(filho);
    for (;;) {
        int k = key_read();
        if (k == 'q') break;
        if (k == 'c' && !filho) {
            std::string erro;
            const char *barra = std::strrchr(argv[0], '/');
            std::string linha = std::string(barra ? barra + 1 : argv[0]) + " filho";
            if (dos_system(linha.c_str(), &erro) != 0) SendMess(erro.c_str());
            else estado(false);
        }
    }
    fim_tudo();
    return 0;
}

}  // namespace

int main(int argc, char **argv) { return run_program(corpo, argc, argv); }
