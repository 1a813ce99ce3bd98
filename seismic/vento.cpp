/*
 * Turns the wind lines of a data file into a horizontal force in x and y at each storey level.
 * calc_vento picks the coefficients from the building's proportions, derives levels, pressures and
 * exposed areas in that order, since the pressures need the levels, and multiplies them into the
 * shared fx and fy. The storey count nandr, the heights hp and htotal are shared too and must be
 * set before the call.
 */
#include "seismic/vento.h"

#include <cmath>
#include <vector>

#include "kit/erro.h"
#include "kit/janelas.h"
#include "model/fich_sis.h"
#include "seismic/calsism.h"
#include "seismic/modulo1.h"

namespace orbexa {

namespace {

// External coefficients (x, y) by rows of h/b and columns of a/b; each
// limit belongs to the row or column it closes.
const float HB[3] = {0.5f, 1.5f, 6.0f};
const float AB[2] = {1.5f, 4.0f};
const float SIGPE[3][2][2] = {
    {{0.9f, 0.9f}, {0.95f, 0.8f}},
    {{0.95f, 0.95f}, {1.0f, 0.8f}},
    {{1.05f, 1.05f}, {1.0f, 0.9f}},
};

}  // namespace

void calc_sgpi(float &sigpi) { sigpi = 0; }

// A square plan (a/b = 1) belongs to the first column; the editor keeps
// Lx not smaller than Ly.
int calc_sgpe(float lx, float ly, float &sigpex, float &sigpey)
{
    float hb = htotal / ly, ab = lx / ly;
    // With htotal 9, lx 20 and ly 10, h/b is 0.9 (row 1) and a/b is 2 (column 1), so the
    // coefficients are 1.0 and 0.8.
    int r = 0, c = 0;
    while (r < 3 && hb > HB[r]) r++;
    while (c < 2 && ab > AB[c]) c++;
    if (r == 3) return 5;
    if (c == 2) return 6;
    sigpex = SIGPE[r][c][0];
    sigpey = SIGPE[r][c][1];
    return 0;
}

void calc_hto(float *hto, const float *hp)
{
    hto[0] = hp[0];
    for (int i = 1; i < nandr; i++) hto[i] = hto[i - 1] + hp[i];
}

void calc_w(const float *hto, float *w, int tipo, char zona)
{
    for (int i = 0; i < nandr; i++) {
        float h = hto[i];
        float v;
        if (tipo == 1) {
            v = 18 * std::pow(h / 10, 0.28) + 14;
            // Constant up to 15 m, then growing with the square of v: at 20 m v is about 35.9 and
            // w about 0.79.
            w[i] = h <= 15 ? 0.7 : 0.000613 * v * v;
        } else {
            v = 25 * std::pow(h / 10, 0.28) + 14;
            w[i] = h <= 10 ? 0.9 : 0.000613 * v * v;
        }
        if (zona == 'B') w[i] *= 1.1;
    }
}

void calc_axy(float *ax, float *ay, const float *hp, float lx, float ly)
{
    for (int i = 0; i < nandr; i++) {
        // A level takes half of its own storey and half of the one above, the top level only its
        // own half: two storeys of 3 m give 3 and 1.5 m.
        float exposta = i + 1 < nandr ? hp[i] / 2 + hp[i + 1] / 2 : hp[i] / 2;
        ax[i] = exposta * ly;
        ay[i] = exposta * lx;
    }
}

int calc_vento(FILE *f, FILE *fr)
{
    std::vector<float> ax, ay, w, hto;
    if (!aloca(ax, nandr, "VENTO") || !aloca(ay, nandr, "VENTO") || !aloca(w, nandr, "VENTO") ||
        !aloca(hto, nandr, "VENTO"))
        return 3;
    cursor_off();
    vento_sis v;
    if (int r = recusada(le_sis_vento(f, v))) return r;
    float lx = v.lx, ly = v.ly;
    char zona = v.zona;
    int tipo = v.rugosidade;
    float sigpi, sigpex, sigpey;
    calc_sgpi(sigpi);
    // Checked before the first table, so a building outside the coefficient table gets no wind
    // tables.
    if (int e = calc_sgpe(lx, ly, sigpex, sigpey)) {
        erro(e, "VENTO");
        return e;
    }
    quadro_vg(lx, ly, fr);
    quadro_dadosv(zona, tipo, sigpex, sigpey, sigpi, fr);
    calc_hto(hto.data(), hp.data());
    calc_w(hto.data(), w.data(), tipo, zona);
    calc_axy(ax.data(), ay.data(), hp.data(), lx, ly);
    float sigptx = sigpex + sigpi, sigpty = sigpey + sigpi;
    for (int i = 0; i < nandr; i++) {
        fx[i] = w[i] * sigptx * ax[i];
        fy[i] = w[i] * sigpty * ay[i];
    }
    // Storey heights or widths beyond the range of a real give no forces.
    if (!finitos(fx.data(), nandr, "VENTO") || !finitos(fy.data(), nandr, "VENTO")) return 4;
    quadro_resultv(hto.data(), fr);
    quadro_accao(0.4f, 0.2f, 0.0f, fr);
    return 0;
}

}  // namespace orbexa
