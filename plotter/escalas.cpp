/*
 * Fits the structure into the drawing area and turns each node, and for most kinds of mapping its
 * displaced position, into screen pixels. zoom does the work: it sets the viewports, measures the
 * coordinates, picks one scale for both directions, centres the result and fills X, Y and then
 * newx, newy. The zoom factors and scales are globals that last between calls, so a later mapping
 * starts from what the dialog or the start left there. The dialog only edits those factors in text
 * mode; the picture changes when zoom runs again after it.
 */
#include "plotter/escalas.h"

#include <algorithm>
#include <cmath>

#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "platform/graphics.h"
#include "plot/mod.h"
#include "plotter/draw.h"
#include "plotter/mdisk.h"
#include "plotter/mod1.h"
#include "plotter/mod7.h"

namespace lumbrax {

int MaxX, MaxY, MaxColors;
double AspectRatio = 1.0;
double escala, escad;
float fampl = 1.0f, fatrx, fatry, lado = 7.0f;
int totcol, totlin, Mcol, Mlin, deltah, deltav;

extensao calc_comp(const float *coord, int npoin)
{
    // coord[0] and coord[1] are read before the loop, so an empty structure must leave here.
    if (npoin < 1) return {0, 0, 0, 0};
    double xmin = coord[0], ymin = coord[1], xmax = coord[0], ymax = coord[1];
    for (int n = 1; n < npoin; n++) {
        xmin = std::min(xmin, double(coord[2 * n]));
        xmax = std::max(xmax, double(coord[2 * n]));
        ymin = std::min(ymin, double(coord[2 * n + 1]));
        ymax = std::max(ymax, double(coord[2 * n + 1]));
    }
    // The extents are measured from the rounded minimum: x from 2.3 to 7.5 gives xmin 2 and a
    // width of 5.5, not 5.2.
    xmin = std::floor(xmin);
    ymin = std::floor(ymin);
    return {xmax - xmin, ymax - ymin, xmin, ymin};
}

// With dmax 4 and a letter 8 pixels wide the result is 16 / 4 = 4 pixels per unit.
double calc_desl(double dmax, int largura_H) { return dmax > 0 ? 2.0 * largura_H / dmax : 0.0; }

void nova_escala_desl(const int *X, const int *Y)
{
    escad = calc_desl(maior_deslocamento(X, Y), gfx_text_width("H"));
}

escalas_xy escalas_de(const extensao &e, double mcol, double mlin, double aspect)
{
    // A room of 600 x 400 and a 10 x 10 structure at aspect 1 give 60 and 40, and 40 is used so
    // that both directions fit. The flags keep a zero extent out of the divisions.
    bool tem_x = e.largura > 0, tem_y = e.altura > 0;
    double x = tem_x ? mcol / e.largura : 0, y = tem_y ? mlin / (e.altura * aspect) : 0;
    double usada = tem_x && tem_y ? std::min(x, y) : tem_x ? x : tem_y ? y : 1.0;
    return {tem_x ? x : usada, tem_y ? y : usada, usada};
}

int mapa_x(const mapa &m, double x) { return pixel(std::trunc((x - m.xmin) * m.escala) + m.deltah + m.tx); }

int mapa_y(const mapa &m, double y)
{
    // The scale is negated because screen rows grow downwards: ymin lands at totlin - deltav - ty,
    // and a positive ty lifts the drawing.
    return pixel(std::trunc((y - m.ymin) * (-m.aspect * m.escala)) - m.deltav + m.totlin - m.ty);
}

int desloca_x(int X, double dx, double esc) { return pixel(X + std::trunc(dx * esc)); }

int desloca_y(int Y, double dy, double esc, double aspect)
{
    return pixel(Y + std::trunc(dy * esc * aspect));
}

namespace {

const char *const ROTULOS[4] = {" Factor Ampliação do Zoom ", " Factor Translação    XX  ",
                                " Factor Translação    YY  ", " Escala Deslocamentos     "};

void ret_escala(int w, const double valores[4])
{
    wcls(w);
    for (int k = 0; k < 4; k++) {
        wgotoxy(w, (unsigned char)k, 0);
        wprintf(w, " %28s  %12.2f", ROTULOS[k], valores[k]);
    }
}

// Where the room of the drawing must start at least, below the frame's
// boxes, which grow with their text (the room's top is otherwise fixed by
// the kind): under their last row; and for a mapping, so far down that the
// drawing, centred with two letters more room above it than below, starts a
// letter's height under them. Neither moves the room at full size.
int topo_sob_caixas(int tipo, int largura_H)
{
    int abaixo = fundo_caixas() + 9;
    if (tipo == 4) return abaixo;
    // A drawing that fills the room starts at row (topo + 10 + 2 * largura_H) / 2, and this solves
    // that for topo. With the boxes ending at 40 and letters of 8 x 8, topo is 72 and the drawing
    // starts at 49, which is 40 + 1 + 8.
    return std::max(abaixo, 2 * (fundo_caixas() + 1 + gfx_text_height("H")) - 10 - 2 * largura_H);
}

}  // namespace

void zoom(int tipo, const float *coord, int *X, int *Y)
{
    // The fourth root makes symbols grow more slowly than the drawing: a zoom of 16 only doubles
    // lado to 14.
    if (tipo != 4) lado = float(7.0 * std::pow(double(fampl), 0.25));
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    int faixa = altura_faixa(MaxX), largura_H = gfx_text_width("H");
    gfx_set_viewport(1, faixa + 5, MaxX - 1, MaxY - faixa - 5, true);
    gfx_view v = gfx_get_viewport();
    // The outer viewport's size serves for centring, the inner one's, taken below, for the scale.
    totcol = v.right - v.left;
    totlin = v.bottom - v.top;
    bool largo = tipo == 0 || tipo == 5;
    int topo = std::max(largo ? 25 : 50, topo_sob_caixas(tipo, largura_H));
    gfx_set_viewport(v.left + (largo ? 10 : 35), v.top + topo, v.right - (largo ? 15 : 35), v.bottom - 10,
                     true);
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    gfx_view in = gfx_get_viewport();
    Mcol = in.right - in.left;
    Mlin = in.bottom - in.top;
    if (tipo == 4) return;

    extensao e = calc_comp(coord, npoin);
    // The zoom enlarges the room offered to the scale, so fampl 2 doubles the scale whichever
    // direction limits it.
    escalas_xy s =
        escalas_de(e, std::trunc(Mcol * double(fampl)), std::trunc(Mlin * double(fampl)), AspectRatio);
    escala = s.usada;
    double mcol = std::trunc(escala * e.largura), mlin = std::trunc(AspectRatio * escala * e.altura);
    // The margins turn negative once the drawing outgrows the view, which keeps an enlarged
    // drawing centred.
    mapa m{escala,
           AspectRatio,
           e.xmin,
           e.ymin,
           std::trunc((totcol - mcol) / 2),
           std::trunc((totlin - 2.0 * largura_H - mlin) / 2),
           0,
           0,
           totlin};
    if (tipo == 1) {
        // The factors count whole drawing sizes: 1.9 moves by one width, 0.5 not at all.
        m.tx = std::trunc(double(fatrx)) * mcol;
        m.ty = std::trunc(double(fatry)) * mlin;
    }
    // From here Mcol and Mlin hold the size of the drawing; kind 4 has returned with them still
    // holding the room.
    Mcol = pixel(mcol);
    Mlin = pixel(mlin);
    deltah = pixel(m.deltah);
    deltav = pixel(m.deltav);
    for (int n = 0; n < npoin; n++) {
        X[n] = mapa_x(m, coord[2 * n]);
        Y[n] = mapa_y(m, coord[2 * n + 1]);
    }
    if (tipo == 0) return;
    // This needs the X and Y just mapped, and must come before the loop that applies escad.
    if (tipo == 2) nova_escala_desl(X, Y);
    for (int n = 0; n < npoin; n++) {
        newx[n] = desloca_x(X[n], deslx[n], escad);
        newy[n] = desloca_y(Y[n], desly[n], escad, AspectRatio);
    }
    if (tipo != 5) mostra_escala(in.left, in.top, in.right, in.bottom, s.x, s.y);
}

void inicio_d(const float *coord, int *X, int *Y)
{
    // escad needs no reset here, since kind 2 works it out afresh.
    Mlin = Mcol = 0;
    fampl = 1.0f;
    fatrx = fatry = 0;
    lado = 7.0f;
    zoom(2, coord, X, Y);
}

void mostra_escala(int esq, int topo, int dir, int fundo, double escala_x, double escala_y)
{
    gfx_clear();
    MainWindow("KORVAN : Status report : Escalas Gráficas", MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    int x = 30, y = 40;
    gprintf(&x, &y, "  RESULTADOS DA INICIALIZAÇÃO :");
    gprintf(&x, &y, " ");
    gprintf(&x, &y, "    Escala Gráfica xx  : %8.3f ", escala_x);
    gprintf(&x, &y, "    Escala Grafica yy  : %8.3f ", escala_y);
    gprintf(&x, &y, "    Resolução inicial  : ( 0, 0, %d, %d )", MaxX, MaxY);
    gprintf(&x, &y, "    Resolução final    : ( %d, %d, %d, %d )", esq, topo, dir, fundo);
    pause(MaxX, MaxY, MaxColors);
    gfx_clear();
}

float get_valor(const char *label, int *erro)
{
    int w = open_window(17, 18, 3, 52, 15, 1, label, 3, nullptr);
    for (;;) {
        wcls(w);
        cursor_on();
        wgotoxy(w, 0, 0);
        wprintf(w, "%28s=", label);
        float v = wle_float(w, 0, 32, erro);
        cursor_off();
        if (*erro == -1) {
            close_window(w);
            return 0;
        }
        // Written as a negation so that a value that is not a number is refused too. As 0 is
        // refused, a translation is undone in the dialog with a value below 1, which zoom
        // truncates to 0.
        if (!(v > 0) || v > ESCALA_MAX) continue;  // negative, 0 or beyond any use: asked again
        wcls(w);
        wgotoxy(w, 0, 0);
        wprintf(w, "%28s= %12.2f ", label, double(v));
        if (verify() == 0) {
            close_window(w);
            return v;
        }
    }
}

void escalas(const float *coord, int *X, int *Y)
{
    entra_texto();
    int valores = open_window(10, 18, 6, 52, 15, 1, " ZOOM ", 3, nullptr);
    int opcoes = open_window(10, 3, 7, 11, 15, 1, " Opção ", 3, nullptr);
    const char *const OPCAO[5] = {"   -->   ", "   -->   ", "   -->   ", "   -->   ", "   ESC   "};
    for (;;) {
        // Read again on each round, so the list shows the value just entered.
        const double v[4] = {fampl, fatrx, fatry, escad};
        ret_escala(valores, v);
        wcls(opcoes);
        wtcolor(opcoes, 15, 1);
        for (const char *o : OPCAO) wprintf(opcoes, "%s", o);
        int op;
        while ((op = select(opcoes)) < 0) {
        }
        wgoto_XY(opcoes, (unsigned char)op, 0);
        wtcolor(opcoes, 4, 1);
        wprintf(opcoes, "%s", OPCAO[op]);
        if (op == 4) {
            if (verify() == 0) break;
            continue;
        }
        int erro;
        float lido = get_valor(ROTULOS[op], &erro);
        // An abandoned entry leaves the factor as it was.
        if (erro != 0) continue;
        if (op == 0) fampl = lido;
        if (op == 1) fatrx = lido;
        if (op == 2) fatry = lido;
        if (op == 3) escad = lido;
    }
    close_window(valores);
    close_window(jt);
    close_window(opcoes);
    // Graphics mode must be back before zoom, which sets viewports and measures text.
    sai_texto();
    zoom(1, coord, X, Y);
}

}  // namespace lumbrax
