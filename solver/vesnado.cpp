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
#include "platform/replace.h"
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

// The stages in their order, writing the listing g and, from geom_des on,
// the drawing description des; each stage has reported its own failure.
int analisa(const char *name, FILE *g, file_replace &des)
{
    if (daecon(name, g) != 0) return -1;
    analisa_estrutura();
    std::string fich = nome_fich(name, "DES");
    FILE *d = replace_begin(des, fich.c_str());
    if (!d) {
        erro_fich(fich.c_str(), "MGEOM-D");
        return -1;
    }
    geom_des(d, coord, lnods, nelem, npoin, nandr, ntram);
    Mseccao(d, eleng, tipo_barra, matno, props, nelem, nprop, nmats);
    Apoio(d, nboun, ifpre, nores);
    if (intsol(g, name) != 0) return -1;
    int r = mariec(name);
    fim_1();
    if (r != 0 || comput(name) != 0) return -1;
    r = comsol(g, d);
    fim_2();
    fim_cargas();
    return r;
}

// The listing and the drawing description take the place of the old ones
// together, also after a failed stage: they then hold what the stages wrote
// (the data and loads; the model without all the results). False after the
// file error report: the old files stay as they were.
bool grava(file_replace &res, file_replace &des)
{
    file_replace *ficheiros[] = {&res, &des};
    int falha = replace_commit_all(ficheiros, 2);
    if (falha) erro_fich(ficheiros[falha - 1]->name.c_str(), "VESNADO");
    return falha == 0;
}

}  // namespace

// Every failed run ends with status 1: it must not look like a success to
// its caller. The structure's lock is held from before its files are read
// until the new listing and drawing description are in place, not while the
// closing message waits for a key.
int vesnado(int, char **)
{
    programa_set(programa::vesnado);
    ini_text();
    DrawScreen();
    if (!entra_data("VESNADO")) return 1;
    char name[NOME_MAX];
    pede_estrutura(name);
    cursor_off();
    dos_lock tranca;
    if (!tranca_estrutura(tranca, name, "VESNADO")) {
        cursor_on();
        fim_tudo(1);
    }
    std::string listing = nome_fich(name, "RES");
    file_replace res, des;
    FILE *g = replace_begin(res, listing.c_str());
    if (!g) {
        erro_fich(listing.c_str(), "VESNADO");
        fim_tudo(1);
    }
    std::setvbuf(g, nullptr, _IOFBF, 1 << 20);  // the results are most of the listing
    int espera = WAIT_PLEASE();
    int r = analisa(name, g, des);
    bool gravado = grava(res, des);
    dos_lock_release(tranca);  // the files are in place: the closing message holds nobody up
    close_window(espera);
    if (r != 0 || !gravado) {
        erro(1, "VESNADO");
        cursor_on();
        fim_tudo(1);
    }
    suces(listing.c_str());
    cursor_on();
    fim_tudo();
    return 0;
}

}  // namespace vesnado
