#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/gauto.h"
#include "model/tests/estruturas_teste.h"
#include "platform/tests/memfile.h"

namespace {

using par = std::pair<int, int>;

// A refusal as its code and label, for comparing with tables.
struct relato {
    int codigo;
    std::string rotina;
    bool operator==(const relato &) const = default;
};

std::ostream &operator<<(std::ostream &o, const relato &r) { return o << r.codigo << " " << r.rotina; }

relato relato_de(const recusa &r) { return {r.codigo, r.rotina ? r.rotina : ""}; }

struct frame {
    int r = -1, npoin = 0, nelem = 0;
    relato falha;
    descricao d;
    std::vector<float> coord;
    std::vector<int> lnods;
    par barra(int n) const { return {lnods[2 * (n - 1)], lnods[2 * (n - 1) + 1]}; }
    bool tem(par p) const
    {
        for (int n = 1; n <= nelem; n++)
            if (barra(n) == p) return true;
        return false;
    }
};

// The frame of counts g from its description t (lines a to h).
frame expande(std::string t, const grelha &g)
{
    frame fr;
    fr.coord.assign(2 * grelha_nos(g), -1);
    fr.lnods.assign(2 * grelha_barras(g), -1);
    fr.d.g = g;
    recusa r = read_from(
        t, [&](FILE *f) { return gauto(f, fr.d, fr.coord.data(), fr.lnods.data(), &fr.nelem, &fr.npoin); });
    fr.r = r.codigo;
    fr.falha = relato_de(r);
    return fr;
}

// Bays of 5 m from x0 = 1, storeys of 3 m from y0 = 2, and the change
// records that follow line e.
frame gera(int ntram, int nandr, const std::string &mudancas = "", int neles = 0, int nnoin = 0,
           int nelei = 0)
{
    std::string t = std::to_string(ntram) + " 1.0\n";
    for (int k = 0; k < ntram; k++) t += "5.0 ";
    t += "\n";
    t += std::to_string(nandr) + " 2.0\n";
    for (int k = 0; k < nandr; k++) t += "3.0 ";
    t += "\n";
    t += std::to_string(neles) + " " + std::to_string(nnoin) + " " + std::to_string(nelei) + "\n" + mudancas;
    return expande(t, {ntram, nandr, neles, nnoin, nelei});
}

// A frame from the origin with the given spans and heights, and removals.
frame gera_vaos(const std::vector<float> &vaos, const std::vector<float> &alturas,
                const std::string &mudancas, int neles)
{
    auto linha = [](const std::vector<float> &v) {
        std::string t = std::to_string(v.size()) + " 0.0\n";
        for (float x : v) t += std::to_string(x) + " ";
        return t + "\n";
    };
    std::string t = linha(vaos) + linha(alturas) + std::to_string(neles) + " 0 0\n" + mudancas;
    return expande(t, {int(vaos.size()), int(alturas.size()), neles, 0, 0});
}

// The removals and the clean-up as the rule states them, one step at a
// time on the whole grid fr: each noted bar removed with the later notes
// lowered, then every node examined from node 1 up, a removed node's number
// examined again; no clean-up without removals. False when a note falls
// below bar 1.
bool remove_e_limpa(frame &fr, std::vector<int> notas)
{
    if (notas.empty()) return true;
    auto tira_barra = [&](int n) {
        fr.lnods.erase(fr.lnods.begin() + 2 * (n - 1), fr.lnods.begin() + 2 * n);
        fr.nelem--;
    };
    for (size_t k = 0; k < notas.size(); k++) {
        int n = notas[k];
        if (n < 1) return false;
        tira_barra(n);
        for (size_t j = k + 1; j < notas.size(); j++)
            if (notas[j] >= n) notas[j]--;
    }
    for (int n = 1; n <= fr.npoin;) {
        std::vector<std::pair<int, int>> toca;  // bar (0-based), far node
        for (int i = 0; i < fr.nelem; i++)
            for (int a = 0; a < 2; a++)
                if (fr.lnods[2 * i + a] == n) toca.push_back({i, fr.lnods[2 * i + 1 - a]});
        if (toca.size() == 2) {
            int p = toca[0].second - 1, q = toca[1].second - 1;
            if (fr.coord[2 * p] != fr.coord[2 * q] && fr.coord[2 * p + 1] != fr.coord[2 * q + 1]) {
                n++;
                continue;
            }
            fr.lnods[2 * toca[0].first] = p + 1;
            fr.lnods[2 * toca[0].first + 1] = q + 1;
            tira_barra(toca[1].first + 1);
        } else if (!toca.empty()) {
            n++;
            continue;
        }
        fr.coord.erase(fr.coord.begin() + 2 * (n - 1), fr.coord.begin() + 2 * n);
        for (int &e : fr.lnods)
            if (e > n) e--;
        fr.npoin--;
    }
    return true;
}

// The generator's frame f is the frame of the rule, bar for bar and node
// for node.
void igual(const frame &f, const frame &esperado)
{
    ASSERT_EQ(f.r, 0);
    ASSERT_EQ(f.npoin, esperado.npoin);
    ASSERT_EQ(f.nelem, esperado.nelem);
    for (int n = 1; n <= f.nelem; n++) ASSERT_EQ(f.barra(n), esperado.barra(n)) << n;
    for (int k = 0; k < 2 * f.npoin; k++) ASSERT_EQ(f.coord[k], esperado.coord[k]) << k;
}

TEST(Gauto, RemovalsAndCleanUpFollowTheRuleStepByStep)
{
    // Random grids up to 6 x 6 with spans and heights of 0, 1 or 2 m (equal
    // coordinates put bars in line that meet at a corner), random sides
    // removed, some named twice: the generator and the step-by-step rule
    // agree, bar for bar and node for node.
    std::mt19937 random(7);
    for (int caso = 0; caso < 300; caso++) {
        SCOPED_TRACE(caso);
        std::vector<float> vaos(1 + random() % 6), alturas(1 + random() % 6);
        for (float &v : vaos) v = float(random() % 3);
        for (float &h : alturas) h = float(random() % 3);
        // The grid with unit spans names each bar by its corners (c, r).
        frame unidade =
            gera_vaos(std::vector<float>(vaos.size(), 1), std::vector<float>(alturas.size(), 1), "", 0);
        auto barra_entre = [&](int c0, int r0, int c1, int r1) {
            for (int n = 1; n <= unidade.nelem; n++) {
                par e = unidade.barra(n);
                const float *p = &unidade.coord[2 * (e.first - 1)], *q = &unidade.coord[2 * (e.second - 1)];
                if (p[0] == c0 && p[1] == r0 && q[0] == c1 && q[1] == r1) return n;
            }
            return 0;
        };
        int neles = int(random() % (unidade.nelem + 1));
        std::string mudancas;
        std::vector<int> notas;
        for (int k = 0; k < neles; k++) {
            int b = 1 + int(random() % vaos.size()), s = 1 + int(random() % alturas.size());
            int lado = 1 + int(random() % 4);
            if (s == 1 && lado == 3) lado = 1;
            mudancas += std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(lado) + "\n";
            switch (lado) {
            case 1: notas.push_back(barra_entre(b - 1, s, b, s)); break;
            case 2: notas.push_back(barra_entre(b, s - 1, b, s)); break;
            case 3: notas.push_back(barra_entre(b - 1, s - 1, b, s - 1)); break;
            default: notas.push_back(barra_entre(b - 1, s - 1, b - 1, s)); break;
            }
        }
        frame esperado = gera_vaos(vaos, alturas, "", 0);
        if (!remove_e_limpa(esperado, notas)) {
            EXPECT_EQ(gera_vaos(vaos, alturas, mudancas, neles).falha, (relato{5, "GAUGE 2"}));
            continue;
        }
        frame f = gera_vaos(vaos, alturas, mudancas, neles);
        ASSERT_NO_FATAL_FAILURE(igual(f, esperado));
    }
}

TEST(Gauto, ALargeGridIsCleanedUpInOnePass)
{
    // 722 x 722 (1 043 290 bars) without the first column: its foot node 1
    // is left bare and removed, and nothing else changes.
    frame f = gera(722, 722, "1 1 4\n", 1);
    ASSERT_EQ(f.r, 0);
    EXPECT_EQ(f.npoin, 723 * 723 - 1);
    EXPECT_EQ(f.nelem, (2 * 722 + 1) * 722 - 1);
    EXPECT_EQ(f.barra(1), (par{1, 724}));  // the second column, its foot renumbered
}

TEST(Gauto, WideGridIsNumberedColumnLineByColumnLine)
{
    frame f = gera(3, 2);
    ASSERT_EQ(f.r, 0);
    EXPECT_EQ(f.npoin, 12);
    EXPECT_EQ(f.nelem, 14);
    // Node 1 at the origin, 2 above it, 4 at the foot of column line 1.
    const float xy[12][2] = {{1, 2},  {1, 5},  {1, 8},  {6, 2},  {6, 5},  {6, 8},
                             {11, 2}, {11, 5}, {11, 8}, {16, 2}, {16, 5}, {16, 8}};
    for (int n = 0; n < 12; n++) {
        EXPECT_EQ(f.coord[2 * n], xy[n][0]) << n + 1;
        EXPECT_EQ(f.coord[2 * n + 1], xy[n][1]) << n + 1;
    }
    const par bars[14] = {{1, 2}, {2, 3}, {2, 5}, {3, 6},  {4, 5},  {5, 6},   {5, 8},
                          {6, 9}, {7, 8}, {8, 9}, {8, 11}, {9, 12}, {10, 11}, {11, 12}};
    for (int n = 1; n <= 14; n++) EXPECT_EQ(f.barra(n), bars[n - 1]) << n;
}

TEST(Gauto, TallAndSquareGridsAreNumberedLevelByLevel)
{
    frame f = gera(2, 3);
    ASSERT_EQ(f.r, 0);
    EXPECT_EQ(f.npoin, 12);
    EXPECT_EQ(f.nelem, 15);
    EXPECT_EQ(f.coord[2 * 4], 6);  // node 5: column line 1, level 1
    EXPECT_EQ(f.coord[2 * 4 + 1], 5);
    const par bars[15] = {{1, 4}, {2, 5}, {3, 6},  {4, 5},  {5, 6},  {4, 7},   {5, 8},  {6, 9},
                          {7, 8}, {8, 9}, {7, 10}, {8, 11}, {9, 12}, {10, 11}, {11, 12}};
    for (int n = 1; n <= 15; n++) EXPECT_EQ(f.barra(n), bars[n - 1]) << n;
    frame q = gera(2, 2);
    ASSERT_EQ(q.r, 0);
    EXPECT_EQ(q.barra(4), par(4, 5));  // the first beam follows storey 1's three columns
    EXPECT_EQ(q.coord[2], 6);          // node 2 is on the base, on column line 1
}

TEST(Gauto, CellSidesNameTheirBars)
{
    // Cell of bay 2, storey 2 in the 3 x 2 grid (nodes c.3 + r + 1) and in
    // the 2 x 3 grid (nodes r.3 + c + 1). A removed side whose end is left
    // with two bars in line has them joined, the node removed.
    struct {
        int ntram, nandr, lado;
        par tirada;
        int npoin, nelem;
        par junta;
    } casos[] = {
        {3, 2, 1, {6, 9}, 12, 13, {0, 0}},  {3, 2, 3, {5, 8}, 12, 13, {0, 0}},
        {3, 2, 4, {5, 6}, 11, 12, {3, 8}},  {3, 2, 2, {8, 9}, 11, 12, {6, 11}},
        {2, 3, 1, {8, 9}, 11, 13, {6, 11}}, {2, 3, 2, {6, 9}, 12, 14, {0, 0}},
        {2, 3, 3, {5, 6}, 11, 13, {3, 8}},  {2, 3, 4, {5, 8}, 12, 14, {0, 0}},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.ntram << " x " << c.nandr << " side " << c.lado);
        frame f = gera(c.ntram, c.nandr, "2 2 " + std::to_string(c.lado) + "\n", 1);
        ASSERT_EQ(f.r, 0);
        EXPECT_EQ(f.npoin, c.npoin);
        EXPECT_EQ(f.nelem, c.nelem);
        if (c.junta.first == 0) EXPECT_FALSE(f.tem(c.tirada));
        else EXPECT_TRUE(f.tem(c.junta));
    }
}

TEST(Gauto, BareFootNodeIsRemovedAndTheNodesAfterItRenumbered)
{
    // 2 x 2: the right side of bay 1, storey 1 is bar 2, the middle column;
    // its foot, node 2, is left bare.
    frame f = gera(2, 2, "1 1 2\n", 1);
    ASSERT_EQ(f.r, 0);
    EXPECT_EQ(f.npoin, 8);
    EXPECT_EQ(f.nelem, 9);
    const par bars[9] = {{1, 3}, {2, 5}, {3, 4}, {4, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 7}, {7, 8}};
    for (int n = 1; n <= 9; n++) EXPECT_EQ(f.barra(n), bars[n - 1]) << n;
    EXPECT_EQ(f.coord[2 * 1], 11);  // former node 3
    EXPECT_EQ(f.coord[2 * 1 + 1], 2);
}

TEST(Gauto, CleanUpGoesOnPastCorners)
{
    // Both bars at the top right node of the 2 x 2 grid removed: that node,
    // after the top left corner, is removed too.
    frame f = gera(2, 2, "2 2 2\n2 2 1\n", 2);
    ASSERT_EQ(f.r, 0);
    EXPECT_EQ(f.npoin, 8);
    EXPECT_EQ(f.nelem, 8);
    // The middle column of storey 2 removed: the two top beams are in line at
    // node 8 and become one bar from node 7 to node 8 (the former 9).
    f = gera(2, 2, "1 2 2\n", 1);
    ASSERT_EQ(f.r, 0);
    EXPECT_EQ(f.npoin, 8);
    EXPECT_EQ(f.nelem, 8);
    EXPECT_TRUE(f.tem({7, 8}));
    EXPECT_EQ(f.coord[2 * 7], 11);
}

TEST(Gauto, SideNamedTwiceRemovesTheBarBelowTheSecondTime)
{
    // 2 x 2, top of bay 2 storey 2 (bar 10, 8-9) twice: the second record,
    // lowered by one, removes bar 9 (7-8); every top node keeps its column.
    frame f = gera(2, 2, "2 2 1\n2 2 1\n", 2);
    ASSERT_EQ(f.r, 0);
    EXPECT_FALSE(f.tem({7, 8}));
    EXPECT_FALSE(f.tem({8, 9}));
    EXPECT_EQ(f.nelem, 8);
}

TEST(Gauto, InsertedNodesAndBars)
{
    // A node inserted as number 1 moves every other up; one appended after the
    // last; a bar appended between them and one inserted as bar 1.
    frame f = gera(1, 1, "0 -1.0 -1.0\n5 7.5 7.5\n3 1 6\n0 2 3\n", 0, 2, 2);
    ASSERT_EQ(f.r, 0);
    EXPECT_EQ(f.npoin, 6);
    EXPECT_EQ(f.nelem, 5);
    EXPECT_EQ(f.coord[0], -1);
    EXPECT_EQ(f.coord[2 * 5], 7.5f);
    EXPECT_EQ(f.coord[2 * 1], 1);  // the former node 1
    const par bars[5] = {{2, 3}, {2, 4}, {3, 5}, {4, 5}, {1, 6}};
    for (int n = 1; n <= 5; n++) EXPECT_EQ(f.barra(n), bars[n - 1]) << n;
}

TEST(Gauto, InsertionsFollowTheRuleStepByStep)
{
    // Random grids up to 5 x 5 and runs of insertions at random places,
    // first and last included: each record inserted one at a time into the
    // lists as they stand then (a node moving up the bar ends at and above
    // it) gives the generator's frame, bar for bar and node for node.
    std::mt19937 random(11);
    for (int caso = 0; caso < 200; caso++) {
        SCOPED_TRACE(caso);
        int ntram = int(random() % 6), nandr = 1 + int(random() % 5);
        int nnoin = int(random() % 40), nelei = int(random() % 40);
        frame esperado = gera(ntram, nandr);
        std::string mudancas;
        for (int k = 0; k < nnoin; k++) {
            int j = int(random() % (esperado.npoin + 1));
            float x = float(random() % 100), y = float(random() % 100);
            mudancas += std::to_string(j) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
            for (int &e : esperado.lnods)
                if (e >= j + 1) e++;
            esperado.coord.insert(esperado.coord.begin() + 2 * j, {x, y});
            esperado.npoin++;
        }
        for (int k = 0; k < nelei; k++) {
            int b = int(random() % (esperado.nelem + 1));
            int e = 1 + int(random() % esperado.npoin), d = 1 + int(random() % esperado.npoin);
            mudancas += std::to_string(b) + " " + std::to_string(e) + " " + std::to_string(d) + "\n";
            esperado.lnods.insert(esperado.lnods.begin() + 2 * b, {e, d});
            esperado.nelem++;
        }
        frame f = gera(ntram, nandr, mudancas, 0, nnoin, nelei);
        ASSERT_NO_FATAL_FAILURE(igual(f, esperado));
    }
}

TEST(Gauto, RefusedDescriptions)
{
    struct {
        const char *caso;
        int ntram, nandr;
        std::string mudancas;
        int neles, nnoin, nelei;
        relato esperado;
    } casos[] = {
        // 5 " Barra fict. incorrecta!", 6 " Ponto incorrecto!", 7 " Nó
        // incorrecto!", 4 " Barra incorrecta!", 3 " Mal introdução dados!".
        {"base has no beam", 2, 2, "1 1 3\n", 1, 0, 0, {5, "GAUGE 2"}},
        {"bay outside", 2, 2, "3 1 1\n", 1, 0, 0, {5, "GAUGE 2"}},
        {"storey outside", 2, 2, "1 3 1\n", 1, 0, 0, {5, "GAUGE 2"}},
        {"side outside", 2, 2, "1 1 5\n", 1, 0, 0, {5, "GAUGE 2"}},
        {"first bar twice", 1, 1, "1 1 4\n1 1 4\n", 2, 0, 0, {5, "GAUGE 2"}},
        {"node two past the end", 1, 1, "5 0 0\n", 0, 1, 0, {6, "GAUGE 3"}},
        {"bar to a missing node", 1, 1, "3 1 5\n", 0, 0, 1, {7, "GAUGE 4"}},
        {"bar two past the end", 1, 1, "4 1 2\n", 0, 0, 1, {4, "GAUGE 4"}},
        {"removal cut short", 2, 2, "1 1\n", 1, 0, 0, {3, "GAUGE 2"}},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        frame f = gera(c.ntram, c.nandr, c.mudancas, c.neles, c.nnoin, c.nelei);
        EXPECT_EQ(f.falha, c.esperado);
        EXPECT_TRUE(do_gerador(recusa{f.falha.codigo, f.falha.rotina.c_str()}));
    }
}

TEST(Gauto, RepeatedCountsMustAgree)
{
    struct {
        const char *texto;
        relato esperado;
    } casos[] = {
        {"3 1.0\n5 5\n1 2.0\n3\n0 0 0\n", {3, "GAUGE 1"}}, {"2 1.0\n5 5\n2 2.0\n3\n0 0 0\n", {3, "GAUGE 1"}},
        {"2 1.0\n5 5\n1 2.0\n3\n1 0 0\n", {3, "GAUTO"}},   {"2 1.0\n5 5\n1 2.0\n3\n", {3, "GAUTO"}},
        {"2 1.0\n5 5\n1 2.0\n", {3, "GAUGE 1"}},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(expande(c.texto, {2, 1, 0, 0, 0}).falha, c.esperado);
    }
}

// The description is kept as read, and written with the writers of its
// lines it reads back the same: one module knows the lines both ways.
TEST(Gauto, DescriptionIsKeptAsReadAndItsWritersGiveItBack)
{
    descricao d;
    d.g = {2, 3, 1, 1, 1};
    d.x0 = 1.5f;
    d.vaos = {5, 4.25f};
    d.y0 = -2;
    d.alturas = {3, 3, 2.5f};
    d.retiradas = {{2, 3, 1}};
    d.nos = {{12, 7.5f, 9.5f}};
    d.barras = {{14, 12, 13}};
    std::string escrito = written_by([&](FILE *f) { escreve_descricao_teste(f, d); });
    EXPECT_EQ(escrito, "2 1.500000\n5.000000 4.250000 \n3 -2.000000\n3.000000 3.000000 2.500000 \n1 1 1\n"
                       "2 3 1\n12 7.500000 9.500000\n14 12 13\n");
    frame lido = expande(escrito, d.g);
    ASSERT_EQ(lido.r, 0);
    // The top beam of bay 2 leaves 14 of the 15 grid bars, its right end still
    // on its column; node 13 and bar 15 from node 12 to it are appended.
    EXPECT_EQ(lido.npoin, 13);
    EXPECT_EQ(lido.nelem, 15);
    EXPECT_EQ(lido.barra(15), par(12, 13));
    const descricao &l = lido.d;
    EXPECT_EQ(l.x0, d.x0);
    EXPECT_EQ(l.y0, d.y0);
    EXPECT_EQ(l.vaos, d.vaos);
    EXPECT_EQ(l.alturas, d.alturas);
    ASSERT_EQ(l.retiradas.size(), 1u);
    EXPECT_EQ(l.retiradas[0].tramo, 2);
    EXPECT_EQ(l.retiradas[0].andar, 3);
    EXPECT_EQ(l.retiradas[0].lado, 1);
    ASSERT_EQ(l.nos.size(), 1u);
    EXPECT_EQ(l.nos[0].j, 12);
    EXPECT_EQ(l.nos[0].y, 9.5f);
    ASSERT_EQ(l.barras.size(), 1u);
    EXPECT_EQ(l.barras[0].k, 14);
    EXPECT_EQ(l.barras[0].d, 13);
}

}  // namespace
