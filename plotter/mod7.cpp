#include "mod7.h"

#include <cstdio>
#include <string>
#include <vector>

#include "draw.h"
#include "escalas.h"
#include "graphics.h"
#include "inimod.h"
#include "janelas.h"
#include "keyboard.h"
#include "mdisk.h"
#include "mod.h"
#include "mod2.h"
#include "mod3.h"
#include "mod5.h"
#include "mod6.h"
#include "progend.h"
#include "verify.h"
#include "winout.h"

void caixa(int esq, int topo, int dir, int fundo, int x, int y, const char *texto)
{
    gfx_draw_box(esq, topo, dir, fundo);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gprintf(&x, &y, "%s", texto);
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
}

namespace {

constexpr int ESC = 27;

// The title line: the menu's own title, or with the title flag on the name
// given (none: always the own title); with the status flag the key list.
void moldura(const char *titulo, const char *nome, int estado, const char *teclas)
{
    char t[80];
    if (titul == 1 && nome) std::snprintf(t, sizeof t, "KORVAN  Ver. 3.01  ,  Título :  %s", nome);
    MainWindow(titul == 1 && nome ? t : titulo, MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
    if (estado == 1) StatusLine(teclas, MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
}

template <class T> std::string formato(const char *fmt, T v)
{
    char s[60];
    std::snprintf(s, sizeof s, fmt, v);
    return s;
}

// The boxes along the top: the left one a little wider in the bar and storey
// menus, the middle one, the right one.
void caixa_esquerda(const std::string &t, bool barra_andar)
{
    caixa(barra_andar ? 12 : 15, 5, 165, 16, 90, 8, t.c_str());
}
void caixa_meio(const std::string &t) { caixa(225, 5, 375, 16, 300, 8, t.c_str()); }
void caixa_direita(const std::string &t) { caixa(472, 5, 625, 16, 550, 8, t.c_str()); }
void caixa_accao() { caixa_direita(formato("Solicitação nº %2d", sol)); }
void caixa_comb() { caixa_direita(formato("Combinação nº %2d", comb)); }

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

const char *const TECLAS_BARRA =
    " [M]  [T]  [N]  [E]escala  [+]incre.  [-]decre.  Cot[A]r  Tít[U]lo  [C]ls [F]im";

// The whole-structure diagrams of the current action.
void M_T_N(int *X, int *Y)
{
    double escala_d = escala_diagrama(400);
    int estado = 1;
    gfx_clear();
    for (;;) {
        moldura("KORVAN   Ver. 3.01  -  Diagramas M , T e N ", nome_accao, estado,
                " [M]omentos   [T]ransverso   [N]axial  [E]scala  TíT[U]lo  [C]ls  [F]im");
        if (estado == 1) caixa_meio(formato("Esc. Diag.:%7.3f", escala_d));
        caixa_accao();
        int c = tecla_menu();
        if (tecla_comum(c, estado)) continue;
        switch (c) {
        case 'M': visuali_M(escala_d, X, Y); break;
        case 'T': visuali_T(escala_d, X, Y); break;
        case 'N': visuali_N(escala_d, X, Y); break;
        case 'E': mudar_soli(&escala_d, X, Y); break;
        case 'U': alterna_titulo(); break;
        case 'F':
        case ESC: gfx_clear(); return;
        }
    }
}

// One bar at a time, of the current action or combination.
void barra_barra(int tipo, int *X, int *Y)
{
    double escala_d = escala_diagrama(350);
    int b = 0, cota = 0, estado = 1;
    ini_barra(b, cota);
    for (;;) {
        moldura("KORVAN   Ver. 3.01  -  Diagramas M , T e N  Barra a Barra ",
                tipo == COMBINACAO ? nome_comb : nome_accao, estado, TECLAS_BARRA);
        if (estado == 1) caixa_meio(formato("Esc. Diag.:%7.3f", escala_d));
        tipo == COMBINACAO ? caixa_comb() : caixa_accao();
        caixa_esquerda(formato("Barra : %2d", b + 1), true);
        int c = tecla_menu();
        switch (c) {
        case 'M': barra_M(tipo, escala_d, b, cota); continue;
        case 'T': barra_T(tipo, escala_d, b, cota); continue;
        case 'N': barra_N(tipo, escala_d, b); continue;
        case 'A': cota = !cota; break;
        case 'C': break;
        case 'E': mudar_soli(&escala_d, X, Y); break;
        case '+': b = b + 1 < nelem ? b + 1 : 0; break;
        case '-': b = b > 0 ? b - 1 : nelem - 1; break;
        case 'U': titul = !titul; break;
        case 'O': estado = !estado, gfx_clear(); continue;
        case 'F':
        case ESC: gfx_clear(); return;
        default: continue;
        }
        ini_barra(b, cota);
    }
}

// One storey at a time, of the current action, combination or the envelope.
void andar_andar(int tipo, int *X, int *Y)
{
    std::vector<int> tabela;
    if (calc_andar(tabela, nandr, ntram, nelem, npoin, lnods.data(), coord.data()) != 0) falha_valores();
    if (nandr == 0 || ntram == 0) return;
    double escala_d = escala_diagrama(350);
    int s = 0, cota = 0, estado = 1;
    auto desenha_andar = [&] { ini_andar(vigas_de(tabela, s, ntram), cota); };
    desenha_andar();
    for (;;) {
        char nome[40];
        if (tipo == ENVOLVENTE) {
            std::snprintf(nome, sizeof nome, "ANDAR Nº  %d", s + 1);
            moldura("KORVAN   Ver. 3.01  -  Envolventes  M , T e N  Andar a Andar. ", nome, estado, TECLAS_BARRA);
        } else {
            moldura("KORVAN   Ver. 3.01  -  Diagramas  M , T e N  Andar a Andar. ",
                    tipo == COMBINACAO ? nome_comb : nome_accao, estado, TECLAS_BARRA);
        }
        if (estado == 1) caixa_meio(formato("Esc. Diag.:%7.3f", escala_d));
        if (tipo == COMBINACAO) caixa_comb();
        if (tipo == ACCAO) caixa_accao();
        caixa_esquerda(formato("Andar : %2d", s + 1), true);
        std::vector<int> vigas = vigas_de(tabela, s, ntram);
        int c = tecla_menu();
        switch (c) {
        case 'M': andar_M(tipo, escala_d, vigas, cota); continue;
        case 'T': andar_T(tipo, escala_d, vigas, cota); continue;
        case 'N': andar_N(tipo, escala_d, vigas, cota); continue;
        case 'A': cota = !cota; break;
        case 'C': break;
        case 'E': mudar_soli(&escala_d, X, Y); break;
        case '+': s = s + 1 < nandr ? s + 1 : 0; break;
        case '-': s = s > 0 ? s - 1 : nandr - 1; break;
        case 'U': titul = !titul; break;
        case 'O': estado = !estado, gfx_clear(); continue;
        case 'F':
        case ESC: gfx_clear(); return;
        default: continue;
        }
        desenha_andar();
    }
}

// The loads and sections view, with its own scale.
void visuali_tudo(int *X, int *Y)
{
    double escala_c = 0.5;
    int estado = 1;
    gfx_clear();
    for (;;) {
        moldura("KORVAN   Ver. 3.01  -  Visualizações ", nome_accao, estado,
                "  [T]ítulo    [E]scala    [C]ls    [V]is. Soli.   [S]ecções   [F]im ");
        if (estado == 1) caixa_esquerda(formato("Escala G :%7.3f", escala_c), false);
        caixa_accao();
        int c = tecla_menu();
        if (tecla_comum(c, estado)) continue;
        switch (c) {
        case 'V': visuali_soli(escala_c, X, Y); break;
        case 'S': visuali_sec(X, Y); break;
        case 'E': mudar_soli(&escala_c, X, Y); break;
        case 'T': alterna_titulo(); break;
        case 'F':
        case ESC: gfx_clear(); return;
        }
    }
}

void esforcos(int *X, int *Y)
{
    int estado = 1;
    gfx_clear();
    for (;;) {
        moldura("KORVAN   Ver. 3.01  -  Esforços e Visualizações ", nullptr, estado,
                "[B]arra/Barra  [A]ndar/Andar  [V]isualiza Acções/Secções  [C]ls  [F]im");
        if (estado == 1) caixa_esquerda(formato("Escala G :%7.3f", escala), false);
        caixa_accao();
        int c = tecla_menu();
        if (tecla_comum(c, estado)) continue;
        switch (c) {
        case 'B': barra_barra(ACCAO, X, Y); break;
        case 'A': andar_andar(ACCAO, X, Y); break;
        case 'V': M_T_N(X, Y); break;
        case 'T': alterna_titulo(); break;
        case 'F':
        case ESC: gfx_clear(); return;
        }
    }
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
    if (op == 0)
        wprintf(w, " Solicitação nº %d     Máx. = %3d ", sol, nacao);
    else
        wprintf(w, " Combinação  nº %d     Máx. = %3d ", comb, ncomb);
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
        if (op == 2)
            wprintf(w, " Escala Gráfica  = %12.2f", v);
        else
            wprintf(w, op == 0 ? " Solicitação nº  = %3d" : " Combinação nº  = %3d", int(v));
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
    int estado = 1;
    titul = 0;
    gfx_clear();
    for (;;) {
        moldura("KORVAN   Ver. 3.01  -  Solicitações  ", nome_accao, estado,
                " [T]ítulo     [C]ls     [V]isualizar Tudo    [D]iagramas    [F]im ");
        caixa_accao();
        int c = tecla_menu();
        if (tecla_comum(c, estado)) continue;
        switch (c) {
        case 'D': esforcos(X, Y); break;
        case 'V': visuali_tudo(X, Y); break;
        case 'T': alterna_titulo(); break;
        case 'F':
        case ESC: gfx_clear(); return;
        }
    }
}

void combinacoes(int *X, int *Y)
{
    int estado = 1;
    titul = 0;
    gfx_clear();
    for (;;) {
        moldura("KORVAN   Ver. 3.01  -  Combinações  ", nome_comb, estado,
                " [T]ítulo   [C]ls   Diag. [A]ndar   Diag. [B]arras   [E]nvolventes  [F]im ");
        caixa_comb();
        int c = tecla_menu();
        if (tecla_comum(c, estado)) continue;
        switch (c) {
        case 'A': andar_andar(COMBINACAO, X, Y); break;
        case 'B': barra_barra(COMBINACAO, X, Y); break;
        case 'E': andar_andar(ENVOLVENTE, X, Y); break;
        case 'T': alterna_titulo(); break;
        case 'F':
        case ESC: gfx_clear(); return;
        }
    }
}
