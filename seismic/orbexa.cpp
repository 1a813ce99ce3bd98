#include "seismic/orbexa.h"

#include <cstdio>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/verify.h"
#include "seismic/calsism.h"

namespace orbexa {

namespace {

constexpr int NOME_MAX = 41;
const char *const RESOLUCAO = "    RESOLUÇÃO    ";

// Asks for a structure and analyses it; the menu window is closed here. A
// name without a data file is answered with the file error, so that a name
// typed always gets an answer.
void resolucao(int menu)
{
    cursor_on();
    wgoto_XY(menu, 0, 0);
    wtcolor(menu, 4, 1);
    wprintf(menu, "%s", RESOLUCAO);
    char nome[NOME_MAX] = "";
    int r = ler_fich(20, 10, nome, RESOLUCAO, NOME_MAX);
    close_window(menu);
    if (r == 0) {
        if (verify_fich(nome, 3) == -1) {
            calc_orbexa(nome);
        } else {
            erro_fich(nome_fich(nome, "SIS").c_str(), "ORBEXA");
        }
    }
    cursor_off();
}

}  // namespace

// A DATA folder that cannot be entered ends the program with status 1, as in
// the solver, so that the launcher reports it.
int orbexa(int, char **)
{
    programa_set(programa::orbexa);
    ini_text();
    DrawScreen();
    if (!entra_data("ORBEXA")) return 1;
    for (;;) {
        cursor_off();
        int menu = open_window(12, 19, 4, 19, 15, 1, " ORBEXA", 3, nullptr);
        wprintf(menu, "%s", RESOLUCAO);
        wprintf(menu, "%s", "    EXIT         ");
        int op;
        while ((op = select(menu)) < 0) {
        }
        if (op == 0) {
            resolucao(menu);
        } else if (verify() == 1) {  // "Sim" in this program
            cursor_on();
            close_window(menu);
            CloseScreen();
            fim_tudo();
        } else {
            close_window(menu);
        }
    }
}

}  // namespace orbexa
