// The regular frame: grid nodes and bars numbered along the shorter direction
// (so that bar ends lie close in number and the band stays narrow), grid bars
// removed with the clean-up of the nodes they leave, then inserted nodes and
// bars.
#include "model/gauto.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "model/real.h"
#include "platform/tokens.h"

namespace {

// The labels of the generator's routines.
const char *const GAUGE1 = "GAUGE 1", *const GAUGE2 = "GAUGE 2", *const GAUGE3 = "GAUGE 3",
                  *const GAUGE4 = "GAUGE 4", *const GAUTO = "GAUTO";

// The frame being built: its description as read, the model's arrays and
// the counts so far.
struct obra {
    descricao &d;
    const grelha &g;
    float *coord;
    int *lnods;
    int npoin, nelem;
};

recusa falha(int codigo, const char *rotina) { return {codigo, rotina}; }

bool le(FILE *f, int &v) { return read_int(f, INT_MIN, INT_MAX, v); }
bool le(FILE *f, float &v) { return read_real(f, v); }

template <class T> std::unique_ptr<T[]> novo(long long n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
}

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
// lengths, kept as read; pos gets the origin and the running sums.
recusa linhas_grelha(FILE *f, int n, float &origem, std::vector<float> &comprimentos, float *pos)
{
    int conta;
    if (!le(f, conta) || !le(f, origem) || conta != n) return falha(3, GAUGE1);
    comprimentos.assign(n, 0.0f);
    pos[0] = origem;
    for (int k = 1; k <= n; k++) {
        if (!le(f, comprimentos[k - 1])) return falha(3, GAUGE1);
        pos[k] = pos[k - 1] + comprimentos[k - 1];
    }
    return {};
}

recusa gauge1(FILE *f, obra &o)
{
    const grelha &g = o.g;
    std::unique_ptr<float[]> x = novo<float>(g.ntram + 1LL), y = novo<float>(g.nandr + 1LL);
    if (!x || !y) return falha(11, GAUGE1);
    if (recusa r = linhas_grelha(f, g.ntram, o.d.x0, o.d.vaos, x.get())) return r;
    if (recusa r = linhas_grelha(f, g.nandr, o.d.y0, o.d.alturas, y.get())) return r;
    o.npoin = (g.ntram + 1) * (g.nandr + 1);
    o.nelem = (2 * g.ntram + 1) * g.nandr;
    for (int c = 0; c <= g.ntram; c++)
        for (int r = 0; r <= g.nandr; r++) {
            float *p = o.coord + 2 * (no(g, c, r) - 1);
            p[0] = x[c];
            p[1] = y[r];
        }
    for (int r = 1; r <= g.nandr; r++) {
        for (int c = 0; c <= g.ntram; c++) poe_barra(o, coluna(g, c, r), no(g, c, r - 1), no(g, c, r));
        for (int b = 1; b <= g.ntram; b++) poe_barra(o, viga(g, b, r), no(g, b - 1, r), no(g, b, r));
    }
    return {};
}

// The bar (1-based) at or below bar n that still stands, 0 when none:
// abaixo[b] is b while bar b stands and points lower once it is removed.
int de_pe(int *abaixo, int n)
{
    while (abaixo[n] != n) {
        abaixo[n] = abaixo[abaixo[n]];
        n = abaixo[n];
    }
    return n;
}

// The standing bars and nodes moved down over the removed ones, the bar ends
// renumbered with the nodes; no[k] is non-zero for a standing node k and
// becomes its new number.
void compacta(obra &o, const bool *viva, int *no)
{
    int n = 0;
    for (int k = 1; k <= o.npoin; k++)
        if (no[k]) {
            no[k] = ++n;
            o.coord[2 * (n - 1)] = o.coord[2 * (k - 1)];
            o.coord[2 * (n - 1) + 1] = o.coord[2 * (k - 1) + 1];
        }
    int m = 0;
    for (int i = 0; i < o.nelem; i++)
        if (viva[i]) {
            o.lnods[2 * m] = no[o.lnods[2 * i]];
            o.lnods[2 * m + 1] = no[o.lnods[2 * i + 1]];
            m++;
        }
    o.npoin = n;
    o.nelem = m;
}

// The clean-up of the nodes after the removals (viva: the bars still
// standing), in one pass from node 1 up and past corners too, so that a node
// left bare anywhere is removed and bars in line anywhere are joined. A bare
// node is removed; at a node where exactly two bars meet whose far nodes
// share an x or a y, the first bar (in bar order) is stretched to the far
// node of the second, which is removed, and so is the node. A join changes
// no node's count of bar ends, so the counts are taken once, and a node of
// count 2 keeps its two bars, handed the stretched bar when a join replaces
// one of them. False when memory is short.
bool limpeza(obra &o, bool *viva)
{
    std::unique_ptr<int[]> conta = novo<int>(o.npoin + 1LL), par = novo<int>(2LL * (o.npoin + 1));
    if (!conta || !par) return false;
    for (int i = 0; i < o.nelem; i++)
        for (int a = 0; viva[i] && a < 2; a++) {
            int n = o.lnods[2 * i + a];
            if (conta[n] < 2) par[2 * n + conta[n]] = i;
            conta[n]++;
        }
    auto longe = [&](int i, int n) { return o.lnods[2 * i] == n ? o.lnods[2 * i + 1] : o.lnods[2 * i]; };
    // conta[n] becomes the mark of a standing node once node n is examined.
    for (int n = 1; n <= o.npoin; n++) {
        if (conta[n] != 2) {
            conta[n] = conta[n] != 0;
            continue;
        }
        int b0 = par[2 * n], b1 = par[2 * n + 1], p0 = longe(b0, n), p1 = longe(b1, n);
        const float *p = o.coord + 2 * (p0 - 1), *q = o.coord + 2 * (p1 - 1);
        conta[n] = p[0] != q[0] && p[1] != q[1];
        if (conta[n]) continue;
        poe_barra(o, b0 + 1, p0, p1);
        viva[b1] = false;
        if (p1 > n && conta[p1] == 2) {
            int *s = par.get() + 2 * p1;
            (s[0] == b1 ? s[0] : s[1]) = b0;
            if (s[0] > s[1]) std::swap(s[0], s[1]);
        }
    }
    compacta(o, viva, conta.get());
    return true;
}

recusa gauge2(FILE *f, obra &o)
{
    const grelha &g = o.g;
    std::unique_ptr<int[]> nota = novo<int>(g.neles), abaixo = novo<int>(o.nelem + 1LL);
    std::unique_ptr<bool[]> viva = novo<bool>(o.nelem);
    if (!nota || !abaixo || !viva) return falha(11, GAUGE1);
    o.d.retiradas.assign(g.neles, {});
    for (int k = 0; k < g.neles; k++) {
        retirada &r = o.d.retiradas[k];
        if (!le(f, r.tramo) || !le(f, r.andar) || !le(f, r.lado)) return falha(3, GAUGE2);
        int b = r.tramo, s = r.andar, iside = r.lado;
        if (b < 1 || b > g.ntram || s < 1 || s > g.nandr || iside < 1 || iside > 4 || (s == 1 && iside == 3))
            return falha(5, GAUGE2);
        nota[k] = lado(g, b, s, iside);
    }
    // Each record removes its bar as numbered after the removals before it,
    // and a side named again the bar below it: in the grid's own numbers, the
    // highest bar still standing at or below the one it names. The first bar
    // has none below it.
    for (int b = 0; b <= o.nelem; b++) abaixo[b] = b;
    for (int k = 0; k < g.neles; k++) {
        int n = de_pe(abaixo.get(), nota[k]);
        if (n < 1) return falha(5, GAUGE2);
        abaixo[n] = n - 1;
    }
    for (int b = 1; b <= o.nelem; b++) viva[b - 1] = abaixo[b] == b;
    return limpeza(o, viva.get()) ? recusa{} : falha(11, GAUGE1);
}

// Where a run of insertions into a list ends: insertion k (in order) puts
// its element after the first depois[k] elements of the list as it stands
// then, and lugar[k] gets that element's final index (0-based) in the list
// of n. Taken from the last insertion back, each is the (depois[k] + 1)-th
// slot not taken by a later one, found in a Fenwick tree of the free slots.
// Every slot left free holds, in order, an element of the list before the
// insertions: livre[i] becomes the final index of the i-th of them. False
// when memory is short.
bool lugares(const int *depois, int ninser, int n, int *lugar, int *livre)
{
    std::unique_ptr<int[]> arvore = novo<int>(n + 1LL);
    std::unique_ptr<bool[]> tomado = novo<bool>(n);
    if (!arvore || !tomado) return false;
    for (int i = 1; i <= n; i++) arvore[i] = i & -i;  // every slot free
    int alto = 1;
    while (2LL * alto <= n) alto *= 2;
    for (int k = ninser - 1; k >= 0; k--) {
        int pos = 0, resta = depois[k] + 1;
        for (int passo = alto; passo > 0; passo /= 2)
            if (pos + passo <= n && arvore[pos + passo] < resta) {
                pos += passo;
                resta -= arvore[pos];
            }
        lugar[k] = pos;  // slot pos + 1 of the tree
        tomado[pos] = true;
        for (int i = pos + 1; i <= n; i += i & -i) arvore[i]--;
    }
    for (int i = 0, m = 0; i < n; i++)
        if (!tomado[i]) livre[m++] = i;
    return true;
}

// The n insertion records into a list v of velho pairs of values: registo
// reads record k (keeping it as read) into the place it goes after (among
// velho + k elements) and its pair, giving 0 or the error to report under
// rotina. Then every pair is moved to its final place, and livre holds the
// final index of each element of the list before the insertions.
template <class T, class R>
recusa insere(int n, T *v, int velho, const char *rotina, R registo, std::unique_ptr<int[]> &livre)
{
    std::unique_ptr<int[]> depois = novo<int>(n), lugar = novo<int>(n);
    std::unique_ptr<T[]> pares = novo<T>(2LL * n);
    livre = novo<int>(velho + 1LL);
    if (!depois || !lugar || !pares || !livre) return falha(11, rotina);
    for (int k = 0; k < n; k++)
        if (int e = registo(k, velho + k, depois[k], pares.get() + 2 * k)) return falha(e, rotina);
    if (!lugares(depois.get(), n, velho + n, lugar.get(), livre.get())) return falha(11, rotina);
    // The last first: a final index is never below the element's own, so
    // none is written over before it has moved.
    for (int i = velho - 1; i >= 0; i--) std::copy_n(v + 2LL * i, 2, v + 2LL * livre[i]);
    for (int k = 0; k < n; k++) std::copy_n(pares.get() + 2 * k, 2, v + 2LL * lugar[k]);
    return {};
}

// Each record inserts a node after node j of the nodes as they stand then,
// the nodes after it numbered one up; the bars, all of the grid so far,
// keep their nodes.
recusa gauge3(FILE *f, obra &o)
{
    o.d.nos.assign(o.g.nnoin, {});
    auto registo = [&](int k, int agora, int &j, float *xy) {
        no_inserido &n = o.d.nos[k];
        if (!le(f, n.j) || !le(f, n.x) || !le(f, n.y)) return 3;
        j = n.j;
        xy[0] = n.x;
        xy[1] = n.y;
        return j < 0 || j > agora ? 6 : 0;
    };
    std::unique_ptr<int[]> livre;
    if (recusa r = insere(o.g.nnoin, o.coord, o.npoin, GAUGE3, registo, livre)) return r;
    for (int i = 0; i < 2 * o.nelem; i++) o.lnods[i] = livre[o.lnods[i] - 1] + 1;
    o.npoin += o.g.nnoin;
    return {};
}

// Each record inserts a bar after bar k of the bars as they stand then,
// between nodes of the final numbering.
recusa gauge4(FILE *f, obra &o)
{
    o.d.barras.assign(o.g.nelei, {});
    auto registo = [&](int i, int agora, int &k, int *nos) {
        barra_inserida &b = o.d.barras[i];
        if (!le(f, b.k) || !le(f, b.e) || !le(f, b.d)) return 3;
        k = b.k;
        nos[0] = b.e;
        nos[1] = b.d;
        if (nos[0] < 1 || nos[0] > o.npoin || nos[1] < 1 || nos[1] > o.npoin) return 7;
        return k < 0 || k > agora ? 4 : 0;
    };
    std::unique_ptr<int[]> livre;
    if (recusa r = insere(o.g.nelei, o.lnods, o.nelem, GAUGE4, registo, livre)) return r;
    o.nelem += o.g.nelei;
    return {};
}

// The grid, then with todo the change records, into coord and lnods.
recusa expande(FILE *f, descricao &d, float *coord, int *lnods, int *nelem, int *npoin, bool todo)
{
    const grelha &g = d.g;
    obra o{d, g, coord, lnods, 0, 0};
    if (recusa r = gauge1(f, o)) return r;
    if (todo) {
        int neles, nnoin, nelei;
        if (!le(f, neles) || !le(f, nnoin) || !le(f, nelei)) return falha(3, GAUTO);
        if (neles != g.neles || nnoin != g.nnoin || nelei != g.nelei) return falha(3, GAUTO);
        if (g.neles)
            if (recusa r = gauge2(f, o)) return r;
        if (g.nnoin)
            if (recusa r = gauge3(f, o)) return r;
        if (g.nelei)
            if (recusa r = gauge4(f, o)) return r;
    }
    *nelem = o.nelem;
    *npoin = o.npoin;
    return {};
}

}  // namespace

long long grelha_nos(const grelha &g) { return (g.ntram + 1LL) * (g.nandr + 1LL) + g.nnoin; }

long long grelha_barras(const grelha &g) { return (2LL * g.ntram + 1) * g.nandr + g.nelei; }

bool grelha_valida(const grelha &g)
{
    return g.ntram >= 0 && g.nandr >= 1 && g.neles >= 0 && g.nnoin >= 0 && g.nelei >= 0 &&
           g.neles <= (2LL * g.ntram + 1) * g.nandr;
}

recusa gauto(FILE *f, descricao &d, float *coord, int *lnods, int *nelem, int *npoin)
{
    return expande(f, d, coord, lnods, nelem, npoin, true);
}

recusa gauto_grelha(FILE *f, descricao &d, float *coord, int *lnods, int *nelem, int *npoin)
{
    return expande(f, d, coord, lnods, nelem, npoin, false);
}

bool do_gerador(const recusa &r)
{
    for (const char *rotina : {GAUGE1, GAUGE2, GAUGE3, GAUGE4, GAUTO})
        if (r.rotina && std::strcmp(r.rotina, rotina) == 0) return true;
    return false;
}

void escreve_vaos(FILE *f, int n, float origem, const std::vector<float> &comprimentos)
{
    std::fprintf(f, "%d ", n);
    escreve_real(f, origem, "\n");
    for (float l : comprimentos) escreve_real(f, l, " ");
    std::fputs("\n", f);
}

void escreve_alteracoes(FILE *f, const grelha &g)
{
    std::fprintf(f, "%d %d %d\n", g.neles, g.nnoin, g.nelei);
}

void escreve_retirada(FILE *f, const retirada &r) { std::fprintf(f, "%d %d %d\n", r.tramo, r.andar, r.lado); }

void escreve_no_inserido(FILE *f, const no_inserido &n)
{
    std::fprintf(f, "%d ", n.j);
    escreve_real(f, n.x, " ");
    escreve_real(f, n.y, "\n");
}

void escreve_barra_inserida(FILE *f, const barra_inserida &b)
{
    std::fprintf(f, "%d %d %d\n", b.k, b.e, b.d);
}
