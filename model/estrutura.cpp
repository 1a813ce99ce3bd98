// The structure file read token by token into the model, every count, index
// and value checked before it is used, so that a damaged file is refused
// with a numbered error and nothing is read or written outside an array.
#include "model/estrutura.h"

#include <climits>
#include <cmath>
#include <new>
#include <utility>

#include "kit/func.h"
#include "model/real.h"
#include "platform/memavail.h"
#include "platform/tokens.h"

namespace {

// Counts above this are refused as more than the solver can hold.
constexpr long long MAX_CONTA = 1 << 20;

const recusa MAL{3, "DAECON"}, SEM_MEMORIA{11, "DAECON"};
const recusa SEM_COMPRIMENTO{2, "GLENGH"}, COMPRIMENTO_MAU{3, "GLENGH"};

// An integer in lo..hi (any int when not given); a finite real; a positive one.
bool le(FILE *f, int &v, long long lo = INT_MIN, long long hi = INT_MAX) { return read_int(f, lo, hi, v); }
bool le(FILE *f, float &v) { return read_real(f, v); }
bool le_positivo(FILE *f, float &v) { return read_real(f, v) && v > 0; }
bool le_nao_negativo(FILE *f, float &v) { return read_real(f, v) && v >= 0; }

// The arrays of a structure of nos nodes and barras bars (coord and ifpre;
// lnods, matno, tipo_barra, eleng and garea) fit in memory: a structure too
// large is refused before any of them is allocated.
bool cabe(long long nos, long long barras)
{
    return fits_in_memory(double(nos) * (2 * sizeof(float) + 3 * sizeof(int)) +
                          double(barras) * (4 * sizeof(int) + 4 * sizeof(float)));
}

// The title token, cut to the 41 characters the listing holds.
bool le_titulo(FILE *f, modelo &m)
{
    if (!read_word(f, m.title, sizeof m.title)) return false;
    poe_esp(m.title);
    return true;
}

// Typed geometry: bars, then nodes, each record selecting its row once.
recusa le_digitada(FILE *f, modelo &m)
{
    if (!le(f, m.npoin, 1, MAX_CONTA) || !le(f, m.nelem, 1, MAX_CONTA)) return MAL;
    if (!cabe(m.npoin, m.nelem)) return SEM_MEMORIA;
    m.lnods.assign(2 * size_t(m.nelem), 0);
    m.coord.assign(2 * size_t(m.npoin), 0.0f);
    std::vector<bool> visto(m.nelem + 1);
    for (int k = 0; k < m.nelem; k++) {
        int n;
        if (!le(f, n, 1, m.nelem) || visto[n] || !le(f, m.lnods[2 * (n - 1)], 1, m.npoin) ||
            !le(f, m.lnods[2 * (n - 1) + 1], 1, m.npoin))
            return MAL;
        visto[n] = true;
        m.barras_lidas.push_back(n);
    }
    visto.assign(m.npoin + 1, false);
    for (int k = 0; k < m.npoin; k++) {
        int n;
        if (!le(f, n, 1, m.npoin) || visto[n] || !le(f, m.coord[2 * (n - 1)]) ||
            !le(f, m.coord[2 * (n - 1) + 1]))
            return MAL;
        visto[n] = true;
        m.nos_lidos.push_back(n);
    }
    return {};
}

// A generated geometry: the frame's counts, then its description expanded by
// the generator (the grid alone when so_grelha).
recusa le_gerada(FILE *f, modelo &m, bool so_grelha)
{
    grelha &g = m.gerador.g;
    if (!le(f, g.ntram) || !le(f, g.nandr) || !le(f, g.neles) || !le(f, g.nnoin) || !le(f, g.nelei) ||
        !grelha_valida(g))
        return MAL;
    // The grid is built whole before any bar is removed: room for all of it.
    long long nos = grelha_nos(g), barras = grelha_barras(g);
    if (nos > MAX_CONTA || barras > MAX_CONTA || !cabe(nos, barras)) return SEM_MEMORIA;
    m.coord.assign(2 * size_t(nos), 0.0f);
    m.lnods.assign(2 * size_t(barras), 0);
    auto expande = so_grelha ? gauto_grelha : gauto;
    if (recusa r = expande(f, m.gerador, m.coord.data(), m.lnods.data(), &m.nelem, &m.npoin)) return r;
    m.coord.resize(2 * size_t(m.npoin));
    m.lnods.resize(2 * size_t(m.nelem));
    return m.nelem < 1 ? MAL : recusa{};
}

// Record 4; Poisson's ratio of an isotropic material lies in (-1, 0.5].
bool le_dados(FILE *f, modelo &m)
{
    return le(f, m.nboun, 0, m.npoin) && le(f, m.nmats, 1, MAX_CONTA) && le(f, m.nprop, 3, 4) &&
           le(f, m.noutp) && le(f, m.poisson) && m.poisson > -1 && m.poisson <= 0.5f;
}

// Materials (records 5): each record selects its row once.
bool le_materiais(FILE *f, modelo &m)
{
    m.props.assign(size_t(m.nmats) * m.nprop, 0.0f);
    m.Tipo_sec.assign(m.nmats, 0);
    m.neetm.assign(m.nmats, 0);
    std::vector<bool> visto(m.nmats);
    for (int k = 0; k < m.nmats; k++) {
        int j;
        if (!le(f, j, 0, m.nmats - 1) || visto[j] || !le(f, m.Tipo_sec[j])) return false;
        visto[j] = true;
        // E, A and I must be positive; the thermal coefficient may be anything.
        float *p = &m.props[size_t(j) * m.nprop];
        for (int q = 0; q < m.nprop; q++)
            if (!(q < 3 ? le_positivo(f, p[q]) : le(f, p[q]))) return false;
        // Material 1 takes every bar not listed: its count is not used.
        if (!(j == 0 ? le(f, m.neetm[j]) : le(f, m.neetm[j], 0, m.nelem))) return false;
    }
    return true;
}

// Bars of materials 2 .. nmats (records 6); every other bar keeps material 1.
bool le_barras_mat(FILE *f, modelo &m)
{
    m.barras_mat.assign(m.nmats, {});
    for (int k = 1; k < m.nmats; k++)
        for (int b = 0; b < m.neetm[k]; b++) {
            int n;
            if (!le(f, n, 1, m.nelem)) return false;
            m.matno[n - 1] = k + 1;
            m.barras_mat[k].push_back(n);
        }
    return true;
}

// The groups into the bars' types, rigid lengths and shear areas.
void aplica_tipos(modelo &m)
{
    if (!m.tipos.empty()) m.garea.assign(m.nelem, 0.0f);
    for (const grupo_tipo &g : m.tipos)
        for (const barra_tipo &b : g.barras) {
            int i = b.barra - 1;
            m.tipo_barra[i] = g.tipo;
            m.eleng[3 * i + 1] = b.Le;
            m.eleng[3 * i + 2] = b.Ld;
            m.garea[i] = b.area;
        }
}

// Supports (records 8): each node once, its three codes 0 or 1.
bool le_apoios(FILE *f, modelo &m)
{
    m.ifpre.assign(3 * size_t(m.npoin), 0);
    m.nores.assign(m.nboun, 0);
    std::vector<bool> apoiado(m.npoin);
    for (int s = 0; s < m.nboun; s++) {
        int n;
        if (!le(f, n, 1, m.npoin) || apoiado[n - 1]) return false;
        apoiado[n - 1] = true;
        m.nores[s] = n - 1;
        for (int k = 0; k < 3; k++)
            if (!le(f, m.ifpre[3 * (n - 1) + k], 0, 1)) return false;
    }
    return true;
}

// The length of every bar from the coordinates of its nodes (glengh), and
// with tipos its rigid zones and shear area checked against it.
recusa glengh(modelo &m, bool tipos)
{
    for (int i = 0; i < m.nelem; i++) {
        float l = comprimento_nos(m.coord.data(), m.lnods.data(), i);
        // Coordinates too far apart for a 4-byte length.
        if (!std::isfinite(l)) return COMPRIMENTO_MAU;
        if (!(l > 0)) return SEM_COMPRIMENTO;
        float *c = &m.eleng[3 * i];
        int t = m.tipo_barra[i];
        if (tipos && !zonas_cabem(t, l, c[1], c[2])) return t == 0 ? COMPRIMENTO_MAU : SEM_COMPRIMENTO;
        if (tipos && t >= 1 && t <= 3 && !(m.garea[i] > 0)) return SEM_COMPRIMENTO;
        c[0] = comprimento_barra(t, l, c[1], c[2]);
    }
    return {};
}

// Records 4 to 8 after the geometry.
recusa le_resto(FILE *f, modelo &m)
{
    if (!le_dados(f, m) || !le_materiais(f, m) || !le_barras_mat(f, m) || !le_tipos(f, m.nelem, m.tipos))
        return MAL;
    aplica_tipos(m);
    return le_apoios(f, m) ? recusa{} : MAL;
}

recusa le_ficheiro(FILE *f, modelo &m, parte p)
{
    if (!le_titulo(f, m) || !le(f, m.inget)) return MAL;
    bool so_grelha = p == parte::grelha && m.inget == 1;
    if (recusa r = m.inget == 1 ? le_gerada(f, m, so_grelha) : le_digitada(f, m)) return r;
    // Every bar plain, of material 1, until the records that follow say otherwise.
    m.matno.assign(m.nelem, 1);
    m.tipo_barra.assign(m.nelem, 0);
    m.eleng.assign(3 * size_t(m.nelem), 0.0f);
    if (so_grelha) return {};
    bool resto = p == parte::tudo || (p == parte::geometria && !at_end(f));
    if (resto)
        if (recusa r = le_resto(f, m)) return r;
    return glengh(m, resto);
}

}  // namespace

recusa le_estrutura(FILE *f, modelo &m, parte p)
{
    m = modelo{};
    try {
        return le_ficheiro(f, m, p);
    } catch (const std::bad_alloc &) {
        return SEM_MEMORIA;
    }
}

bool le_tipos(FILE *f, int nelem, std::vector<grupo_tipo> &tipos)
{
    // Grown as the records come, never from a count alone.
    int ntipos;
    tipos.clear();
    if (!le(f, ntipos, 0, MAX_CONTA)) return false;
    for (int k = 0; k < ntipos; k++) {
        grupo_tipo g;
        int nbarras;
        if (!le(f, g.tipo, 0, 4) || !le(f, nbarras, 0, nelem)) return false;
        for (int i = 0; i < nbarras; i++) {
            barra_tipo b;
            if (!le(f, b.barra, 1, nelem) || !le_nao_negativo(f, b.Le) || !le_nao_negativo(f, b.Ld) ||
                !le_nao_negativo(f, b.area))
                return false;
            g.barras.push_back(b);
        }
        tipos.push_back(std::move(g));
    }
    return true;
}

float comprimento_nos(const float *coord, const int *lnods, int i)
{
    const float *e = coord + 2 * (lnods[2 * i] - 1), *d = coord + 2 * (lnods[2 * i + 1] - 1);
    float dx = e[0] - d[0], dy = e[1] - d[1];
    return std::sqrt(dx * dx + dy * dy);
}

float comprimento_barra(int tipo, float l, float Le, float Ld)
{
    return tipo >= 1 && tipo <= 4 ? l - Le - Ld : l;
}

bool zonas_cabem(int tipo, float l, float Le, float Ld)
{
    return tipo >= 1 && tipo <= 4 ? comprimento_barra(tipo, l, Le, Ld) > 0 : Le + Ld <= l;
}

void escreve_titulo(FILE *f, const char *titulo) { std::fprintf(f, "%s\n", titulo); }

void escreve_inget(FILE *f, int inget) { std::fprintf(f, "%d\n", inget); }

void escreve_contagens(FILE *f, int npoin, int nelem) { std::fprintf(f, "%d %d\n", npoin, nelem); }

void escreve_barra(FILE *f, int barra, int e, int d) { std::fprintf(f, "%d\n%d %d\n", barra, e, d); }

void escreve_no(FILE *f, int no, float x, float y)
{
    std::fprintf(f, "%d\n", no);
    escreve_real(f, x, " ");
    escreve_real(f, y, "\n");
}

void escreve_grelha(FILE *f, const grelha &g)
{
    std::fprintf(f, "%d %d %d %d %d\n", g.ntram, g.nandr, g.neles, g.nnoin, g.nelei);
}

void escreve_dados(FILE *f, int nboun, int nmats, int nprop, int noutp, float poisson)
{
    std::fprintf(f, "%d %d %d %d ", nboun, nmats, nprop, noutp);
    escreve_real(f, poisson, "\n");
}

void escreve_material(FILE *f, int jmats, int tipo_sec, const float *props, int nprop, int conta)
{
    std::fprintf(f, "%d %d\n", jmats, tipo_sec);
    for (int q = 0; q < nprop; q++) escreve_real(f, props[q], " ");
    std::fprintf(f, "%d\n", conta);
}

void escreve_barras_mat(FILE *f, const std::vector<int> &barras)
{
    for (int b : barras) std::fprintf(f, "%d ", b);
    std::fputs("\n", f);
}

void escreve_ntipos(FILE *f, int ntipos) { std::fprintf(f, "%d\n", ntipos); }

void escreve_grupo(FILE *f, int tipo, int nbarras) { std::fprintf(f, "%d %d\n", tipo, nbarras); }

void escreve_barra_tipo(FILE *f, const barra_tipo &b)
{
    std::fprintf(f, "%d ", b.barra);
    escreve_real(f, b.Le, " ");
    escreve_real(f, b.Ld, " ");
    escreve_real(f, b.area, "\n");
}

void escreve_apoio(FILE *f, int no, const int codigo[3])
{
    std::fprintf(f, "%d %d %d %d\n", no, codigo[0], codigo[1], codigo[2]);
}
