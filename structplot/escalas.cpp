/*
 * Maps node coordinates in metres to pixels and lets the user change the enlargement and shift of
 * the drawing. The start call measures the structure and fits it to the window; the dialog then
 * edits the factors on the text screen, returns to graphics and maps the nodes again with the
 * extents already measured. So inicio_d must run before ESCALAS, and both need the screen size and
 * aspect to be set. The results stay in shared variables and in the caller's pixel arrays.
 */
#include "structplot/escalas.h"

#include <algorithm>
#include <cmath>

#include "kit/fich.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "platform/graphics.h"
#include "structplot/mdisk.h"

namespace esbovin {

int maxX, maxY, maxColors;
double AspectRatio = 1.0;
float xmin, ymin, compx, compy;
float escala;
float fampl = 1.0f, fatrx, fatry;
int totcol, totlin, Mcol, Mlin, deltah, deltav;

namespace {

// Integer division of whole pixels, toward zero, on values that may be large.
double metade(double v) { return std::trunc(v / 2); }

// Pixels per metre for a room of mcol x mlin: each extent that is not zero
// limits it; with neither, 1.
float escala_de(double mcol, double mlin)
{
    // Vertical pixels per metre are escala times AspectRatio, hence the extra divisor. The smaller
    // scale wins so that both extents fit: a room of 600 x 300 for 10 x 6 m at aspect 1 gives 60
    // and 50, so 50.
    float ex = compx > 0 ? float(mcol / compx) : 0, ey = compy > 0 ? float(mlin / (compy * AspectRatio)) : 0;
    if (compx > 0 && compy > 0) return std::min(ex, ey);
    return compx > 0 ? ex : compy > 0 ? ey : 1.0f;
}

const char *const ROTULOS[3] = {" Factor Ampliação do Zoom ", " Factor Translação    XX  ",
                                " Factor Translação    YY  "};
const char *const OPCOES[4] = {"   -->   ", "   -->   ", "   -->   ", "   ESC   "};

void ret_escala(int w)
{
    const float valores[3] = {fampl, fatrx, fatry};
    wcls(w);
    for (int k = 0; k < 3; k++) {
        wgotoxy(w, (unsigned char)k, 0);
        wprintf(w, " %28s  %12.2f", ROTULOS[k], double(valores[k]));
    }
}

// One value above 0 (and at most FACTOR_MAX), confirmed, into *valor;
// Escape leaves it as it was.
void get_valor(const char *label, float *valor)
{
    int w = open_window(17, 18, 3, 52, 15, 1, label, 3, nullptr);
    for (;;) {
        wcls(w);
        wgotoxy(w, 0, 1);
        wprintf(w, "%s = ", label);
        cursor_on();
        int erro;
        float v = wle_float(w, 0, 32, &erro);
        cursor_off();
        if (erro == -1) break;
        // Written as !(v > 0) so that a NaN is asked for again too.
        if (!(v > 0) || v > FACTOR_MAX) continue;
        if (verify() == 1) {
            *valor = v;
            break;
        }
    }
    close_window(w);
}

}  // namespace

void calc_comp(const float *coor, int n)
{
    // With no nodes the extents stay zero, and escala_de then falls back to 1.
    xmin = ymin = compx = compy = 0;
    if (n < 1) return;
    float xmax = coor[0], ymax = coor[1];
    xmin = coor[0];
    ymin = coor[1];
    for (int k = 1; k < n; k++) {
        xmax = std::max(xmax, coor[2 * k]);
        xmin = std::min(xmin, coor[2 * k]);
        ymax = std::max(ymax, coor[2 * k + 1]);
        ymin = std::min(ymin, coor[2 * k + 1]);
    }
    compx = xmax - xmin;
    compy = ymax - ymin;
}

void zoom(int tipo, const float *coor, int *x, int *y)
{
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    int faixa = altura_faixa(maxX);
    gfx_set_viewport(1, faixa + 5, maxX - 1, maxY - faixa - 5, true);
    gfx_view v = gfx_get_viewport();
    totcol = v.right - v.left;
    totlin = v.bottom - v.top;
    // The room for the drawing only; the drawing viewport is set again by the
    // frame before anything is drawn.
    gfx_set_viewport(v.left + 40, v.top + 50, v.right - 40, v.bottom - 10, true);
    gfx_view in = gfx_get_viewport();
    // The enlargement widens the room, not the scale directly: factor 2 doubles the room and so
    // the scale.
    double mcol = std::trunc((in.right - in.left) * double(fampl));
    double mlin = std::trunc((in.bottom - in.top) * double(fampl));
    int hallin = 2 * gfx_text_width("H");
    if (tipo == 2) calc_comp(coor, npoin);
    escala = escala_de(mcol, mlin);
    mcol = std::trunc(double(escala) * compx);
    mlin = std::trunc(AspectRatio * escala * compy);
    // Equal margins centre the drawing; they turn negative once it outgrows the viewport, as with
    // 600 columns and a drawing of 1000: -200.
    double dh = metade(totcol - mcol), dv = metade(totlin - hallin - mlin);
    // Shifts go by whole drawing widths or heights: 1.9 counts as 1, and a factor below 1 moves
    // nothing.
    double tx = tipo == 1 ? std::trunc(double(fatrx)) * mcol : 0;
    double ty = tipo == 1 ? std::trunc(double(fatry)) * mlin : 0;
    Mcol = pixel(mcol);
    Mlin = pixel(mlin);
    deltah = pixel(dh);
    deltav = pixel(dv);
    for (int n = 0; n < npoin; n++) {
        x[n] = pixel(std::trunc((double(coor[2 * n]) - xmin) * escala) + dh + tx);
        // Screen rows grow downwards, so y is negated and counted from the bottom. With totlin
        // 400, hallin 16 and mlin 300, dv is 42: the lowest node lands on 358, the highest on 58,
        // leaving hallin free above.
        y[n] =
            pixel(std::trunc((double(coor[2 * n + 1]) - ymin) * (-AspectRatio * escala)) - dv + totlin - ty);
    }
}

void inicio_d()
{
    Mlin = Mcol = 0;
    fampl = 1.0f;
    fatrx = fatry = 0;
    zoom(2, coord.data(), X.data(), Y.data());
}

void ESCALAS(const float *coor, int *x, int *y)
{
    gfx_text_mode();
    // The text screen is drawn anew each time: no window of an earlier
    // dialog may keep its slot.
    wreset();
    ini_text();
    DrawScreen();
    cursor_off();
    int valores = open_window(10, 18, 5, 52, 15, 1, " ZOOM ", 3, nullptr);
    int opcoes = open_window(10, 3, 6, 11, 15, 1, " Opção ", 3, nullptr);
    for (;;) {
        ret_escala(valores);
        wcls(opcoes);
        wtcolor(opcoes, 15, 1);
        for (const char *o : OPCOES) wprintf(opcoes, "%s", o);
        int op;
        while ((op = select(opcoes)) < 0) {
        }
        wgoto_XY(opcoes, (unsigned char)op, 0);
        wtcolor(opcoes, 4, 1);
        wprintf(opcoes, "%s", OPCOES[op]);
        if (op == 3) {
            if (verify() == 1) break;
            continue;
        }
        // Confirmed values go straight into the shared factors, so leaving the dialog does not
        // undo them.
        float *alvo[3] = {&fampl, &fatrx, &fatry};
        get_valor(ROTULOS[op], alvo[op]);
    }
    close_window(valores);
    close_window(jt);
    close_window(opcoes);
    cursor_on();
    if (erro_clock == 0) close_window(jtime);
    fim_text();
    gfx_graphics_mode();
    // Only after the return to graphics mode, since zoom sets viewports and measures text there.
    zoom(1, coor, x, y);
}

}  // namespace esbovin
