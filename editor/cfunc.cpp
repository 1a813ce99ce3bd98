#include "editor/cfunc.h"

#include <cstring>

#include "editor/modulo2.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"

namespace quintaro {

namespace {

// The extent popup of a uniform load on a bar with rigid zones: the code is
// the option's index + 1 (1 the whole bar, 2 the flexible part only).
int extensao()
{
    static const char *const opcoes[2] = {"   C.U.D. toda a barra      ", "   C.U.D. só Barra tipo  0  "};
    return escolhe(15, 35, 4, 30, " CARGAS ", 3, opcoes, 2) + 1;
}

void uniforme(FILE *f, int w, const estrutura &e, const limites_cargas &lim)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Carga uniformemente distribuída :");
        int bar = pede_barra(w, 1, lim, "Nº barra =");
        int tipo = e.tipo_barra[bar - 1];
        wgotoxy(w, 1, 20);
        wprintf(w, "(%d)", tipo);
        int codigo = tipo == 0 ? 0 : extensao();
        escreve(w, 2, 1, "p (Kn/m) =");
        float p = pede_real(w, 2, 12, nao_zero);
        if (verify() == 0) {
            sol_entrada(f, 1, {bar, codigo, {p}});
            return;
        }
    }
}

// Q at the start a = l2 of the load, P at its end a + c, c = l1 its length:
// the loaded part lies on the flexible length and carries a resultant.
void trapezio(FILE *f, int w, const limites_cargas &lim)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Carga Trapezoidais :");
        int bar = pede_barra(w, 1, lim, "Nº barra =");
        float l = lim.l[bar - 1];
        escreve(w, 2, 1, "Q (Kn) =");
        float q = pede_real(w, 2, 10, qualquer);
        escreve(w, 2, 24, "P (Kn) =");
        float p;
        for (;;) {
            p = pede_real(w, 2, 33, qualquer);
            if (q + p != 0) break;
            SendMess(" Q + P não pode ser 0: a carga não teria resultante");
        }
        float c, a;
        for (;;) {
            mostra_limite(" l2: início (dist. a e), l1: comprimento; l1 + l2 <= %.3f m", l);
            escreve(w, 3, 1, "l1 (m) =");
            c = pede_real(w, 3, 10, positivo);
            escreve(w, 3, 24, "l2 (m) =");
            a = pede_real(w, 3, 33, nao_negativo);
            if (na_barra(a + c, l)) break;
        }
        SendMess("");
        if (verify() == 0) {
            sol_entrada(f, 2, {bar, 0, {q, p, a, c}});
            return;
        }
    }
}

void forcas_fixas(FILE *f, int w, const limites_cargas &lim)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Outras Forças Aplicadas nas Barras :");
        entrada_carga e;
        e.numero = pede_barra(w, 1, lim, "Nº barra =");
        // The fixed-end forces in the local order of the bar's two ends.
        SendMess(" Forças (1..6) locais: M, T e N no nó esq., M, T e N no nó dir.");
        for (int k = 0; k < 6; k++) {
            int y = 2 + k / 2, x = k % 2 ? 24 : 0;
            wgotoxy(w, (unsigned char)y, (unsigned char)(x + 1));
            wprintf(w, "Força (%d) =", k + 1);
            e.v[k] = pede_real(w, y, x + 12, qualquer);
        }
        SendMess("");
        if (verify() == 0) {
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
    int altura = linhas[tipo] + 2;
    // At row 15, or higher where the window and its shadow would reach the
    // status lines (row 22), whose Message line tells what a field wants.
    int y = altura + 15 < 22 ? 15 : 21 - altura;
    return open_window((unsigned char)y, 3, (unsigned char)altura, 50, 15, 1, " CARGAS ", 3, nullptr);
}

int pede_barra(int w, int y, const limites_cargas &lim, const char *label)
{
    escreve(w, y, 1, label);
    return pede_int(w, y, 2 + (int)std::strlen(label), 1, lim.nelem);
}

void barra_valor(FILE *f, int w, const limites_cargas &lim, int tipo, const char *titulo, const char *barra,
                 const char *valor)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, titulo);
        int bar = pede_barra(w, 1, lim, barra);
        escreve(w, 2, 1, valor);
        float v = pede_real(w, 2, 2 + (int)std::strlen(valor), nao_zero);
        if (verify() == 0) {
            sol_entrada(f, tipo, {bar, 0, {v}});
            return;
        }
    }
}

void barra_posicao(FILE *f, int w, const limites_cargas &lim, int tipo, const char *titulo, const char *valor)
{
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, titulo);
        int bar = pede_barra(w, 1, lim, "Nº barra =");
        escreve(w, 2, 1, valor);
        float v = pede_real(w, 2, 2 + (int)std::strlen(valor), nao_zero);
        float l = lim.l[bar - 1], a;
        mostra_limite(" l1: distância à extremidade e, de 0 a %.3f m", l);
        escreve(w, 2, 24, "l1 (m) =");
        do a = pede_real(w, 2, 33, nao_negativo);
        while (!na_barra(a, l));
        SendMess("");
        if (verify() == 0) {
            sol_entrada(f, tipo, {bar, 0, {v, a}});
            return;
        }
    }
}

void mostra_limite(const char *fmt, float l)
{
    char texto[80];
    std::snprintf(texto, sizeof texto, fmt, l);
    SendMess(texto);
}

void c_func(FILE *f, int ke, int tipof, const estrutura &e, const limites_cargas &lim)
{
    int w = janela_cargas(tipof);
    for (int n = 0; n < ke; n++) {
        switch (tipof) {
        case 1: uniforme(f, w, e, lim); break;
        case 2: trapezio(f, w, lim); break;
        case 3: barra_valor(f, w, lim, 3, "Cargas Triangulares :", "Nº barra =", "p (kn/m) ="); break;
        case 4: barra_posicao(f, w, lim, 4, "Carga Concentrada nas Barras :", "P (Kn) ="); break;
        case 6: forcas_fixas(f, w, lim); break;
        }
    }
    close_window(w);
}

}  // namespace quintaro
