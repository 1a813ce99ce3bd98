// The entries of one load group, each asked in the " CARGAS " window,
// confirmed and written at once: c_func takes the bar loads of types 1, 2,
// 3, 4 and 6, c_func1 types 5, 7, 8, 9 (ke entries) and 10 (one entry).
// Values are checked against lim as the solver checks them; e gives the bar
// types. Entry n offers the stored entry n of guardadas (the group's as
// stored, when it is of the same type).
#pragma once
#include <cstdio>
#include <vector>

#include "editor/estrutura.h"
#include "editor/modulo2.h"
#include "model/fich_sol.h"

namespace quintaro {

using guarda_carga = guarda<entrada_carga>;

void c_func(FILE *f, int ke, int tipof, const estrutura &e, const limites_cargas &lim,
            const std::vector<entrada_carga> &guardadas);
void c_func1(FILE *f, int ke, int tipof, const limites_cargas &lim,
             const std::vector<entrada_carga> &guardadas);

// The " CARGAS " window, sized for the fields of load type tipo.
int janela_cargas(int tipo);
// Asks a bar number of lim at row y after the label "Nº barra =" (or the
// label given), offering the stored entry's; returns it.
int pede_barra(int w, int y, const limites_cargas &lim, const char *label, const guarda_carga &g);
// The stored value k of an entry.
guarda_real valor_guardado(const guarda_carga &g, int k);
// Shows on the Message line, formed with fmt, the limit l of a position.
void mostra_limite(const char *fmt, float l);
// An entry of type tipo of one bar (asked after the label barra) and one
// value not 0 (types 3 and 9).
void barra_valor(FILE *f, int w, const limites_cargas &lim, int tipo, const char *titulo, const char *barra,
                 const char *valor, const guarda_carga &g);
// An entry of type tipo of one bar, a value not 0 and its distance l1 from
// end e, on the flexible length (types 4 and 5).
void barra_posicao(FILE *f, int w, const limites_cargas &lim, int tipo, const char *titulo, const char *valor,
                   const guarda_carga &g);

}  // namespace quintaro
