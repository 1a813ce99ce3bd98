// The drawing description: what the writers write is what the reader gives
// back, the loads' limits formed from it, and the records it refuses.
#include "model/fich_des.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/tests/memfile.h"

namespace {

// A portal of three bars: columns of 3 m, a beam of 4 m with rigid zones of
// 0.5 and 0.25 (type 1); supports at nodes 1 and 4, the second free to turn.
const float COORD[] = {0, 0, 0, 3, 4, 3, 4, 0};
const int LNODS[] = {1, 2, 2, 3, 3, 4};
const float ELENG[] = {3, 0, 0, 3.25f, 0.5f, 0.25f, 3, 0, 0};
const int TIPOS[] = {0, 1, 0}, MATNO[] = {1, 2, 1};
const float PROPS[] = {2e7f, 0.1f, 0.001f, 1e-5f, 3e7f, 0.2f, 0.002f, 1e-5f};
const int IFPRE[] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}, NORES[] = {0, 3};

std::string portal(int accoes)
{
    return written_by([&](FILE *f) {
        des_geometria(f, COORD, LNODS, 3, 4, 1, 1);
        des_materiais(f, ELENG, TIPOS, MATNO, PROPS, 3, 4, 2);
        des_apoios(f, 2, IFPRE, NORES);
        double D[12], S[18];
        for (int a = 0; a < accoes; a++) {
            for (int k = 0; k < 12; k++) D[k] = 0.001 * (k + 1) * (a + 1);
            for (int k = 0; k < 18; k++) S[k] = -1.5 * (k + 1) * (a + 1);
            des_accao(f, 4, 3, D, S);
        }
    });
}

recusa le_tudo(const std::string &texto, int accoes, modelo_des &m, std::vector<float> &desl,
               std::vector<float> &esf)
{
    return read_from(texto, [&](FILE *f) {
        recusa e = le_des_modelo(f, m);
        for (int a = 0; !e && a < accoes; a++) {
            desl.assign(2 * size_t(m.npoin), 0);
            esf.assign(6 * size_t(m.nelem), 0);
            e = le_des_accao(f, m.npoin, m.nelem, desl.data(), esf.data());
        }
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
    EXPECT_EQ(m.coord[4], 4.0f);
    EXPECT_EQ(m.nprop, 4);
    EXPECT_EQ(m.props[4], 3e7f);
    EXPECT_EQ(m.matno, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(m.tipo_barra, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(m.led, (std::vector<float>{0, 0, 0.5f, 0.25f, 0, 0}));
    EXPECT_EQ(m.nores, (std::vector<int>{0, 3}));
    EXPECT_EQ(m.ifpre, (std::vector<int>{1, 1, 1, 0, 1, 1}));
    // the second action: vertical and horizontal of node 2 (0.005, 0.006
    // times 2), the end forces of bar 3
    EXPECT_FLOAT_EQ(desl[2], 0.010f);
    EXPECT_FLOAT_EQ(desl[3], 0.012f);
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
    auto troca = [&](const std::string &de, const std::string &para) {
        std::string s = des;
        size_t i = s.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        return s.replace(i, de.size(), para);
    };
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
