// The drawing description: what the writers write is what the reader gives
// back, the loads' limits formed from it, and the records it refuses.
#include "model/fich_des.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/func.h"
#include "model/estrutura.h"
#include "platform/tests/memfile.h"

namespace {

// A portal of three bars: columns of 3 m, a beam of 4 m with rigid zones of
// 0.5 and 0.25 (type 1); supports at nodes 1 and 4, the second free to turn.
const float COORD[] = {0, 0, 0, 3, 4, 3, 4, 0};
// Node numbers here count from 1, two per bar, whereas NORES below counts nodes from 0.
const int LNODS[] = {1, 2, 2, 3, 3, 4};
// Three values per bar: the flexible length, then the rigid zones at its two ends. The beam's is 4
// - 0.5 - 0.25 = 3.25.
const float ELENG[] = {3, 0, 0, 3.25f, 0.5f, 0.25f, 3, 0, 0};
const int TIPOS[] = {0, 1, 0}, MATNO[] = {1, 2, 1};
const float PROPS[] = {2e7f, 0.1f, 0.001f, 1e-5f, 3e7f, 0.2f, 0.002f, 1e-5f};
// IFPRE holds three flags for every node, supported or not, and NORES picks the nodes whose flags
// are written. Node 4 (index 3) has 0, 1, 1: its first direction is free.
const int IFPRE[] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}, NORES[] = {0, 3};

// Writes the sections in the order le_tudo reads them, then the given number of actions. Each
// action is a multiple of the first, so a reader that mixed up two actions would give different
// numbers.
std::string portal(int accoes)
{
    return written_by([&](FILE *f) {
        des_geometria(f, COORD, LNODS, 3, 4, 1, 1, 1);
        des_materiais(f, ELENG, TIPOS, MATNO, PROPS, 3, 4, 2, 1);
        des_apoios(f, 2, IFPRE, NORES, 1);
        double D[12], S[18];
        for (int a = 0; a < accoes; a++) {
            for (int k = 0; k < 12; k++) D[k] = 0.001 * (k + 1) * (a + 1);
            for (int k = 0; k < 18; k++) S[k] = -1.5 * (k + 1) * (a + 1);
            des_accao(f, 4, 3, D, S, 1);
        }
    });
}

// Reads the model first, because its counts size the arrays of the actions, and stops at the first
// refusal. The arrays are refilled for each action, so the caller is left with the last one only.
recusa le_tudo(const std::string &texto, int accoes, modelo_des &m, std::vector<float> &desl,
               std::vector<float> &esf)
{
    return read_from(texto, [&](FILE *f) {
        recusa e = le_des_modelo(f, m);
        for (int a = 0; !e && a < accoes; a++) {
            // Two displacements per node, not three: the writer leaves out the first of each
            // node's three values in D.
            desl.assign(2 * size_t(m.npoin), 0);
            esf.assign(6 * size_t(m.nelem), 0);
            e = le_des_accao(f, m.npoin, m.nelem, desl.data(), esf.data());
        }
        // An earlier refusal takes precedence; the end of the file is checked only once everything
        // before it has been read.
        return e ? e : le_des_fim(f);
    });
}

}  // namespace

TEST(FichDes, WhatTheSolverWritesIsReadBack)
{
    modelo_des m;
    std::vector<float> desl, esf;
    ASSERT_FALSE(le_tudo(portal(2), 2, m, desl, esf));
    EXPECT_EQ(m.nelem, 3);
    EXPECT_EQ(m.npoin, 4);
    EXPECT_EQ(m.nandr, 1);
    EXPECT_EQ(m.lnods, (std::vector<int>{1, 2, 2, 3, 3, 4}));
    // Coordinates run x, y by node, so index 4 is the x of node 3.
    EXPECT_EQ(m.coord[4], 4.0f);
    EXPECT_EQ(m.nprop, 4);
    EXPECT_EQ(m.props[4], 3e7f);
    EXPECT_EQ(m.matno, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(m.tipo_barra, (std::vector<int>{0, 1, 0}));
    // Only the two rigid zones of each bar come back; the flexible length is not in the file and
    // has to be formed from the coordinates.
    EXPECT_EQ(m.led, (std::vector<float>{0, 0, 0.5f, 0.25f, 0, 0}));
    EXPECT_EQ(m.nores, (std::vector<int>{0, 3}));
    // Packed by support: the second three flags belong to node 4, not node 2. limites_des spreads
    // them out again to three per node, as checked below.
    EXPECT_EQ(m.ifpre, (std::vector<int>{1, 1, 1, 0, 1, 1}));
    // the second action: vertical and horizontal of node 2 (0.005, 0.006
    // times 2), the end forces of bar 3
    EXPECT_FLOAT_EQ(desl[2], 0.010f);
    EXPECT_FLOAT_EQ(desl[3], 0.012f);
    // Last of the 18 end forces: -1.5 * 18 * 2 = -54.
    EXPECT_FLOAT_EQ(esf[17], -54.0f);

    limites_cargas lim = limites_des(m);
    EXPECT_EQ(lim.l, (std::vector<float>{3, 3.25f, 3}));  // the beam without its zones
    EXPECT_EQ(lim.nores, m.nores);
    EXPECT_EQ(lim.ifpre, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(lim.temperatura);
}

TEST(FichDes, RecordsNoSolverWritesAreRefused)
{
    const std::string des = portal(1);
    // Changes only the first occurrence, so each fragment must be long enough to hit the intended
    // record. A fragment that is not found fails the expectation, and replace then throws, since
    // npos is past the end of the string.
    auto troca = [&](const std::string &de, const std::string &para) {
        std::string s = des;
        size_t i = s.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        return s.replace(i, de.size(), para);
    };
    // Each case spoils one thing in a description that is otherwise accepted. The zones 3.5 + 0.75
    // = 4.25 exceed the beam's 4 m; the ends at -3e38 and 3e38 each fit a float, but their
    // distance, 6e38, does not. The cut file loses its whole last line, the end forces of bar 3.
    const struct {
        const char *caso;
        std::string texto;
    } casos[] = {
        {"a rigid zone below 0", troca("1 1 0.500000", "1 1 -0.000001")},
        {"rigid zones longer than the bar", troca("0.500000 0.250000", "3.500000 0.750000")},
        {"a support code 2", troca("3 0 1 1", "3 2 1 1")},
        {"a bar type 5", troca("1 1 0.500000", "1 5 0.500000")},
        {"a bar of no length", troca("4.000000 0.000000", "4.000000 3.000000")},  // node 4 on node 3
        {"a bar beyond the range of a real",
         troca("0.000000 0.000000\n0.000000 3", "-3e38 0.000000\n3e38 3")},
        {"a node past the last", troca("3 4\n", "3 5\n")},
        {"a material past the last", troca("1 2 1 \n", "1 3 1 \n")},
        {"a value that is not a number", troca("-1.500000", "nan")},
        {"results cut short", des.substr(0, des.rfind('\n', des.size() - 2) + 1)},
        {"a value after the last action", des + "0.000000\n"},
    };
    for (const auto &c : casos) {
        modelo_des m;
        std::vector<float> desl, esf;
        recusa e = le_tudo(c.texto, 1, m, desl, esf);
        ASSERT_TRUE(e) << c.caso;
        EXPECT_EQ(e.codigo, 3) << c.caso;
        EXPECT_STREQ(e.rotina, "LÊ_DES") << c.caso;
    }
}

// A load the solver took at the very end of a flexible length is taken again
// against the description, whose coordinates and rigid zones have lost their
// seventh decimal; one well beyond the bar is still refused.
TEST(FichDes, LoadsTheSolverTookLieOnTheBarsOfTheDescription)
{
    // The values have more decimals than the six that are written: 6e-7 becomes 0.000001 in the
    // description, so the length formed from it differs slightly from the solver's.
    const struct {
        const char *caso;
        float coord[4];  // x, y of node 1, then of node 2
        int tipo;
        float Le, Ld;
    } barras[] = {
        {"an inclined plain bar", {0.1234566f, 0, 3.9876544f, 2.1234564f}, 0, 0, 0},
        {"a column with rigid zones", {6e-7f, 6e-7f, 6e-7f, 2.9999994f}, 1, 0.2345676f, 0.1234566f},
        {"a beam with rigid zones", {0.9999996f, 5.5f, 7.9999994f, 5.5f}, 4, 0.3333336f, 0.6666666f},
        {"a long inclined bar", {0.4444446f, 0.5555556f, 99.99999f, 50.55555f}, 2, 0.4444446f, 0.4444446f},
        {"a short bar", {0.0123456f, 0.0123456f, 0.0987654f, 0.0123456f}, 3, 0.0123456f, 0.0234566f},
        {"a long bar of long rigid zones",
         {11.96226f, 66.01169f, 8.181867f, 0.8020668f},
         3,
         30.50961f,
         32.41694f},
        {"another", {0.9776877f, 83.29786f, 88.85507f, 79.32539f}, 2, 39.82622f, 34.56957f},
        {"and a third", {94.8659f, 82.22433f, 46.55607f, 0.03506069f}, 1, 45.2379f, 34.37134f},
        {"a short plain bar its zones fill", {0.0123456f, 0, 0.0987654f, 0}, 0, 0.0432096f, 0.0432096f},
    };
    const int LNODS1[] = {1, 2}, IFPRE1[] = {1, 1, 1, 1, 1, 1}, NORES1[] = {0, 1}, MATNO1[] = {1};
    const float PROPS1[] = {2e7f, 0.1f, 0.001f};
    for (const auto &b : barras) {
        // The solver's flexible length, and the furthest position it takes on it.
        float L = comprimento_nos(b.coord, LNODS1, 0), l = comprimento_barra(b.tipo, L, b.Le, b.Ld);
        // The bar must be acceptable before rounding, or a later refusal would say nothing about
        // the rounding.
        ASSERT_TRUE(zonas_cabem(b.tipo, L, b.Le, b.Ld)) << b.caso;
        // Starts at the edge of the tolerance and steps down one float at a time until na_barra
        // accepts. For a length of 4 the start is about 4.000041.
        float a = l + 1e-5f * l + 1e-6f;
        while (!na_barra(a, l)) a = std::nextafter(a, 0.0f);
        const float eleng[] = {l, b.Le, b.Ld};
        std::string des = written_by([&](FILE *f) {
            des_geometria(f, b.coord, LNODS1, 1, 2, 1, 1, 1);
            des_materiais(f, eleng, &b.tipo, MATNO1, PROPS1, 1, 3, 1, 1);
            des_apoios(f, 2, IFPRE1, NORES1, 1);
        });
        modelo_des m;
        ASSERT_FALSE(read_from(des, [&](FILE *f) { return le_des_modelo(f, m); })) << b.caso;
        // These limits come from the rounded description, so lim.l may differ from l, on which
        // position a was chosen.
        limites_cargas lim = limites_des(m);
        // The first position must be accepted, the second refused with error 8; for a length of 4
        // it lies at about 4.00014. Nine significant digits carry a float through text unchanged,
        // so the reader gets exactly p.
        for (float p : {a, l + 1e-4f + 1e-5f * l}) {
            // a point force of 10 kN at p
            std::string sol = "1\nACCAO\n1\n4 1\n1 10.000000 " + formata("%.9g", double(p)) + "\n0\n0\n";
            cargas_sol c;
            recusa r = read_from(sol, [&](FILE *f) { return le_sol(f, lim, "FILE_D", c); });
            EXPECT_EQ(r.codigo, p == a ? 0 : 8) << b.caso << " at " << p << " of " << l;
        }
    }
}

namespace {

// A structure of n bars and nodes with values of every size and sign: its
// records as the writers write them on nfios threads, or as "%d" and "%f"
// write them one by one.
struct grande {
    int n;
    std::vector<float> coord, eleng, props;
    std::vector<int> lnods, tipo, matno, ifpre, nores;
    std::vector<double> D, S;

    // The values only exercise the formatting and need not form a valid structure: some rigid
    // zones are negative, for instance, which the reader would refuse.
    explicit grande(int n) : n(n)
    {
        // The .3 keeps the value from ever being zero, and the power of two runs from -20 to 20.
        // For k = 0 it gives -498.3 / 2^20, written as -0.000475.
        auto valor = [](int k) { return std::ldexp(double(k % 997) - 498.3, k % 41 - 20); };
        for (int k = 0; k < 2 * n; k++) coord.push_back(float(valor(k)));
        for (int k = 0; k < 3 * n; k++) eleng.push_back(float(valor(k + 7)));
        for (int k = 0; k < 8; k++) props.push_back(float(valor(k + 3)));
        // The product needs 64 bits: with 140000 bars k reaches 279999, and 279999 * 7919 is past
        // the largest 32-bit int. The remainder plus 1 stays within 1 to n.
        for (int k = 0; k < 2 * n; k++) lnods.push_back(int(k * 7919LL % n) + 1);
        for (int k = 0; k < n; k++) {
            tipo.push_back(k % 5);
            matno.push_back(k % 2 + 1);
            nores.push_back(k);
        }
        for (int k = 0; k < 3 * n; k++) ifpre.push_back(k % 3 == 1);
        for (int k = 0; k < 3 * n; k++) D.push_back(valor(k) * 1e-4);
        for (int k = 0; k < 6 * n; k++) S.push_back(-valor(k + 1));
    }

    // The thread count goes to every writer and may change only how the work is split, never a
    // byte of the text.
    std::string escrito(int nfios) const
    {
        return written_by([&](FILE *f) {
            des_geometria(f, coord.data(), lnods.data(), n, n, 2, 3, nfios);
            des_materiais(f, eleng.data(), tipo.data(), matno.data(), props.data(), n, 4, 2, nfios);
            des_apoios(f, n, ifpre.data(), nores.data(), nfios);
            des_accao(f, n, n, D.data(), S.data(), nfios);
        });
    }

    // Spells out the expected layout with no threads. Blanks count, since the texts are compared
    // whole: a coordinate line ends right after its number, a displacement line has a space before
    // the newline.
    std::string um_a_um() const
    {
        return written_by([&](FILE *f) {
            std::fprintf(f, "%d %d %d %d\n", n, n, 2, 3);
            for (int i = 0; i < n; i++) std::fprintf(f, "%d %d\n", lnods[2 * i], lnods[2 * i + 1]);
            for (int i = 0; i < n; i++) std::fprintf(f, "%f %f\n", coord[2 * i], coord[2 * i + 1]);
            std::fprintf(f, "%d %d\n", 2, 4);
            for (int m = 0; m < 2; m++) {
                // Materials are numbered from 1 in the file, while the bars and supported nodes
                // below are numbered from 0.
                std::fprintf(f, "%d ", m + 1);
                for (int k = 0; k < 4; k++) std::fprintf(f, "%f ", props[4 * m + k]);
                std::fputs("\n", f);
            }
            for (int i = 0; i < n; i++) std::fprintf(f, "%d ", matno[i]);
            std::fputs("\n", f);
            for (int i = 0; i < n; i++)
                std::fprintf(f, "%d %d %f %f\n", i, tipo[i], eleng[3 * i + 1], eleng[3 * i + 2]);
            std::fprintf(f, "%d\n", n);
            for (int s = 0; s < n; s++) {
                std::fprintf(f, "%d ", nores[s]);
                // The flags are looked up by node through nores, not by the support's position s.
                for (int k = 0; k < 3; k++) std::fprintf(f, "%d ", ifpre[3 * nores[s] + k]);
                std::fputs("\n", f);
            }
            for (int i = 0; i < n; i++) std::fprintf(f, "%f %f \n", D[3 * i + 1], D[3 * i + 2]);
            for (int i = 0; i < n; i++) {
                for (int k = 0; k < 6; k++) std::fprintf(f, "%f ", S[6 * i + k]);
                std::fputs("\n", f);
            }
        });
    }
};

}  // namespace

TEST(FichDes, RecordsOfALargeStructureAreThoseOfPrintfOnAnyNumberOfThreads)
{
    // More rows than the writers format in one piece, or in one go.
    for (int n : {5000, 140000}) {
        grande g(n);
        // Formed once per size, as the reference does not depend on the threads.
        std::string esperado = g.um_a_um();
        for (int nfios : {1, 2, 3, 8})
            EXPECT_EQ(g.escrito(nfios), esperado) << n << " rows, " << nfios << " threads";
    }
}
