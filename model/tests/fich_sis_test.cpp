// The seismic and wind data: the records as the editor writes them, read
// back part by part as the seismic and wind program reads them. The refusals
// are the program's own tests (seismic/tests).
#include "model/fich_sis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/tests/memfile.h"

TEST(FichSis, AWindFileOfThreeStoreysIsSevenLinesReadBackWhole)
{
    std::string texto = written_by([](FILE *f) {
        sis_cabeca(f, 3, 12);
        sis_por_andar(f, {4, 4, 4.5f});
        sis_codigo(f, 0);
        sis_dimensoes(f, 20, 10);
        sis_zona(f, 'B');
        sis_codigo(f, 2);
    });
    EXPECT_EQ(texto, "3\n12.000000\n4.000000 4.000000 4.500000 \n0\n20.000000 10.000000\nB\n2\n");
    andares_sis a;
    vento_sis v;
    ASSERT_TRUE(read_from(texto, [&](FILE *f) {
        return !le_sis_cabeca(f, a) && !le_sis_andares(f, a) && !le_sis_vento(f, v);
    }));
    EXPECT_EQ(a.nandr, 3);
    EXPECT_EQ(a.htotal, 12.0f);
    EXPECT_EQ(a.hp, (std::vector<float>{4, 4, 4.5f}));
    EXPECT_EQ(a.analise, 0);
    EXPECT_EQ(v.lx, 20.0f);
    EXPECT_EQ(v.ly, 10.0f);
    EXPECT_EQ(v.zona, 'B');
    EXPECT_EQ(v.rugosidade, 2);
}

TEST(FichSis, TheStaticMethodWithWallsTakesTheStoreyWidthOnLine9)
{
    std::string texto = written_by([](FILE *f) {
        sis_cabeca(f, 2, 6);
        sis_por_andar(f, {3, 3});
        sis_codigo(f, 1);
        sis_codigo(f, 1);
        sis_por_andar(f, {250, 125});
        sis_zona(f, 'c');  // either case is a zone
        sis_terreno(f, 2, 3);
        sis_valor(f, 12);
    });
    EXPECT_EQ(texto, "2\n6.000000\n3.000000 3.000000 \n1\n1\n250.000000 125.000000 \nc\n2 3\n12.000000\n");
    andares_sis a;
    sismo_sis s;
    ASSERT_TRUE(read_from(texto, [&](FILE *f) {
        return !le_sis_cabeca(f, a) && !le_sis_andares(f, a) && !le_sis_metodo(f, s) &&
               !le_sis_estatico(f, a.nandr, s);
    }));
    EXPECT_EQ(s.metodo, 1);
    EXPECT_EQ(s.g, (std::vector<float>{250, 125}));
    EXPECT_EQ(s.zona, 'C');
    EXPECT_EQ(s.terreno, 2);
    EXPECT_EQ(s.tipo, 3);
    EXPECT_EQ(s.lado, 12.0f);
}

// The Rayleigh method's lines 6 to 9, which the editor reads back to offer
// them: the weights, zone, terrain, damping of 2, 5 or 10 % and Sa above 0.
TEST(FichSis, TheRayleighMethodsDataAreReadAsWritten)
{
    const std::string linhas = "80.000000 1e-07 \nD\n3 10\n1.500000\n";
    sismo_sis s;
    ASSERT_TRUE(read_from(linhas, [&](FILE *f) { return !le_sis_rayleigh(f, 2, s); }));
    EXPECT_EQ(s.g, (std::vector<float>{80, 1e-07f}));
    EXPECT_EQ(s.zona, 'D');
    EXPECT_EQ(s.terreno, 3);
    EXPECT_EQ(s.amortecimento, 10);
    EXPECT_EQ(s.sa, 1.5f);
    for (const char *mau : {"80.000000 1e-07 \nD\n3 7\n1.500000\n", "80.000000 1e-07 \nD\n3 5\n0.000000\n",
                            "80.000000 0.000000 \nD\n3 5\n1.500000\n", "80.000000 1e-07 \nE\n3 5\n1.500000\n",
                            "80.000000 1e-07 \nD\n3 5\n"}) {
        recusa r{};
        ASSERT_TRUE(read_from(mau, [&](FILE *f) { return (r = le_sis_rayleigh(f, 2, s)), true; })) << mau;
        EXPECT_EQ(r.codigo, 3) << mau;
        EXPECT_STREQ(r.rotina, "SISMO") << mau;
    }
}
