/*
 * Asks the bar loads of one group in a single window and writes each entry once it is confirmed.
 * c_func opens the window, pairs each entry with its stored one and hands both to the function for
 * the load type. Those functions share one pattern: clear the window, ask the bar, then the
 * values, and start over if the confirmation is refused. The bar comes first because the limits on
 * positions, and the extent of a uniform load, depend on it.
 */
#include "editor/cfunc.h"

#include <cstring>

#include "editor/existentes.h"
#include "editor/modulo2.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"

namespace quintaro {

namespace {

// The extent popup of a uniform load on a bar with rigid zones: the code is
// the option's index + 1 (1 the whole bar, 2 the flexible part only).
int extensao(const guarda_carga &g)
{
    static const char *const opcoes[2] = {"   C.U.D. toda a barra      ", "   C.U.D. só Barra tipo  0  "};
    return escolhe(15, 35, 4, 30, " CARGAS ", 3, opcoes, 2, g ? guarda_int(g->codigo - 1) : guarda_int()) + 1;
}

void uniforme(FILE *f, int w, const estrutura &e, const limites_cargas &lim, const guarda_carga &g)
{
    // A refused confirmation runs the whole entry again. Since g is not changed, the stored values
    // are offered again, not the ones just typed.
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Carga uniformemente distribuída :");
        int bar = pede_barra(w, 1, lim, "Nº barra =", g);
        int tipo = e.tipo_barra[bar - 1];
        wgotoxy(w, 1, 20);
        wprintf(w, "(%d)", tipo);
        // A bar of type 0 takes code 0 without a question; for any other type the popup decides
        // the code.
        int codigo = tipo == 0 ? 0 : extensao(g);
        escreve(w, 2, 1, "p (Kn/m) =");
        float p = pede_real(w, 2, 12, nao_zero, valor_guardado(g, 0));
        if (confirma()) {
            sol_entrada(f, 1, {bar, codigo, {p}});
            return;
        }
    }
}

// Q at the start a = l2 of the load, P at its end a + c, c = l1 its length:
// the loaded part lies on the flexible length and carries a resultant.
// Stored values that no longer make such a load are asked.
void trapezio(FILE *f, int w, const limites_cargas &lim, const guarda_carga &g)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Carga Trapezoidais :");
        int bar = pede_barra(w, 1, lim, "Nº barra =", g);
        float l = lim.l[bar - 1];
        escreve(w, 2, 1, "Q (Kn) =");
        float q = pede_real(w, 2, 10, qualquer, valor_guardado(g, 0));
        escreve(w, 2, 24, "P (Kn) =");
        float p;
        // The stored P is offered on the first pass only: gp is emptied after a refusal. Q is
        // kept, so with Q = 10 a P of -10 is refused and P alone is asked again.
        for (guarda_real gp = valor_guardado(g, 1);; gp = {}) {
            p = pede_real(w, 2, 33, qualquer, gp);
            if (q + p != 0) break;
            SendMess(" Q + P não pode ser 0: a carga não teria resultante");
        }
        float c, a;
        // The stored order is Q, P, a, c, so the length comes from index 3 and the start from
        // index 2, although the length is asked first. The check is on their sum, so both are
        // asked anew when it fails: on l = 5, a = 3 and c = 3 would end the load at 6.
        for (guarda_real gc = valor_guardado(g, 3), ga = valor_guardado(g, 2);; gc = ga = {}) {
            mostra_limite(" l2: início (dist. a e), l1: comprimento; l1 + l2 <= %.3f m", l);
            escreve(w, 3, 1, "l1 (m) =");
            c = pede_real(w, 3, 10, positivo, gc);
            escreve(w, 3, 24, "l2 (m) =");
            a = pede_real(w, 3, 33, nao_negativo, ga);
            if (na_barra(a + c, l)) break;
        }
        SendMess("");
        if (confirma()) {
            sol_entrada(f, 2, {bar, 0, {q, p, a, c}});
            return;
        }
    }
}

void forcas_fixas(FILE *f, int w, const limites_cargas &lim, const guarda_carga &g)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Outras Forças Aplicadas nas Barras :");
        entrada_carga e;
        e.numero = pede_barra(w, 1, lim, "Nº barra =", g);
        // The fixed-end forces in the local order of the bar's two ends.
        SendMess(" Forças (1..6) locais: M, T e N no nó esq., M, T e N no nó dir.");
        // The six fields fill three rows of two, left to right: k = 3 gives row 3 and x = 24, so
        // "Força (4)" has its label at column 25 and its field at 36.
        for (int k = 0; k < 6; k++) {
            int y = 2 + k / 2, x = k % 2 ? 24 : 0;
            wgotoxy(w, (unsigned char)y, (unsigned char)(x + 1));
            wprintf(w, "Força (%d) =", k + 1);
            e.v[k] = pede_real(w, y, x + 12, qualquer, valor_guardado(g, k));
        }
        SendMess("");
        if (confirma()) {
            sol_entrada(f, 6, e);
            return;
        }
    }
}

}  // namespace

int janela_cargas(int tipo)
{
    // Rows of fields of each type, heading included.
    static const int linhas[11] = {0, 3, 4, 3, 3, 6, 5, 4, 6, 3, 2};
    // Two rows more than the fields need. tipo indexes the table directly, so it must lie in 1 to
    // 10; entry 0 is a filler.
    int altura = linhas[tipo] + 2;
    // At row 15, or higher where the window and its shadow would reach the
    // status lines (row 22), whose Message line tells what a field wants.
    int y = altura + 15 < 22 ? 15 : 21 - altura;
    return open_window((unsigned char)y, 3, (unsigned char)altura, 50, 15, 1, " CARGAS ", 3, nullptr);
}

int pede_barra(int w, int y, const limites_cargas &lim, const char *label, const guarda_carga &g)
{
    escreve(w, y, 1, label);
    // The label starts at column 1, so this leaves one blank before the field: a label of 10
    // characters puts it at column 12.
    return pede_int(w, y, 2 + (int)std::strlen(label), 1, lim.nelem, valor_de(g, &entrada_carga::numero));
}

// k follows the order in which the entry's values are written by sol_entrada, which differs by
// type: a distance is value 1 in barra_posicao but value 2 in trapezio.
guarda_real valor_guardado(const guarda_carga &g, int k) { return g ? guarda_real(g->v[k]) : guarda_real(); }

void barra_valor(FILE *f, int w, const limites_cargas &lim, int tipo, const char *titulo, const char *barra,
                 const char *valor, const guarda_carga &g)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, titulo);
        int bar = pede_barra(w, 1, lim, barra, g);
        escreve(w, 2, 1, valor);
        float v = pede_real(w, 2, 2 + (int)std::strlen(valor), nao_zero, valor_guardado(g, 0));
        if (confirma()) {
            sol_entrada(f, tipo, {bar, 0, {v}});
            return;
        }
    }
}

void barra_posicao(FILE *f, int w, const limites_cargas &lim, int tipo, const char *titulo, const char *valor,
                   const guarda_carga &g)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, titulo);
        int bar = pede_barra(w, 1, lim, "Nº barra =", g);
        escreve(w, 2, 1, valor);
        float v = pede_real(w, 2, 2 + (int)std::strlen(valor), nao_zero, valor_guardado(g, 0));
        float l = lim.l[bar - 1], a;
        mostra_limite(" l1: distância à extremidade e, de 0 a %.3f m", l);
        escreve(w, 2, 24, "l1 (m) =");
        // The stored distance is offered once; after a position off the bar the field is asked
        // without it, while the bar and the value v are kept.
        for (guarda_real ga = valor_guardado(g, 1);; ga = {})
            if (na_barra(a = pede_real(w, 2, 33, nao_negativo, ga), l)) break;
        SendMess("");
        if (confirma()) {
            sol_entrada(f, tipo, {bar, 0, {v, a}});
            return;
        }
    }
}

void mostra_limite(const char *fmt, float l)
{
    // fmt must hold exactly one floating-point conversion, for l; a longer text is cut at 79
    // characters.
    char texto[80];
    std::snprintf(texto, sizeof texto, fmt, l);
    SendMess(texto);
}

void c_func(FILE *f, int ke, int tipof, const estrutura &e, const limites_cargas &lim,
            const std::vector<entrada_carga> &guardadas)
{
    int w = janela_cargas(tipof);
    for (int n = 0; n < ke; n++) {
        guarda_carga g = guardado_em(guardadas, size_t(n));
        // A type without a case here asks and writes nothing.
        switch (tipof) {
        case 1: uniforme(f, w, e, lim, g); break;
        case 2: trapezio(f, w, lim, g); break;
        case 3: barra_valor(f, w, lim, 3, "Cargas Triangulares :", "Nº barra =", "p (kn/m) =", g); break;
        case 4: barra_posicao(f, w, lim, 4, "Carga Concentrada nas Barras :", "P (Kn) =", g); break;
        case 6: forcas_fixas(f, w, lim, g); break;
        }
    }
    close_window(w);
}

}  // namespace quintaro
