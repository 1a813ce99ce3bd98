#include "seismic/sismo.h"

#include <algorithm>
#include <cmath>

#include "kit/erro.h"
#include "kit/janelas.h"
#include "model/fich_sis.h"
#include "seismic/calsism.h"
#include "seismic/modulo1.h"
#include "seismic/vento.h"

namespace orbexa {

namespace {

// Basic coefficient by terrain type: coef * sqrt(f) below the bound, the
// plateau from the bound on.
struct terreno {
    double coef, limite, plateau;
};
const terreno TERRENOS[3] = {{0.17, 5.6, 0.40}, {0.20, 4.0, 0.40}, {0.23, 2.0, 0.32}};
const float ALFA[4] = {1.0f, 0.7f, 0.5f, 0.3f};  // zones A to D

}  // namespace

int calc_sismo(FILE *f, FILE *fr)
{
    sismo_sis s;
    if (int r = recusada(le_sis_metodo(f, s))) return r;
    quadro_metodo(s.metodo, fr);
    if (s.metodo == 0) {
        erro(7, "SISMO");
        return 7;
    }
    return calc_sismoe(f, fr, s);
}

int calc_sismoe(FILE *f, FILE *fr, sismo_sis &s)
{
    std::vector<float> hto;
    if (!aloca(hto, nandr, "SISMO")) return 3;
    cursor_off();
    calc_hto(hto.data(), hp.data());
    if (int r = recusada(le_sis_estatico(f, nandr, s))) return r;
    const std::vector<float> &g = s.g;
    float freq = calc_freqe(s.tipo, s.lado);
    // A width so large that the frequency leaves the range of a real.
    if (!finitos(&freq, 1, "SISMO")) return 4;
    float beta = calc_beta(freq, s.zona, s.terreno, fr);
    float somgi = 0, somgihi = 0;
    for (int i = 0; i < nandr; i++) {
        somgi += g[i];
        somgihi += g[i] * hto[i];
    }
    float rel = somgi / somgihi;
    for (int i = 0; i < nandr; i++) fx[i] = g[i] * hto[i] * (beta * rel);
    // Weights or heights so large (or so small) that the sums leave the
    // range of a real give no forces: the file is refused.
    if (!finitos(fx.data(), nandr, "SISMO")) return 4;
    quadro_results(hto.data(), g.data(), fr);
    quadro_accao(0.0f, 0.0f, 0.0f, fr);
    return 0;
}

float calc_freqe(int tipoe, float lado)
{
    if (tipoe == 1) return 12.0f / nandr;
    if (tipoe == 2) return 16.0f / nandr;
    return 6 * lado / htotal;
}

// A coefficient outside its limits is bounded by them, never dropped: at the
// plateau beta equals the upper limit up to rounding, and very slender
// frames get the minimum.
float calc_beta(float freq, char zona, int tipo, FILE *fr)
{
    const terreno &t = TERRENOS[tipo - 1];
    float b0 = freq < t.limite ? t.coef * std::sqrt(double(freq)) : t.plateau;
    float alfa = ALFA[zona - 'A'];
    float beta = b0 * alfa / 2.5;
    beta = (float)std::min(std::max((double)beta, 0.04 * alfa), 0.16 * alfa);
    quadro_betaf(beta, b0, freq, alfa, fr);
    return beta;
}

}  // namespace orbexa
