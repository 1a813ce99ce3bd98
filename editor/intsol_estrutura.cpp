// The structure file read for the loads entry: only what the loads are checked
// against is kept (counts, bar types, flexible lengths, supports and codes,
// the number of material properties), but every record is read and checked,
// so a structure the solver would refuse is refused here too.
#include "editor/estrutura.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "kit/erro.h"
#include "kit/fich.h"
#include "model/gauto.h"
#include "platform/files.h"
#include "platform/tokens.h"

namespace quintaro {

namespace {

// Counts above this are more than the solver holds.
constexpr long long MAX_CONTA = 1 << 20;

struct fecha {
    void operator()(FILE *f) const { std::fclose(f); }
};

// The whole geometry: node coordinates and bar ends (1-based).
struct geometria {
    std::vector<float> coord;
    std::vector<int> lnods;
};

bool le_real(FILE *f)
{
    float v;
    return read_real(f, v);
}

bool le_digitada(FILE *f, estrutura &e, geometria &g)
{
    if (!read_int(f, 1, MAX_CONTA, e.npoin) || !read_int(f, 1, MAX_CONTA, e.nelem)) return false;
    g.lnods.assign(2 * e.nelem, 0);
    g.coord.assign(2 * e.npoin, 0);
    std::vector<bool> visto(e.nelem + 1);
    for (int k = 0; k < e.nelem; k++) {
        int n;
        if (!read_int(f, 1, e.nelem, n) || visto[n]) return false;
        visto[n] = true;
        if (!read_int(f, 1, e.npoin, g.lnods[2 * (n - 1)]) ||
            !read_int(f, 1, e.npoin, g.lnods[2 * (n - 1) + 1]))
            return false;
    }
    visto.assign(e.npoin + 1, false);
    for (int k = 0; k < e.npoin; k++) {
        int n;
        if (!read_int(f, 1, e.npoin, n) || visto[n]) return false;
        visto[n] = true;
        if (!read_real(f, g.coord[2 * (n - 1)]) || !read_real(f, g.coord[2 * (n - 1) + 1])) return false;
    }
    return true;
}

// A regular frame expanded by the generator, which reports its own refusals.
int le_gerada(FILE *f, estrutura &e, geometria &g)
{
    grelha gr;
    if (!read_int(f, 0, MAX_CONTA, gr.ntram) || !read_int(f, 0, MAX_CONTA, gr.nandr) ||
        !read_int(f, 0, MAX_CONTA, gr.neles) || !read_int(f, 0, MAX_CONTA, gr.nnoin) ||
        !read_int(f, 0, MAX_CONTA, gr.nelei) || !grelha_valida(gr))
        return 1;
    long long nos = grelha_nos(gr), barras = grelha_barras(gr);
    if (nos > MAX_CONTA || barras > MAX_CONTA) return 1;
    g.coord.assign(2 * nos, 0);
    g.lnods.assign(2 * barras, 0);
    e.nelem = int(barras - gr.neles);
    e.npoin = int(nos);
    if (gauto(f, g.coord.data(), g.lnods.data(), &e.nelem, &e.npoin, gr)) return -1;
    return e.nelem < 1 ? 1 : 0;
}

// Materials and the bars of materials 2 onwards; only nprop is kept.
bool le_materiais(FILE *f, estrutura &e, int nmats)
{
    std::vector<bool> visto(nmats);
    std::vector<int> conta(nmats);
    for (int k = 0; k < nmats; k++) {
        int j, tipo_sec;
        if (!read_int(f, 0, nmats - 1, j) || visto[j] || !read_int(f, -MAX_CONTA, MAX_CONTA, tipo_sec))
            return false;
        visto[j] = true;
        for (int p = 0; p < e.nprop; p++)
            if (!le_real(f)) return false;
        // Material 1 takes every bar not listed: its count is not used.
        if (!read_int(f, j == 0 ? -MAX_CONTA : 0, j == 0 ? MAX_CONTA : e.nelem, conta[j])) return false;
    }
    for (int k = 1; k < nmats; k++)
        for (int b = 0; b < conta[k]; b++) {
            int n;
            if (!read_int(f, 1, e.nelem, n)) return false;
        }
    return true;
}

// Bar-type groups: types and rigid zones (a bar in two groups takes the last).
bool le_tipos(FILE *f, estrutura &e, std::vector<float> &le, std::vector<float> &ld)
{
    int ntipos;
    if (!read_int(f, 0, MAX_CONTA, ntipos)) return false;
    for (int k = 0; k < ntipos; k++) {
        int tipo, nbarras;
        if (!read_int(f, 0, 4, tipo) || !read_int(f, 0, e.nelem, nbarras)) return false;
        for (int b = 0; b < nbarras; b++) {
            int n;
            float area;
            if (!read_int(f, 1, e.nelem, n) || !read_real(f, le[n - 1]) || !read_real(f, ld[n - 1]) ||
                !read_real(f, area))
                return false;
            if (tipo <= 3 && tipo >= 1 && !(area > 0)) return false;
            e.tipo_barra[n - 1] = tipo;
        }
    }
    return true;
}

bool le_apoios(FILE *f, estrutura &e)
{
    e.ifpre.assign(3 * e.npoin, 0);
    e.nores.assign(e.nboun, 0);
    for (int s = 0; s < e.nboun; s++) {
        int n;
        if (!read_int(f, 1, e.npoin, n)) return false;
        for (int k = 0; k < s; k++)
            if (e.nores[k] == n - 1) return false;
        e.nores[s] = n - 1;
        for (int k = 0; k < 3; k++)
            if (!read_int(f, 0, 1, e.ifpre[3 * (n - 1) + k])) return false;
    }
    return true;
}

// Flexible lengths as the solver forms them; a bar without one is refused.
bool comprimentos(estrutura &e, const geometria &g, const std::vector<float> &le,
                  const std::vector<float> &ld)
{
    e.eleng.assign(e.nelem, 0);
    for (int i = 0; i < e.nelem; i++) {
        int a = g.lnods[2 * i], b = g.lnods[2 * i + 1];
        if (a < 1 || b < 1) return false;
        float dx = g.coord[2 * (a - 1)] - g.coord[2 * (b - 1)],
              dy = g.coord[2 * (a - 1) + 1] - g.coord[2 * (b - 1) + 1];
        float l = std::sqrt(dx * dx + dy * dy);
        if (e.tipo_barra[i] >= 1) l = l - le[i] - ld[i];
        if (!(l > 0)) return false;
        e.eleng[i] = l;
    }
    return true;
}

// 0, 1 for a file refused here, -1 after the generator's own report.
int le_ficheiro(FILE *f, estrutura &e)
{
    char titulo[42];
    int inget;
    if (!read_word(f, titulo, sizeof titulo) || !read_int(f, -MAX_CONTA, MAX_CONTA, inget)) return 1;
    geometria g;
    if (inget == 1) {
        if (int r = le_gerada(f, e, g)) return r;
    } else if (!le_digitada(f, e, g)) {
        return 1;
    }
    int nmats, noutp;
    float poisson;
    if (!read_int(f, 0, e.npoin, e.nboun) || !read_int(f, 1, MAX_CONTA, nmats) ||
        !read_int(f, 3, 4, e.nprop) || !read_int(f, -MAX_CONTA, MAX_CONTA, noutp) || !read_real(f, poisson))
        return 1;
    e.tipo_barra.assign(e.nelem, 0);
    std::vector<float> le(e.nelem), ld(e.nelem);
    if (!le_materiais(f, e, nmats) || !le_tipos(f, e, le, ld) || !le_apoios(f, e) ||
        !comprimentos(e, g, le, ld))
        return 1;
    return 0;
}

}  // namespace

int le_estrutura(const char *nome, estrutura &e, const char *label)
{
    std::unique_ptr<FILE, fecha> f(abre_fich(nome, "dat", "r", label));
    if (!f) return -1;
    estrutura lida;
    int r = le_ficheiro(f.get(), lida);
    if (r == 1) erro(3, label);
    if (r != 0) return -1;
    e = std::move(lida);
    return 0;
}

bool na_barra(float a, float l) { return a >= 0 && a <= l + 1e-5f * l + 1e-6f; }

}  // namespace quintaro
