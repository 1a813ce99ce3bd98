// The structure model and its reader: the structure file is read token by
// token into the model and echoed to the listing. Every count, index and
// value is checked before it is used, so a damaged file is refused with a
// numbered error and nothing is read or written outside an array.
#include "solver/portico.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "model/gauto.h"
#include "platform/files.h"
#include "platform/memavail.h"
#include "platform/tokens.h"
#include "solver/modulo1.h"

namespace vesnado {

int npoin, nelem, nboun, nmats, nprop, noutp, ntram, nandr, ntipos;
int nnode, ndofn, nevab, nsvab;
float poisson;
char title[42];
int *lnods, *Tipo_sec, *matno, *tipo_barra, *ifpre, *nores;
float *coord, *props, *eleng, *garea;

namespace {

// Counts above this are refused as more than the solver can hold.
constexpr long long MAX_CONTA = 1 << 20;

template <class T> bool aloca(T *&p, long long n)
{
    delete[] p;
    p = new (std::nothrow) T[n]();
    return p != nullptr;
}

template <class T> void liberta(T *&p)
{
    delete[] p;
    p = nullptr;
}

// The model's arrays for a structure of nos nodes and barras bars (coord and
// ifpre; lnods, matno, tipo_barra, eleng and garea) fit in memory: a
// structure too large is refused before any of them is allocated.
bool modelo_cabe(long long nos, long long barras)
{
    return fits_in_memory(double(nos) * (2 * sizeof(float) + 3 * sizeof(int)) +
                          double(barras) * (4 * sizeof(int) + 4 * sizeof(float)));
}

int mal_lido()
{
    erro(3, "DAECON");
    return -1;
}

int sem_memoria()
{
    erro(11, "DAECON");
    return -1;
}

// An integer in lo..hi (any int when not given); a finite real; a positive one.
bool le(FILE *f, int &v, long long lo = INT_MIN, long long hi = INT_MAX) { return read_int(f, lo, hi, v); }
bool le(FILE *f, float &v) { return read_real(f, v); }
bool le_positivo(FILE *f, float &v) { return read_real(f, v) && v > 0; }

// The title token, cut to the 41 characters the listing holds.
bool le_titulo(FILE *f)
{
    if (!read_word(f, title, sizeof title)) return false;
    poe_esp(title);
    return true;
}

// Typed geometry: bars, then nodes, each record selecting its row once.
int le_geometria(FILE *f)
{
    if (!le(f, npoin, 1, MAX_CONTA) || !le(f, nelem, 1, MAX_CONTA)) return mal_lido();
    if (!modelo_cabe(npoin, nelem)) return sem_memoria();
    std::unique_ptr<bool[]> visto(new (std::nothrow) bool[(npoin > nelem ? npoin : nelem) + 1]());
    if (!visto || !aloca(lnods, 2LL * nelem) || !aloca(coord, 2LL * npoin)) return sem_memoria();
    for (int k = 0; k < nelem; k++) {
        int n, e, d;
        if (!le(f, n, 1, nelem) || visto[n] || !le(f, e, 1, npoin) || !le(f, d, 1, npoin)) return mal_lido();
        visto[n] = true;
        lnods[2 * (n - 1)] = e;
        lnods[2 * (n - 1) + 1] = d;
    }
    std::memset(visto.get(), 0, npoin + 1);
    for (int k = 0; k < npoin; k++) {
        int n;
        if (!le(f, n, 1, npoin) || visto[n] || !le(f, coord[2 * (n - 1)]) || !le(f, coord[2 * (n - 1) + 1]))
            return mal_lido();
        visto[n] = true;
    }
    return 0;
}

// Materials: each record selects its row once; cont gets each one's bar count.
bool le_materiais(FILE *f, int *cont)
{
    std::unique_ptr<bool[]> visto(new (std::nothrow) bool[nmats]());
    if (!visto) return false;
    for (int k = 0; k < nmats; k++) {
        int j;
        if (!le(f, j, 0, nmats - 1) || visto[j] || !le(f, Tipo_sec[j])) return false;
        visto[j] = true;
        // E, A and I must be positive; the thermal coefficient may be anything.
        for (int p = 0; p < nprop; p++)
            if (!(p < 3 ? le_positivo(f, props[j * nprop + p]) : le(f, props[j * nprop + p]))) return false;
        // Material 1 takes every bar not listed: its count is not used.
        if (!le(f, cont[j]) || (j > 0 && (cont[j] < 0 || cont[j] > nelem))) return false;
    }
    return true;
}

// Bars of materials 2 .. nmats; every other bar keeps material 1.
bool le_barras_mat(FILE *f, const int *cont)
{
    for (int k = 1; k < nmats; k++)
        for (int b = 0; b < cont[k]; b++) {
            int n;
            if (!le(f, n, 1, nelem)) return false;
            matno[n - 1] = k + 1;
        }
    return true;
}

// Bar-type groups; a bar in two groups takes the values of the last.
bool le_grupos(FILE *f)
{
    for (int g = 0; g < ntipos; g++) {
        int tipo, nbarras;
        if (!le(f, tipo, 0, 4) || !le(f, nbarras, 0, nelem)) return false;
        for (int b = 0; b < nbarras; b++) {
            int n;
            if (!le(f, n, 1, nelem)) return false;
            float *e = eleng + 3 * (n - 1);
            if (!le(f, e[1]) || !le(f, e[2]) || !le(f, garea[n - 1]) || e[1] < 0 || e[2] < 0) return false;
            tipo_barra[n - 1] = tipo;
        }
    }
    return true;
}

// Supports: each node once, with its three codes as read.
bool le_apoios(FILE *f, int *codigo)
{
    for (int s = 0; s < nboun; s++) {
        int n;
        if (!le(f, n, 1, npoin)) return false;
        for (int k = 0; k < s; k++)
            if (nores[k] == n - 1) return false;
        nores[s] = n - 1;
        for (int k = 0; k < 3; k++) {
            if (!le(f, codigo[3 * s + k])) return false;
            ifpre[3 * (n - 1) + k] = codigo[3 * s + k];
        }
    }
    return true;
}

// The frame generator fills the geometry from the description that follows.
int gera_geometria(FILE *f)
{
    grelha g;
    if (!le(f, g.ntram) || !le(f, g.nandr) || !le(f, g.neles) || !le(f, g.nnoin) || !le(f, g.nelei) ||
        !grelha_valida(g))
        return mal_lido();
    long long nos = grelha_nos(g), barras = grelha_barras(g);
    if (nos > MAX_CONTA || barras > MAX_CONTA || !modelo_cabe(nos, barras) || !aloca(coord, 2 * nos) ||
        !aloca(lnods, 2 * barras))
        return sem_memoria();
    ntram = g.ntram;
    nandr = g.nandr;
    nelem = int(barras - g.neles);
    npoin = int(nos);
    if (gauto(f, coord, lnods, &nelem, &npoin, g)) return -1;
    return nelem < 1 ? mal_lido() : 0;
}

// Records 4 to 8 after the geometry, each table echoed as soon as it is read.
int le_resto(FILE *f, FILE *g)
{
    // Poisson's ratio of an isotropic material lies in (-1, 0.5].
    if (!le(f, nboun, 0, npoin) || !le(f, nmats, 1, MAX_CONTA) || !le(f, nprop, 3, 4) || !le(f, noutp) ||
        !le(f, poisson) || !(poisson > -1 && poisson <= 0.5f))
        return mal_lido();
    nnode = 2;
    ndofn = 3;
    quadro_contagens(g);
    nevab = 6;
    nsvab = 3 * npoin;
    std::unique_ptr<int[]> cont(new (std::nothrow) int[nmats]());
    std::unique_ptr<int[]> codigo(new (std::nothrow) int[3LL * nboun + 1]());
    if (!cont || !codigo || !aloca(Tipo_sec, nmats) || !aloca(matno, nelem) || !aloca(tipo_barra, nelem) ||
        !aloca(eleng, 3LL * nelem) || !aloca(props, (long long)nmats * nprop) || !aloca(ifpre, nsvab) ||
        !aloca(nores, nboun + 1LL))
        return sem_memoria();
    if (!le_materiais(f, cont.get())) return mal_lido();
    quadro_mat(g);
    ini_barra(nelem, eleng, tipo_barra, matno);
    if (!le_barras_mat(f, cont.get())) return mal_lido();
    quadro_bar(g);
    quadro_coord(g);
    if (!le(f, ntipos, 0, MAX_CONTA)) return mal_lido();
    if (ntipos > 0 && !aloca(garea, nelem)) return sem_memoria();
    if (!le_grupos(f)) return mal_lido();
    ini_ap(ifpre, nsvab);
    if (!le_apoios(f, codigo.get())) return mal_lido();
    if (glengh()) return -1;
    if (ntipos > 0) quadro_extr(g);
    quadro_apoio(g, codigo.get());
    return 0;
}

int le_estrutura(FILE *f, FILE *g)
{
    int inget;
    if (!le_titulo(f)) return mal_lido();
    quadro_titulo(g, title);
    if (!le(f, inget)) return mal_lido();
    ntram = nandr = 0;
    if ((inget == 1 ? gera_geometria(f) : le_geometria(f)) != 0) return -1;
    return le_resto(f, g);
}

}  // namespace

int daecon(const char *nomed, FILE *g)
{
    FILE *f = abre_fich(nomed, "dat", "r", "DAECON");
    if (!f) return -1;
    int r = le_estrutura(f, g);
    std::fclose(f);
    return r;
}

int glengh()
{
    for (int i = 0; i < nelem; i++) {
        const float *e = coord + 2 * (lnods[2 * i] - 1), *d = coord + 2 * (lnods[2 * i + 1] - 1);
        float dx = e[0] - d[0], dy = e[1] - d[1];
        float *l = eleng + 3 * i;
        l[0] = std::sqrt(dx * dx + dy * dy);
        // Coordinates too far apart for a 4-byte length.
        if (!std::isfinite(l[0])) {
            erro(3, "GLENGH");
            return -1;
        }
        if (!(l[0] > 0)) {
            erro(2, "GLENGH");
            return -1;
        }
        int t = tipo_barra[i];
        if (t >= 1 && t <= 4) {
            l[0] = l[0] - l[1] - l[2];
            if (!(l[0] > 0) || (t <= 3 && !(garea[i] > 0))) {
                erro(2, "GLENGH");
                return -1;
            }
        }
    }
    return 0;
}

void ini_barra(int nelem, float *eleng, int *tipo_barra, int *matno)
{
    for (int i = 0; i < nelem; i++) {
        tipo_barra[i] = 0;
        eleng[3 * i] = eleng[3 * i + 1] = eleng[3 * i + 2] = 0;
        matno[i] = 1;
    }
}

void ini_ap(int *ifpre, int nsvab)
{
    for (int i = 0; i < nsvab; i++) ifpre[i] = 0;
}

void fim_1()
{
    liberta(coord);
    liberta(matno);
    liberta(eleng);
    liberta(tipo_barra);
    liberta(garea);
    liberta(props);
}

void fim_2()
{
    liberta(lnods);
    liberta(ifpre);
}

void liberta_modelo()
{
    fim_1();
    fim_2();
    liberta(Tipo_sec);
    liberta(nores);
    liberta_matrizes();
    npoin = nelem = nboun = nmats = nprop = noutp = ntram = nandr = ntipos = 0;
    nnode = ndofn = nevab = nsvab = 0;
    poisson = 0;
    title[0] = '\0';
}

}  // namespace vesnado
