#include "plotter/mod7.h"

#include <cstdio>
#include <new>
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

// A box with its text, written over whatever the box held before.
void caixa_em(const lugar_caixa &lugar, int fila, const std::string &t)
{
    caixa(lugar, fila, t.c_str(), true);
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
}

// The widest text of the frames' boxes: "Esc. Diag.:%7.3f".
constexpr int LARGURA_CAIXAS = 18;

// The middle box stands in the row of the others while three boxes of the
// widest text fit side by side across the viewport; else (texts drawn
// larger for a picture shown scaled down) in a second row under them.
int fila_meio()
{
    int w = gfx_text_width(std::string(LARGURA_CAIXAS, '0').c_str());
    return 3 * (w + 4) <= MaxX - 1 ? 0 : 1;
}

void caixa_direita(const std::string &t) { caixa_em({472, 625, 550}, 0, t); }
void caixa_comb() { caixa_direita(formata("Combinação nº %2d", comb)); }

}  // namespace

int fundo_caixas() { return fundo_caixa(fila_meio()); }

void moldura(const char *titulo, const char *nome, int estado, const char *teclas)
{
    // t is filled only under the same condition that selects it in the MainWindow call, so both
    // tests must change together. A long name is cut to fit the 80 bytes.
    char t[80];
    if (titul == 1 && nome) std::snprintf(t, sizeof t, "KORVAN  Ver. 3.01  ,  Título :  %s", nome);
    MainWindow(titul == 1 && nome ? t : titulo, MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
    if (estado == 1) StatusLine(teclas, MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
}

void caixa_esquerda(const std::string &t, bool barra_andar)
{
    caixa_em({barra_andar ? 12 : 15, 165, 90}, 0, t);
}
void caixa_meio(const std::string &t) { caixa_em({225, 375, 300}, fila_meio(), t); }
void caixa_accao() { caixa_direita(formata("Solicitação nº %2d", sol)); }

namespace {

// The keys every menu shares: O the status flag, C the screen; true when
// the key was one of them.
bool tecla_comum(int c, int &estado)
{
    if (c == 'O') estado = !estado;
    if (c != 'O' && c != 'C') return false;
    limpa_ecra();
    return true;
}

void alterna_titulo()
{
    titul = !titul;
    limpa_ecra();
}

// The loop of a one-key menu: its frame and boxes, then a key. O and C, the
// key of the title flag, and F or Escape (the screen cleared, the menu left)
// are handled here; any other key goes to accao.
template <class Caixas, class Accao> void ciclo(const char *titulo, const char *nome, const char *teclas,
                                                int tecla_titulo, Caixas caixas, Accao accao)
{
    int estado = 1;
    limpa_ecra();
    for (;;) {
        moldura(titulo, nome, estado, teclas);
        caixas(estado);
        int c = tecla_menu();
        if (tecla_comum(c, estado)) continue;
        if (c == 'F' || c == ESC) {
            limpa_ecra();
            return;
        }
        if (c == tecla_titulo) alterna_titulo();
        else accao(c);
    }
}

const char *const TECLAS_BARRA =
    " [M]  [T]  [N]  [E]escala  [+]incre.  [-]decre.  Cot[A]r  Tít[U]lo  [C]ls [F]im";

int esforco_de(int tecla) { return tecla == 'M' ? MOMENTO : tecla == 'T' ? CORTANTE : AXIAL; }

// The scales of a view's diagrams M, T and N: each the one set in the
// options dialog or, while none was set, the one that shows it on what the
// view draws now (automatica), worked out when first needed and again once
// that changes (esquece).
template <class Automatica> struct escalas_vista {
    Automatica automatica;
    double dada[3] = {}, calculada[3] = {};
    int esf = MOMENTO;  // the diagram drawn last, whose scale the box shows
    double de(int e)
    {
        if (dada[e] > 0) return dada[e];
        if (calculada[e] == 0) calculada[e] = automatica(e);
        return calculada[e];
    }
    void esquece() { calculada[0] = calculada[1] = calculada[2] = 0; }
    void caixa()
    {
        gfx_view v = gfx_get_viewport();  // which working the scale out may change
        double k = de(esf);
        gfx_set_viewport(v.left, v.top, v.right, v.bottom, v.clip);
        caixa_meio(formata("Esc. Diag.:%7.3f", k));
    }
    // The options dialog on the scale of the diagram drawn last; a scale set
    // there holds for that diagram from then on.
    void dialogo(int *X, int *Y)
    {
        double v = de(esf);
        if (mudar_soli(&v, X, Y)) dada[esf] = v;
        esquece();
    }
};
template <class Automatica> escalas_vista<Automatica> escalas_de_vista(Automatica a) { return {a}; }

// The whole-structure diagrams of the current action.
void M_T_N(int *X, int *Y)
{
    auto escalas = escalas_de_vista([&](int esf) { return escala_toda(esf, X, Y); });
    ciclo(
        "KORVAN   Ver. 3.01  -  Diagramas M , T e N ", nome_accao,
        " [M]omentos   [T]ransverso   [N]axial  [E]scala  TíT[U]lo  [C]ls  [F]im", 'U',
        [&](int estado) {
            if (estado == 1) escalas.caixa();
            caixa_accao();
        },
        [&](int c) {
            if (c == 'M' || c == 'T' || c == 'N') escalas.esf = esforco_de(c);
            if (c == 'M') visuali_M(escalas.de(MOMENTO), X, Y);
            if (c == 'T') visuali_T(escalas.de(CORTANTE), X, Y);
            if (c == 'N') visuali_N(escalas.de(AXIAL), X, Y);
            if (c == 'E') escalas.dialogo(X, Y);
        });
}

// The loop of the bar and storey views, over item k of n (a bar or a
// storey): the frame and boxes (moldura_vista, with the status flag), then a
// key. M, T and N go to diagrama with their scale (automatica the one that
// shows the diagram on the item); after A, C, E, +, - and U the item's frame
// is drawn again (quadro, which clears the screen).
template <class Moldura, class Quadro, class Automatica, class Diagrama>
void ciclo_vista(int n, int &k, int &cota, int *X, int *Y, Moldura moldura_vista, Quadro quadro,
                 Automatica automatica, Diagrama diagrama)
{
    int estado = 1;
    auto escalas = escalas_de_vista(automatica);
    quadro();
    for (;;) {
        moldura_vista(estado);
        if (estado == 1) escalas.caixa();
        int c = tecla_menu();
        switch (c) {
        case 'M':
        case 'T':
        case 'N':
            escalas.esf = esforco_de(c);
            diagrama(c, escalas.de(escalas.esf));
            continue;
        case 'A': cota = !cota; break;
        case 'C': break;
        case 'E': escalas.dialogo(X, Y); break;
        case '+': k = k + 1 < n ? k + 1 : 0, escalas.esquece(); break;
        case '-': k = k > 0 ? k - 1 : n - 1, escalas.esquece(); break;
        case 'U': titul = !titul; break;
        case 'O': estado = !estado, limpa_ecra(); continue;
        case 'F':
        case ESC: limpa_ecra(); return;
        default: continue;
        }
        quadro();
    }
}

// The titles of the bar or the storey view: for an envelope (with the title
// flag, the item's number after the word given) and for an action or a
// combination; and the left box's text.
struct titulos_vista {
    const char *envolvente, *diagramas, *item, *caixa;
};
const titulos_vista BARRA_BARRA = {"KORVAN   Ver. 3.01  -  Envolventes  M , T e N  Barra a Barra ",
                                   "KORVAN   Ver. 3.01  -  Diagramas M , T e N  Barra a Barra ",
                                   "BARRA Nº  %d", "Barra : %2d"};
const titulos_vista ANDAR_ANDAR = {"KORVAN   Ver. 3.01  -  Envolventes  M , T e N  Andar a Andar. ",
                                   "KORVAN   Ver. 3.01  -  Diagramas  M , T e N  Andar a Andar. ",
                                   "ANDAR Nº  %d", "Andar : %2d"};

// The frame of the bar or storey view of item k, of values of kind tipo.
void moldura_vista(const titulos_vista &t, int tipo, int k, int estado)
{
    if (tipo == ENVOLVENTE) moldura(t.envolvente, formata(t.item, k + 1).c_str(), estado, TECLAS_BARRA);
    else moldura(t.diagramas, tipo == COMBINACAO ? nome_comb : nome_accao, estado, TECLAS_BARRA);
    if (tipo == COMBINACAO) caixa_comb();
    if (tipo == ACCAO) caixa_accao();
    caixa_esquerda(formata(t.caixa, k + 1), true);
}

// One bar at a time, of the current action, combination or the envelope.
void barra_barra(int tipo, int *X, int *Y)
{
    int b = 0, cota = 0;
    ciclo_vista(
        nelem, b, cota, X, Y, [&](int estado) { moldura_vista(BARRA_BARRA, tipo, b, estado); },
        [&] { ini_barra(b, cota); }, [&](int esf) { return escala_barra(tipo, esf, b); },
        [&](int c, double escala_d) {
            if (c == 'M') barra_M(tipo, escala_d, b, cota);
            if (c == 'T') barra_T(tipo, escala_d, b, cota);
            if (c == 'N') barra_N(tipo, escala_d, b);
        });
}

// One storey at a time, of the current action, combination or the envelope.
void andar_andar(int tipo, int *X, int *Y)
{
    std::vector<std::vector<int>> andares;
    try {
        andares = calc_andar(nandr, ntram, nelem, npoin, lnods.data(), coord.data());
    } catch (const std::bad_alloc &) {
        falha_valores();
    }
    if (andares.empty()) return;
    int s = 0, cota = 0;
    ciclo_vista(
        int(andares.size()), s, cota, X, Y, [&](int estado) { moldura_vista(ANDAR_ANDAR, tipo, s, estado); },
        [&] { ini_andar(andares[size_t(s)], cota); },
        [&](int esf) { return escala_andar(tipo, esf, andares[size_t(s)]); },
        [&](int c, double escala_d) {
            const std::vector<int> &vigas = andares[size_t(s)];
            if (c == 'M') andar_M(tipo, escala_d, vigas);
            if (c == 'T') andar_T(tipo, escala_d, vigas);
            if (c == 'N') andar_N(tipo, escala_d, vigas);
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
        "[B]arra/Barra  [A]ndar/Andar  [V]isualiza Estrutura M, T e N  [C]ls  [F]im", 'T',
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
    // The options are written with no line break between them. Each is padded to two columns less
    // than its window's width (14 in 16, 17 in 19, 20 in 22), so text and width must change
    // together.
    for (int k = 0; k < n; k++) wprintf(w, "%s", opcoes[k]);
    int op;
    while ((op = select(w)) < 0) {
    }
    // The option number serves as the row, so the red text lands exactly on the chosen option.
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
// once it is confirmed, and Escape leaves everything as it was. True when a
// scale was confirmed.
bool alterar(double *escala_d)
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
                return false;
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
            return true;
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
        return false;
    }
}

}  // namespace

bool mudar_soli(double *escala_d, int *X, int *Y)
{
    entra_texto();
    const char *const OPCOES[] = {"   Situação Actual  ", "   Alterar  Dados   ", "         FIM        "};
    int w = open_window(10, 15, 5, 22, 15, 1, " MENU ", 3, nullptr);
    bool escala_dada = false;
    for (;;) {
        int op = escolhe(w, OPCOES, 3);
        if (op == 0) status(*escala_d);
        if (op == 1 && alterar(escala_d)) escala_dada = true;
        if (op == 2 && verify() == 0) break;
    }
    close_window(w);
    close_window(jt);
    sai_texto();
    // back to the view the dialog was opened from, the deformed shape of
    // the action now current ready: no scale report, which would take the
    // next key
    limpa_ecra();
    nova_escala_desl(X, Y);
    zoom(5, coord.data(), X, Y);
    return escala_dada;
}

void solicitacao(int *X, int *Y)
{
    // Each visit starts with the menu's own title; the name appears once the title key is pressed.
    titul = 0;
    ciclo(
        "KORVAN   Ver. 3.01  -  Solicitações  ", nome_accao,
        " [T]ítulo     [C]ls     [V]isualizar Tudo    [D]iagramas    [F]im ", 'T', [](int) { caixa_accao(); },
        [&](int c) {
            if (c == 'D') esforcos(X, Y);
            if (c == 'V') visuali_tudo(X, Y);
        });
}

// The envelopes storey by storey (E, as before) and bar by bar (R).
const char *const TECLAS_COMB =
    " [T]ítulo  [C]ls  Diag. [A]ndar [B]arras  Envolv. [E] Andar [R] Barras  [F]im ";

void combinacoes(int *X, int *Y)
{
    titul = 0;
    ciclo(
        "KORVAN   Ver. 3.01  -  Combinações  ", nome_comb, TECLAS_COMB, 'T', [](int) { caixa_comb(); },
        [&](int c) {
            if (c == 'A') andar_andar(COMBINACAO, X, Y);
            if (c == 'B') barra_barra(COMBINACAO, X, Y);
            if (c == 'E') andar_andar(ENVOLVENTE, X, Y);
            if (c == 'R') barra_barra(ENVOLVENTE, X, Y);
        });
}

}  // namespace lumbrax
