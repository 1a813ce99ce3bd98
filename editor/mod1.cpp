/*
 * Asks for the number of actions and for a load type, in windows closed on every way out. An
 * answer reaches the caller once confirma accepts it, and a refusal repeats the question. After
 * F10 a valid stored load type is returned with no menu opened.
 */
#include "editor/mod1.h"

#include <cstdio>

#include "editor/existentes.h"
#include "editor/modulo2.h"
#include "kit/janelas.h"
#include "kit/verify.h"
#include "kit/winout.h"

namespace quintaro {

namespace {

const char *const textos_tipo[10] = {
    "  Cargas uniformemente distribuídas  ", "  Cargas trapezoidais                ",
    "  Cargas triangulares                ", "  Cargas concentradas nas barras     ",
    "  Momentos aplicados nas barras      ", "  Outras forças aplicadas nas barras ",
    "  Forças aplicadas nos nós           ", "  Assentamentos de apoio nos nós     ",
    "  Variação uniforme de temp. barra   ", "  Variação uniforme de temp. estrut. ",
};

constexpr const char *SETA = "  -->  ";

void linha_cor(int w, int y, const char *text, unsigned char ink)
{
    wtcolor(w, ink, 1);
    escreve(w, y, 0, text);
    // Ink 15 is set again so that later plain writes do not keep the marking colour.
    wtcolor(w, 15, 1);
}

}  // namespace

int get_nacao(int *nacao, guarda_int g)
{
    int w = open_window(12, 8, 3, 38, 15, 1, " Acções ", 3, nullptr);
    for (;;) {
        wcls(w);
        escreve(w, 0, 0, " Número de Acções = ");
        int n;
        if (!le_int(w, 0, 20, 1, 32767, n, g)) {
            close_window(w);
            return -1;
        }
        wcls(w);
        wgotoxy(w, 0, 0);
        wprintf(w, " Número de Acções = %2d ", n);
        if (confirma()) {
            close_window(w);
            *nacao = n;
            return 0;
        }
    }
}

int cargas_tipo(int *ntipo, guarda_int g)
{
    // A stored type outside 1..10 is dropped first, since it could otherwise be returned after F10
    // or give a starting row off the list.
    if (g && (*g < 1 || *g > 10)) g = {};
    if (g && guardados.resto) {
        *ntipo = *g;
        return 0;
    }
    int tipos = open_window(10, 18, 12, 39, 15, 1, " Cargas ", 3, nullptr);
    int opcao = open_window(10, 3, 13, 9, 15, 1, " Opção ", 3, nullptr);
    for (int k = 0; k < 10; k++) escreve(tipos, k, 0, textos_tipo[k]);
    for (;;) {
        // Both columns are repainted in ink 15 on each pass, clearing the ink 4 mark of a choice
        // not confirmed.
        for (int k = 0; k < 10; k++) linha_cor(opcao, k, SETA, 15);
        escreve(opcao, 10, 0, "  ESC  ");
        for (int k = 0; k < 10; k++) linha_cor(tipos, k, textos_tipo[k], 15);
        int i;
        do i = select(opcao, g ? *g - 1 : 0, guardados.activa ? &guardados.resto : nullptr);
        while (i < 0);
        // Rows 0 to 9 hold the types, so row 10 is the ESC line.
        if (i == 10) {
            close_window(opcao);
            close_window(tipos);
            *ntipo = 0;
            return -1;
        }
        linha_cor(tipos, i, textos_tipo[i], 4);
        linha_cor(opcao, i, SETA, 4);
        // Rows count from 0 and types from 1: row 3 is compared with g as type 4.
        marca(g == i + 1);
        if (confirma()) {
            close_window(opcao);
            close_window(tipos);
            *ntipo = i + 1;
            return 0;
        }
    }
}

}  // namespace quintaro
