#include "structplot/esbovin.h"

#include <cstring>
#include <string>

#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/programa.h"
#include "platform/cp860.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "plot/mod.h"
#include "structplot/consola.h"
#include "structplot/escalas.h"
#include "structplot/func.h"
#include "structplot/mdisk.h"

namespace esbovin {

namespace {

const char *const TITULO = "KORVAN   Ver. 3.02       1993 ";
const char *const TECLAS = "[E]strutura     [N]ós     [B]arras     [Z]oom     [C]ls     [F]im";

// " Graphics System Error: " and why, shown until a key is pressed and
// written again once the terminal is back; status 1.
[[noreturn]] void falha_grafica(bool em_fontes)
{
    const char *linha = linha_erro_grafico(gfx_error_take());
    consola_espera(linha);
    if (em_fontes) dos_chdir("..");
    liberta();
    end_program(1, consola(linha));
}

}  // namespace

void Initialize()
{
    if (dos_chdir("FONTES") != 0) {
        liberta();
        end_program(1);
    }
    if (!gfx_open()) falha_grafica(true);
    maxColors = gfx_max_colour() + 1;
    maxX = gfx_max_x();
    maxY = gfx_max_y();
    int h, v;
    gfx_aspect_factors(&h, &v);
    AspectRatio = double(h) / v;
}

int menu()
{
    MainWindow(TITULO, maxX, maxY, maxColors, MARGEM_ESTRUTURA);
    StatusLine(TECLAS, maxX, maxY, maxColors, MARGEM_ESTRUTURA);
    caixa({15, 165, 90}, 0, formata("Escala G :%7.3f", double(escala)).c_str(), false);
    for (;;) {
        int c = key_read();
        if (c == 0) {
            key_read();  // an extended key: its scan code is no letter
            continue;
        }
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
        if (c == 27 || std::strchr("ENBZCF", c)) return c;
    }
}

int esbovin(int argc, char **argv)
{
    programa_set(programa::esbovin);
    if (argc != 3) return 1;
    // The name comes in UTF-8, as the system's names do, and is spelt in
    // code page 860 as the file rules take it; bytes that are not UTF-8 are
    // taken as code page 860 already. It becomes a file name in DATA: one
    // that could leave it is refused.
    std::string nome;
    if (!utf8_to_cp860(argv[2], &nome)) nome = argv[2];
    if (!dos_name_safe(nome.c_str())) return 1;
    // A setting that could show nothing is told before the structure is read.
    if (!gfx_check_settings()) falha_grafica(false);
    l_desenho(argv[1], nome.c_str());
    Initialize();
    gfx_clear();
    inicio_d();
    for (int c = 0; c != 'F' && c != 27;) {
        switch (c = menu()) {
        case 'E': estrutura(lnods.data(), X.data(), Y.data(), nelem); break;
        case 'N': num_nos(X.data(), Y.data(), npoin); break;
        case 'B': num_barras(lnods.data(), X.data(), Y.data(), nelem); break;
        case 'Z': ESCALAS(coord.data(), X.data(), Y.data()); break;
        default: gfx_clear(); break;  // C, and F or Escape before the end
        }
    }
    gfx_close();
    dos_chdir("..");
    liberta();
    cls();
    return 0;
}

}  // namespace esbovin
