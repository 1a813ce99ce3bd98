#include "solver/vesnado.h"

#include <cstdio>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/files.h"
#include "solver/cargas.h"
#include "solver/modulo3.h"
#include "solver/portico.h"

namespace vesnado {

namespace {

constexpr int NOME_MAX = 41;

// Asks until the name of a structure whose two files exist is given; a
// cancelled prompt ends the program.
void pede_estrutura(char *name)
{
    for (;;) {
        cursor_on();
        name[0] = '\0';
        if (ler_fich(13, 10, name, " RESOLUÇÃO ", NOME_MAX) != 0) fim_tudo();
        if (!verify_fich(name, 1, 0)) {
            erro(12, "VESNADO");
        } else if (!verify_fich(name, 2, 0)) {
            erro(13, "VESNADO");
        } else {
            return;
        }
    }
}

// The stages in their order; each has reported its own failure.
int analisa(const char *name, const char *listing, FILE *g)
{
    if (daecon(name, g) != 0) return std::fclose(g), -1;
    if (geom_des(coord, lnods, nelem, npoin, nandr, ntram, name) != 0) return std::fclose(g), -1;
    FILE *des = Mseccao(eleng, tipo_barra, matno, props, nelem, nprop, nmats, name);
    if (!des) return std::fclose(g), -1;
    des = Apoio(des, nboun, ifpre, nores);
    int r = intsol(g, name);
    std::fclose(g);
    if (r != 0) return std::fclose(des), -1;
    r = mariec(name);
    fim_1();
    if (r != 0 || comput(name) != 0) return std::fclose(des), -1;
    r = comsol(listing, des);
    fim_2();
    fim_cargas();
    return r;
}

}  // namespace

// Every failed run ends with status 1: it must not look like a success to
// its caller.
int vesnado(int, char **)
{
    programa_set(programa::vesnado);
    ini_text();
    DrawScreen();
    if (!entra_data("VESNADO")) return 1;
    char name[NOME_MAX];
    pede_estrutura(name);
    cursor_off();
    char listing[16];
    std::snprintf(listing, sizeof listing, "%.8s.RES", name);
    FILE *g = dos_open(listing, "w");
    if (!g) {
        erro_fich(listing, "VESNADO");
        fim_tudo(1);
    }
    int espera = WAIT_PLEASE();
    if (analisa(name, listing, g) != 0) {
        close_window(espera);
        erro(1, "VESNADO");
        cursor_on();
        fim_tudo(1);
    }
    close_window(espera);
    suces(listing);
    cursor_on();
    fim_tudo();
    return 0;
}

}  // namespace vesnado
