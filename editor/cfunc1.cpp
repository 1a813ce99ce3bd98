/*
 * Asks for the loads of one type, as many as the caller counts, and writes each to the open file
 * as soon as it is confirmed. c_func1 opens the window, picks the screen for the load type and
 * closes the window after the last load. Node loads and the whole-structure temperature are asked
 * here, while bar loads go to barra_posicao and barra_valor. Stored loads are offered by position,
 * the n-th stored one to the n-th asked.
 */
#include <cstring>

#include "editor/cfunc.h"
#include "editor/existentes.h"
#include "editor/modulo2.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "kit/winout.h"

namespace quintaro {

namespace {

struct direccao {
    const char *nome, *valor;
};

// Indexed by component minus 1, so the order must match the options of pede_direccao and the three
// codes per node in ifpre.
const direccao forcas[3] = {
    {"Momento ", "M (Kn.m)="}, {"F. Vertical ", "F.V (Kn)="}, {"F. Horizontal ", "F.H (Kn)="}};
const direccao assentamentos[3] = {
    {"Momento ", "D.m (Rad.)="}, {"D. Vertical ", "D.v (mm)="}, {"D. Horizontal ", "D.h (mm)="}};

// The " DIRECÇÃO " popup: the component 1..3.
int pede_direccao(guarda_int g)
{
    // The menu counts from 0 and the components from 1: a stored 2 is offered as option 1, and the
    // choice gets the 1 back.
    static const char *const opcoes[3] = {"   (M)omento ", "   (V)ertical ", "   (H)orizontal "};
    // Wide enough for its longest option, "   (H)orizontal ".
    return escolhe(15, 35, 5, 18, " DIRECÇÃO ", 3, opcoes, 3, g ? guarda_int(*g - 1) : guarda_int()) + 1;
}

// A node whose settlement can be given: one with a restrained direction.
bool apoio(const limites_cargas &lim, int no)
{
    // Nodes count from 1 with three codes each, so node 2 reads ifpre[3] to ifpre[5].
    for (int k = 0; k < 3; k++)
        if (lim.ifpre[3 * (no - 1) + k] == 1) return true;
    return false;
}

// A node force (type 7) or a settlement (type 8, only at a support and in a
// restrained direction: the solver refuses any other).
void no(FILE *f, int w, const limites_cargas &lim, int tipo, const guarda_carga &g)
{
    const direccao *d = tipo == 7 ? forcas : assentamentos;
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, tipo == 7 ? "Forças Aplicadas nos Nós :" : "Assentamentos de Apoio nos Nós :");
        escreve(w, 1, 1, "Nº Nó =");
        int n, k;
        // The stored number is offered once; after a refusal gn is emptied, so the refused node is
        // not offered again.
        for (guarda_int gn = valor_de(g, &entrada_carga::numero);; gn = {}) {
            n = pede_int(w, 1, 9, 1, lim.npoin, gn);
            if (tipo == 7 || apoio(lim, n)) break;
            SendMess(" Assentamento só num nó de apoio");
        }
        escreve(w, 2, 1, "Direcção = ");
        // For a settlement this loop can end, because apoio has already found a restrained
        // direction at node n.
        for (guarda_int gk = valor_de(g, &entrada_carga::codigo);; gk = {}) {
            k = pede_direccao(gk);
            if (tipo == 7 || lim.ifpre[3 * (n - 1) + k - 1] == 1) break;
            SendMess(" Assentamento só numa direcção impedida do apoio");
        }
        SendMess("");
        wlinha(w, 2, 12, 16, 16);
        escreve(w, 2, 12, d[k - 1].nome);
        escreve(w, 3, 1, d[k - 1].valor);
        float v = pede_real(w, 3, 2 + (int)std::strlen(d[k - 1].valor), nao_zero, valor_guardado(g, 0));
        if (confirma()) {
            sol_entrada(f, tipo, {n, k, {v}});
            return;
        }
    }
}

void temperatura_estrutura(FILE *f, int w, const guarda_carga &g)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Variação Uniforme Temp. Estrutura :");
        escreve(w, 1, 1, "Variação delta T (ºC) =");
        float t = pede_real(w, 1, 25, nao_zero, valor_guardado(g, 0));
        if (confirma()) {
            sol_entrada(f, 10, {0, 0, {t}});
            return;
        }
    }
}

}  // namespace

void c_func1(FILE *f, int ke, int tipof, const limites_cargas &lim,
             const std::vector<entrada_carga> &guardadas)
{
    int w = janela_cargas(tipof);
    // This load belongs to the whole structure, so it is asked once whatever count was given.
    if (tipof == 10) ke = 1;
    for (int n = 0; n < ke; n++) {
        guarda_carga g = guardado_em(guardadas, size_t(n));
        switch (tipof) {
        case 5: barra_posicao(f, w, lim, 5, "Momentos Aplicados nas Barras :", "M (Kn.m) =", g); break;
        case 7:
        case 8: no(f, w, lim, tipof, g); break;
        case 9:
            barra_valor(f, w, lim, 9,
                        "Variação Uniforme Temp. nas barras :", "Nº Barra =", "V. delta T (ºC) =", g);
            break;
        case 10: temperatura_estrutura(f, w, g); break;
        }
    }
    close_window(w);
}

}  // namespace quintaro
