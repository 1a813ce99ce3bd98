// The regular frame: grid nodes and bars numbered along the shorter direction
// (so that bar ends lie close in number and the band stays narrow), grid bars
// removed with the clean-up of the nodes they leave, then inserted nodes and
// bars.
#include "gauto.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "erro.h"

namespace {

// The frame being built: its counts, the model's arrays and their sizes.
struct obra {
    grelha g;
    float *coord;
    int *lnods;
    int npoin, nelem;
};

int falha(int codigo, const char *rotina)
{
    erro(codigo, rotina);
    return -1;
}

bool le(FILE *f, int &v) { return std::fscanf(f, "%d", &v) == 1; }
bool le(FILE *f, float &v) { return std::fscanf(f, "%f", &v) == 1 && std::isfinite(v); }

// A wide grid is numbered column line by column line, any other level by level.
bool larga(const grelha &g) { return g.ntram > g.nandr; }

// Number (1-based) of the node at column line c, level r.
int no(const grelha &g, int c, int r)
{
    return larga(g) ? c * (g.nandr + 1) + r + 1 : r * (g.ntram + 1) + c + 1;
}

// Number of the column of line c in storey s (1..nandr).
int coluna(const grelha &g, int c, int s)
{
    return larga(g) ? 2 * c * g.nandr + s : (s - 1) * (2 * g.ntram + 1) + c + 1;
}

// Number of the beam of bay b (1..ntram) at level r (1..nandr).
int viga(const grelha &g, int b, int r)
{
    return larga(g) ? (2 * b - 1) * g.nandr + r : (r - 1) * (2 * g.ntram + 1) + g.ntram + 1 + b;
}

// Number of the bar on side 1 top, 2 right, 3 bottom, 4 left of a cell.
int lado(const grelha &g, int b, int s, int iside)
{
    switch (iside) {
    case 1: return viga(g, b, s);
    case 2: return coluna(g, b, s);
    case 3: return viga(g, b, s - 1);
    default: return coluna(g, b - 1, s);
    }
}

void poe_barra(obra &o, int n, int e, int d)
{
    o.lnods[2 * (n - 1)] = e;
    o.lnods[2 * (n - 1) + 1] = d;
}

// A count line "n origin" that must repeat the frame's count, then the n
// lengths; pos gets the origin and the running sums.
int linhas_grelha(FILE *f, int n, float *pos)
{
    int conta;
    if (!le(f, conta) || !le(f, pos[0]))
        return falha(3, "GAUGE 1");
    if (conta != n)
        return falha(3, "GAUGE 1");
    for (int k = 1; k <= n; k++) {
        float l;
        if (!le(f, l))
            return falha(3, "GAUGE 1");
        pos[k] = pos[k - 1] + l;
    }
    return 0;
}

int gauge1(FILE *f, obra &o)
{
    const grelha &g = o.g;
    std::unique_ptr<float[]> x(new (std::nothrow) float[g.ntram + 1]);
    std::unique_ptr<float[]> y(new (std::nothrow) float[g.nandr + 1]);
    if (!x || !y)
        return falha(11, "GAUGE 1");
    if (linhas_grelha(f, g.ntram, x.get()) || linhas_grelha(f, g.nandr, y.get()))
        return -1;
    o.npoin = (g.ntram + 1) * (g.nandr + 1);
    o.nelem = (2 * g.ntram + 1) * g.nandr;
    for (int c = 0; c <= g.ntram; c++)
        for (int r = 0; r <= g.nandr; r++) {
            float *p = o.coord + 2 * (no(g, c, r) - 1);
            p[0] = x[c];
            p[1] = y[r];
        }
    for (int r = 1; r <= g.nandr; r++) {
        for (int c = 0; c <= g.ntram; c++)
            poe_barra(o, coluna(g, c, r), no(g, c, r - 1), no(g, c, r));
        for (int b = 1; b <= g.ntram; b++)
            poe_barra(o, viga(g, b, r), no(g, b - 1, r), no(g, b, r));
    }
    return 0;
}

// Removes bar n; the bars after it move down by one.
void tira_barra(obra &o, int n)
{
    std::memmove(o.lnods + 2 * (n - 1), o.lnods + 2 * n, sizeof(int) * 2 * (o.nelem - n));
    o.nelem--;
}

// Removes node n; the nodes after it move down by one, and the bar ends with them.
void tira_no(obra &o, int n)
{
    std::memmove(o.coord + 2 * (n - 1), o.coord + 2 * n, sizeof(float) * 2 * (o.npoin - n));
    for (int k = 0; k < 2 * o.nelem; k++)
        if (o.lnods[k] > n)
            o.lnods[k]--;
    o.npoin--;
}

// Removes node n when no bar is left on it, or when exactly two bars in line
// meet there, joining them into the first; true when it removed the node.
bool limpa_no(obra &o, int n)
{
    int barra[2], longe[2], nb = 0;
    for (int i = 0; i < o.nelem && nb <= 2; i++)
        for (int a = 0; a < 2; a++)
            if (o.lnods[2 * i + a] == n) {
                if (nb < 2) {
                    barra[nb] = i;
                    longe[nb] = o.lnods[2 * i + 1 - a];
                }
                nb++;
            }
    if (nb == 2) {
        const float *p = o.coord + 2 * (longe[0] - 1), *q = o.coord + 2 * (longe[1] - 1);
        if (p[0] != q[0] && p[1] != q[1])
            return false;
        poe_barra(o, barra[0] + 1, longe[0], longe[1]);
        tira_barra(o, barra[1] + 1);
    } else if (nb != 0)
        return false;
    tira_no(o, n);
    return true;
}

// The clean-up goes through every node, past corners too, so that a node
// left bare anywhere is removed and bars in line anywhere are joined.
void limpeza(obra &o)
{
    for (int n = 1; n <= o.npoin;)
        if (!limpa_no(o, n))
            n++;
}

int gauge2(FILE *f, obra &o)
{
    const grelha &g = o.g;
    std::unique_ptr<int[]> nota(new (std::nothrow) int[g.neles]);
    if (!nota)
        return falha(11, "GAUGE 1");
    for (int k = 0; k < g.neles; k++) {
        int b, s, iside;
        if (!le(f, b) || !le(f, s) || !le(f, iside))
            return falha(3, "GAUGE 2");
        if (b < 1 || b > g.ntram || s < 1 || s > g.nandr || iside < 1 || iside > 4 || (s == 1 && iside == 3))
            return falha(5, "GAUGE 2");
        nota[k] = lado(g, b, s, iside);
    }
    for (int k = 0; k < g.neles; k++) {
        int n = nota[k];
        // A side named twice is lowered onto the bar below it; the first bar
        // has none.
        if (n < 1 || n > o.nelem)
            return falha(5, "GAUGE 2");
        tira_barra(o, n);
        for (int j = k + 1; j < g.neles; j++)
            if (nota[j] >= n)
                nota[j]--;
    }
    limpeza(o);
    return 0;
}

int gauge3(FILE *f, obra &o)
{
    for (int k = 0; k < o.g.nnoin; k++) {
        int j;
        float x, y;
        if (!le(f, j) || !le(f, x) || !le(f, y))
            return falha(3, "GAUGE 3");
        if (j < 0 || j > o.npoin)
            return falha(6, "GAUGE 3");
        std::memmove(o.coord + 2 * (j + 1), o.coord + 2 * j, sizeof(float) * 2 * (o.npoin - j));
        o.coord[2 * j] = x;
        o.coord[2 * j + 1] = y;
        for (int i = 0; i < 2 * o.nelem; i++)
            if (o.lnods[i] >= j + 1)
                o.lnods[i]++;
        o.npoin++;
    }
    return 0;
}

int gauge4(FILE *f, obra &o)
{
    for (int i = 0; i < o.g.nelei; i++) {
        int k, e, d;
        if (!le(f, k) || !le(f, e) || !le(f, d))
            return falha(3, "GAUGE 4");
        if (e < 1 || e > o.npoin || d < 1 || d > o.npoin)
            return falha(7, "GAUGE 4");
        if (k < 0 || k > o.nelem)
            return falha(4, "GAUGE 4");
        std::memmove(o.lnods + 2 * (k + 1), o.lnods + 2 * k, sizeof(int) * 2 * (o.nelem - k));
        o.nelem++;
        poe_barra(o, k + 1, e, d);
    }
    return 0;
}

} // namespace

long long grelha_nos(const grelha &g) { return (g.ntram + 1LL) * (g.nandr + 1LL) + g.nnoin; }

long long grelha_barras(const grelha &g) { return (2LL * g.ntram + 1) * g.nandr + g.nelei; }

bool grelha_valida(const grelha &g)
{
    return g.ntram >= 0 && g.nandr >= 1 && g.neles >= 0 && g.nnoin >= 0 && g.nelei >= 0 &&
           g.neles <= (2LL * g.ntram + 1) * g.nandr;
}

int gauto(FILE *f, float *coord, int *lnods, int *nelem, int *npoin, const grelha &g)
{
    obra o{g, coord, lnods, 0, 0};
    if (gauge1(f, o))
        return -1;
    int neles, nnoin, nelei;
    if (!le(f, neles) || !le(f, nnoin) || !le(f, nelei))
        return falha(3, "GAUTO");
    if (neles != g.neles || nnoin != g.nnoin || nelei != g.nelei)
        return falha(3, "GAUTO");
    if ((g.neles && gauge2(f, o)) || (g.nnoin && gauge3(f, o)) || (g.nelei && gauge4(f, o)))
        return -1;
    *nelem = o.nelem;
    *npoin = o.npoin;
    return 0;
}

int gauto_grelha(FILE *f, float *coord, int *lnods, int *nelem, int *npoin, const grelha &g)
{
    obra o{g, coord, lnods, 0, 0};
    if (gauge1(f, o))
        return -1;
    *nelem = o.nelem;
    *npoin = o.npoin;
    return 0;
}
