#include "plotter/mod7.h"

#include <cstdio>
#include <string>
#include <vector>

#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "plot/mod.h"
#include "plotter/draw.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod2.h"
#include "plotter/mod3.h"
#include "plotter/mod5.h"
#include "plotter/mod6.h"

namespace lumbrax {

namespace {

constexpr int ESC = 27;

void caixa(int esq, int topo, int dir, int fundo, int x, int y, const char *texto)
{
    gfx_draw_box(esq, topo, dir, fundo);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gprintf(&x, &y, "%s", texto);
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
}

void caixa_direita(const std::string &t) { caixa(472, 5, 625, 16, 550, 8, t.c_str()); }
void caixa_comb() { caixa_direita(formata("Combinação nº %2d", comb)); }

}  // namespace

void moldura(const char *titulo, const char *nome, int estado, const char *teclas)
{
    char t[80];
    if (titul == 1 && nome) std::snprintf(t, sizeof t, "KORVAN  Ver. 3.01  ,  Título :  %s", nome);
    MainWindow(titul == 1 && nome ? t : titulo, MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
    if (estado == 1) StatusLine(teclas, MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
}

void caixa_esquerda(const std::string &t, bool barra_andar)
{
    caixa(barra_andar ? 12 : 15, 5, 165, 16, 90, 8, t.c_str());
}
void caixa_meio(const std::string &t) { caixa(225, 5, 375, 16, 300, 8, t.c_str()); }
void caixa_accao() { caixa_direita(formata("Solicitação nº %2d", sol)); }

namespace {

// The keys every menu shares: O the status flag, C the screen; true when
// the key was one of them.
bool tecla_comum(int c, int &estado)
{
    if (c == 'O') estado = !estado;
    if (c != 'O' && c != 'C') return false;
    gfx_clear();
    return true;
}

void alterna_titulo()
{
    titul = !titul;
    gfx_clear();
}

// The loop of a one-key menu: its frame and boxes, then a key. O and C, the
// key of the title flag, and F or Escape (the screen cleared, the menu left)
// are handled here; any other key goes to accao.
template <class Caixas, class Accao> void ciclo(const char *titulo, const char *nome, const char *teclas,
                                                int tecla_titulo, Caixas caixas, Accao accao)
{
    int estado = 1;
    gfx_clear();
    for (;;) {
        moldura(titulo, nome, estado, teclas);
        caixas(estado);
        int c = tecla_menu();
        if (tecla_comum(c, estado)) continue;
        if (c == 'F' || c == ESC) {
            gfx_clear();
            return;
        }
        if (c == tecla_titulo) alterna_titulo();
        else accao(c);
    }
}

const char *const TECLAS_BARRA =
    " [M]  [T]  [N]  [E]escala  [+]incre.  [-]decre.  Cot[A]r  Tít[U]lo  [C]ls [F]im";

// The whole-structure diagrams of the current action.
void M_T_N(int *X, int *Y)
{
    double escala_d = escala_diagrama(400);
    ciclo(
        "KORVAN   Ver. 3.01  -  Diagramas M , T e N ", nome_accao,
        " [M]omentos   [T]ransverso   [N]axial  [E]scala  TíT[U]lo  [C]ls  [F]im", 'U',
        [&](int estado) {
            if (estado == 1) caixa_meio(formata("Esc. Diag.:%7.3f", escala_d));
            caixa_accao();
        },
        [&](int c) {
            if (c == 'M') visuali_M(escala_d, X, Y);
            if (c == 'T') visuali_T(escala_d, X, Y);
            if (c == 'N') visuali_N(escala_d, X, Y);
            if (c == 'E') mudar_soli(&escala_d, X, Y);
        });
}

// The loop of the bar and storey views, over item k of n (a bar or a
// storey): the frame and boxes (moldura_vista, with the status flag), then a
// key. M, T and N go to diagrama; after A, C, E, +, - and U the item's
// frame is drawn again (quadro, which clears the screen).
template <class Moldura, class Quadro, class Diagrama>
void ciclo_vista(int n, int &k, int &cota, double &escala_d, int *X, int *Y, Moldura moldura_vista,
                 Quadro quadro, Diagrama diagrama)
{
    int estado = 1;
    quadro();
    for (;;) {
        moldura_vista(estado);
        if (estado == 1) caixa_meio(formata("Esc. Diag.:%7.3f", escala_d));
        int c = tecla_menu();
        switch (c) {
        case 'M':
        case 'T':
        case 'N': diagrama(c); continue;
        case 'A': cota = !cota; break;
        case 'C': break;
        case 'E': mudar_soli(&escala_d, X, Y); break;
        case '+': k = k + 1 < n ? k + 1 : 0; break;
        case '-': k = k > 0 ? k - 1 : n - 1; break;
        case 'U': titul = !titul; break;
        case 'O': estado = !estado, gfx_clear(); continue;
        case 'F':
        case ESC: gfx_clear(); return;
        default: continue;
        }
        quadro();
    }
}

// One bar at a time, of the current action or combination.
void barra_barra(int tipo, int *X, int *Y)
{
    double escala_d = escala_diagrama(350);
    int b = 0, cota = 0;
    ciclo_vista(
        nelem, b, cota, escala_d, X, Y,
        [&](int estado) {
            moldura("KORVAN   Ver. 3.01  -  Diagramas M , T e N  Barra a Barra ",
                    tipo == COMBINACAO ? nome_comb : nome_accao, estado, TECLAS_BARRA);
            tipo == COMBINACAO ? caixa_comb() : caixa_accao();
            caixa_esquerda(formata("Barra : %2d", b + 1), true);
        },
        [&] { ini_barra(b, cota); },
        [&](int c) {
            if (c == 'M') barra_M(tipo, escala_d, b, cota);
            if (c == 'T') barra_T(tipo, escala_d, b, cota);
            if (c == 'N') barra_N(tipo, escala_d, b);
        });
}

// One storey at a time, of the current action, combination or the envelope.
void andar_andar(int tipo, int *X, int *Y)
{
    std::vector<int> tabela;
    if (calc_andar(tabela, nandr, ntram, nelem, npoin, lnods.data(), coord.data()) != 0) falha_valores();
    if (nandr == 0 || ntram == 0) return;
    double escala_d = escala_diagrama(350);
    int s = 0, cota = 0;
    ciclo_vista(
        nandr, s, cota, escala_d, X, Y,
        [&](int estado) {
            if (tipo == ENVOLVENTE) {
                moldura("KORVAN   Ver. 3.01  -  Envolventes  M , T e N  Andar a Andar. ",
                        formata("ANDAR Nº  %d", s + 1).c_str(), estado, TECLAS_BARRA);
            } else {
                moldura("KORVAN   Ver. 3.01  -  Diagramas  M , T e N  Andar a Andar. ",
                        tipo == COMBINACAO ? nome_comb : nome_accao, estado, TECLAS_BARRA);
            }
            if (tipo == COMBINACAO) caixa_comb();
            if (tipo == ACCAO) caixa_accao();
            caixa_esquerda(formata("Andar : %2d", s + 1), true);
        },
        [&] { ini_andar(vigas_de(tabela, s, ntram), cota); },
        [&](int c) {
            std::vector<int> vigas = vigas_de(tabela, s, ntram);
            if (c == 'M') andar_M(tipo, escala_d, vigas, cota);
            if (c == 'T') andar_T(tipo, escala_d, vigas, cota);
            if (c == 'N') andar_N(tipo, escala_d, vigas, cota);
        });
}

// The loads and sections view, with its own scale.
void visuali_tudo(int *X, int *Y)
{
    double escala_c = 0.5;
    ciclo(
        "KORVAN   Ver. 3.01  -  Visualizações ", nome_accao,
        "  [T]ítulo    [E]scala    [C]ls    [V]is. Soli.   [S]ecções   [F]im ", 'T',
        [&](int estado) {
            if (estado == 1) caixa_esquerda(formata("Escala G :%7.3f", escala_c), false);
            caixa_accao();
        },
        [&](int c) {
            if (c == 'V') visuali_soli(escala_c, X, Y);
            if (c == 'S') visuali_sec(X, Y);
            if (c == 'E') mudar_soli(&escala_c, X, Y);
        });
}

void esforcos(int *X, int *Y)
{
    ciclo(
        "KORVAN   Ver. 3.01  -  Esforços e Visualizações ", nullptr,
        "[B]arra/Barra  [A]ndar/Andar  [V]isualiza Acções/Secções  [C]ls  [F]im", 'T',
        [](int estado) {
            if (estado == 1) caixa_esquerda(formata("Escala G :%7.3f", escala), false);
            caixa_accao();
        },
        [&](int c) {
            if (c == 'B') barra_barra(ACCAO, X, Y);
            if (c == 'A') andar_andar(ACCAO, X, Y);
            if (c == 'V') M_T_N(X, Y);
        });
}

// Chooses one of the options of window w, asked again while none is chosen,
// and writes it again in red.
int escolhe(int w, const char *const *opcoes, int n)
{
    wcls(w);
    wtcolor(w, 15, 1);
    for (int k = 0; k < n; k++) wprintf(w, "%s", opcoes[k]);
    int op;
    while ((op = select(w)) < 0) {
    }
    wgoto_XY(w, (unsigned char)op, 0);
    wtcolor(w, 4, 1);
    wprintf(w, "%s", opcoes[op]);
    return op;
}

void status(double escala_d)
{
    const char *const OPCOES[] = {" Solicitações ", " Combinações  "};
    int menu2 = open_window(10, 45, 4, 16, 15, 1, " MENU 2 ", 19, nullptr);
    int op = escolhe(menu2, OPCOES, 2);
    int w = open_window(16, 10, 6, 39, 15, 1, " Status ", 3, nullptr);
    wtcolor(w, 15, 1);
    wgotoxy(w, 0, 1);
    if (op == 0) wprintf(w, " Solicitação nº %d     Máx. = %3d ", sol, nacao);
    else wprintf(w, " Combinação  nº %d     Máx. = %3d ", comb, ncomb);
    wgotoxy(w, 2, 1);
    wprintf(w, " Nome: %25s ", op == 0 ? nome_accao : nome_comb);
    wgotoxy(w, 3, 1);
    wprintf(w, " Escala Gráfica: %12.2f ", escala_d);
    if (key_read() == 0) key_read();
    close_window(w);
    close_window(menu2);
}

// Changes the action, the combination or the scale; a value takes effect
// once it is confirmed, and Escape leaves everything as it was.
void alterar(double *escala_d)
{
    const char *const OPCOES[] = {"  Solicitações   ", "  Combinações    ", "  Escala Gráfica "};
    const char *const PERGUNTA[] = {" Solicitação nº  = ", " Combinação nº   = ", " Escala Gráfica  = "};
    int menu1 = open_window(10, 45, 5, 19, 15, 1, " MENU 1 ", 19, nullptr);
    int op = escolhe(menu1, OPCOES, 3);
    int w = open_window(16, 10, 3, 35, 15, 1, OPCOES[op], 3, nullptr);
    for (;;) {
        int erro;
        double v;
        do {
            cursor_on();
            wcls(w);
            wgotoxy(w, 0, 0);
            wprintf(w, "%s", PERGUNTA[op]);
            v = op == 2 ? double(wle_float(w, 0, 19, &erro)) : double(wle_int(w, 0, 19, &erro));
            cursor_off();
            if (erro == -1) {
                close_window(w);
                close_window(menu1);
                return;
            }
            double max = op == 0 ? nacao : op == 1 ? ncomb : ESCALA_MAX;
            if (!(v > 0) || v > max) v = 0;  // refused: asked again
        } while (v == 0);
        wcls(w);
        wgotoxy(w, 0, 0);
        if (op == 2) wprintf(w, " Escala Gráfica  = %12.2f", v);
        else wprintf(w, op == 0 ? " Solicitação nº  = %3d" : " Combinação nº  = %3d", int(v));
        if (verify() != 0) continue;
        close_window(w);
        close_window(menu1);
        if (op == 2) {
            *escala_d = v;
            return;
        }
        // a new action's name comes with its loads, for the title and the status
        std::vector<carga> cargas;
        int r = op == 0 ? get_accao(1, int(v) - 1) || le_cargas(int(v) - 1, cargas, nome_accao)
                        : get_comb(int(v) - 1, nome_comb, facom.data());
        if (r != 0) {
            fim(0);
            end_program(1);
        }
        (op == 0 ? sol : comb) = int(v);
        return;
    }
}

}  // namespace

void mudar_soli(double *escala_d, int *X, int *Y)
{
    entra_texto();
    const char *const OPCOES[] = {"   Situação Actual  ", "   Alterar  Dados   ", "         FIM        "};
    int w = open_window(10, 15, 5, 22, 15, 1, " MENU ", 3, nullptr);
    for (;;) {
        int op = escolhe(w, OPCOES, 3);
        if (op == 0) status(*escala_d);
        if (op == 1) alterar(escala_d);
        if (op == 2 && verify() == 0) break;
    }
    close_window(w);
    close_window(jt);
    sai_texto();
    zoom(2, coord.data(), X, Y);
}

void solicitacao(int *X, int *Y)
{
    titul = 0;
    ciclo(
        "KORVAN   Ver. 3.01  -  Solicitações  ", nome_accao,
        " [T]ítulo     [C]ls     [V]isualizar Tudo    [D]iagramas    [F]im ", 'T', [](int) { caixa_accao(); },
        [&](int c) {
            if (c == 'D') esforcos(X, Y);
            if (c == 'V') visuali_tudo(X, Y);
        });
}

void combinacoes(int *X, int *Y)
{
    titul = 0;
    ciclo(
        "KORVAN   Ver. 3.01  -  Combinações  ", nome_comb,
        " [T]ítulo   [C]ls   Diag. [A]ndar   Diag. [B]arras   [E]nvolventes  [F]im ", 'T',
        [](int) { caixa_comb(); },
        [&](int c) {
            if (c == 'A') andar_andar(COMBINACAO, X, Y);
            if (c == 'B') barra_barra(COMBINACAO, X, Y);
            if (c == 'E') andar_andar(ENVOLVENTE, X, Y);
        });
}

}  // namespace lumbrax
