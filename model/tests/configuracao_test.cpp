// The editor's configuration and sections files: read whole and checked,
// refused with their routine's error, and written back byte for byte by
// their writers.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/configuracao.h"
#include "model/seccoes.h"
#include "model/tests/estruturas_teste.h"
#include "platform/tests/memfile.h"

namespace {

// Goes up from this source file through tests and model to the root, where examples/DATA lies. A
// file that cannot be opened gives an empty string rather than an error, so the failure shows only
// in the test that uses the text.
std::string exemplo(const char *ficheiro)
{
    std::ifstream f(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                    "examples/DATA" / ficheiro);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Hands texto to leitor as a stream and returns its refusal; v is a template type because the two
// readers fill different ones.
template <class T, class L> recusa le(const std::string &texto, T &v, L leitor)
{
    return read_from(texto, [&](FILE *f) { return leitor(f, v); });
}

TEST(Configuracao, TheExampleIsReadAndWrittenBack)
{
    const std::string cfg = exemplo("EXEMPLO.cfg");
    configuracao c;
    // A recusa is true when it carries an error, so ASSERT_FALSE means accepted, and it ends the
    // test before the vectors below are indexed.
    ASSERT_FALSE(le(cfg, c, le_configuracao));
    EXPECT_STREQ(c.title, "Portico 2 tramos x 3 andares - exemplo");
    EXPECT_EQ(c.inget, 1);
    EXPECT_EQ(c.nelem, 14);
    EXPECT_EQ(c.npoin, 12);
    EXPECT_EQ(c.nboun, 3);
    EXPECT_EQ(c.nmats, 2);
    EXPECT_EQ(c.nprop, 3);
    ASSERT_EQ(c.tipos.size(), 1u);
    ASSERT_EQ(c.tipos[0].barras.size(), 14u);
    EXPECT_EQ(c.tipos[0].barras[3].area, 0.104167f);
    std::string de_novo = written_by([&](FILE *f) {
        // The title is spelled with underscores here, where c.title holds blanks.
        escreve_titulo(f, "Portico_2_tramos_x_3_andares_-_exemplo");
        escreve_inget(f, c.inget);
        escreve_cfg_contagens(f, c.nelem, c.npoin);
        escreve_cfg_dados(f, c.nboun, c.nmats, c.nprop);
        escreve_ntipos(f, 1);
        escreve_grupo(f, c.tipos[0].tipo, 14);
        for (const barra_tipo &b : c.tipos[0].barras) escreve_barra_tipo(f, b);
    });
    EXPECT_EQ(de_novo, cfg);
}

TEST(Configuracao, DamagedFilesAreRefusedTheTitleKept)
{
    const std::string cfg = exemplo("EXEMPLO.cfg");
    auto t = troca_teste;
    // Each search text takes in neighbouring values to pick out its record. Some limits come from
    // the file's own counts: 13 supports exceed the 12 nodes, and bar 15 the 14 bars. The cuts do
    // not go through troca_teste, but a marker not found would leave the whole file, whose
    // acceptance fails the check.
    const struct {
        const char *caso;
        std::string texto;
    } casos[] = {
        {"zero bars", t(cfg, "14 12\n", "0 12\n")},
        {"zero nodes", t(cfg, "14 12\n", "14 0\n")},
        {"a generation mode of 2", t(cfg, "exemplo\n1\n", "exemplo\n2\n")},
        {"more supports than nodes", t(cfg, "3 2 3\n", "13 2 3\n")},
        {"21 materials", t(cfg, "3 2 3\n", "3 21 3\n")},
        {"5 properties", t(cfg, "3 2 3\n", "3 2 5\n")},
        {"a bar type of 5", t(cfg, "1 14\n", "5 14\n")},
        {"a bar past the bars", t(cfg, "14 0.200000 0.200000", "15 0.200000 0.200000")},
        {"a negative rigid length", t(cfg, "13 0.250000", "13 -0.250000")},
        {"a negative shear area", t(cfg, "0.000000 0.100000\n", "0.000000 -0.100000\n")},
        {"cut in the bar types", cfg.substr(0, cfg.find("13 0.250000"))},
        {"no counts line", cfg.substr(0, cfg.find("14 12"))},
    };
    for (const auto &c : casos) {
        configuracao lida;
        recusa r = le(c.texto, lida, le_configuracao);
        EXPECT_EQ(r.codigo, 3) << c.caso;
        EXPECT_STREQ(r.rotina, "LOAD") << c.caso;
        // The damage lies past the title, so the reader must store it before refusing; lida is new
        // for each case and cannot hold an earlier one's.
        EXPECT_STREQ(lida.title, "Portico 2 tramos x 3 andares - exemplo") << c.caso;
    }
    configuracao vazia;
    EXPECT_EQ(le("", vazia, le_configuracao).codigo, 3);
    EXPECT_STREQ(vazia.title, "");
}

TEST(Seccoes, TheExampleIsReadAndWrittenBack)
{
    const std::string sec = exemplo("EXEMPLO.SEC");
    std::vector<seccao> s;
    ASSERT_FALSE(le(sec, s, le_seccoes));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].indice, 1);
    EXPECT_EQ(s[1].forma, RECTANGULAR);
    EXPECT_EQ(s[1].fcd, 13.3f);
    EXPECT_EQ(s[1].fsyd, 348);
    EXPECT_EQ(s[1].dim[1], 0.5f);
    EXPECT_EQ(s[1].rec, 0.03f);
    EXPECT_EQ(s[1].nbarras, 5);
    // The bytes agree only if the example spells its reals as real_texto does: 13.3 goes out as
    // 13.300000.
    std::string de_novo = written_by([&](FILE *f) {
        escreve_nseccoes(f, int(s.size()));
        for (const seccao &t : s) escreve_seccao(f, t);
    });
    EXPECT_EQ(de_novo, sec);
}

TEST(Seccoes, ATSectionHasFourDimensions)
{
    // B 1.0, Bw 0.3, H 1.0, Hf 0.2; its depth H bounds the cover.
    const std::string sec = "1\n0 1\n10.700000\n204.000000\n1.000000 0.300000 1.000000 0.200000 0.050000 3\n";
    std::vector<seccao> s;
    ASSERT_FALSE(le(sec, s, le_seccoes));
    EXPECT_EQ(n_dimensoes(s[0].forma), 4);
    EXPECT_EQ(altura(s[0]), 1);
    EXPECT_EQ(s[0].nbarras, 3);
    EXPECT_EQ(written_by([&](FILE *f) {
                  escreve_nseccoes(f, 1);
                  escreve_seccao(f, s[0]);
              }),
              sec);
    // Each change breaks one rule. A cover of 1.0 is not below the depth 1.0; Bw 1.5 exceeds B
    // 1.0; H falls to 0.1, under Hf 0.2, while the cover 0.05 still fits. Reusing s is possible
    // because le_seccoes clears it first.
    EXPECT_EQ(le(troca_teste(sec, "0.050000", "1.000000"), s, le_seccoes).codigo, 3);  // cover = H
    EXPECT_EQ(le(troca_teste(sec, "0.300000", "1.500000"), s, le_seccoes).codigo, 3);  // web wider
    EXPECT_EQ(le(troca_teste(sec, "1.000000 0.200000", "0.100000 0.200000"), s, le_seccoes).codigo, 3);
}

TEST(Seccoes, DamagedFilesAreRefused)
{
    const std::string sec = exemplo("EXEMPLO.SEC");
    auto t = troca_teste;
    // The second record admits index 1 alone, so a repeated 0 is refused; a cover of 0.6 fails
    // against the depth 0.5.
    const struct {
        const char *caso;
        std::string texto;
    } casos[] = {
        {"no section type", t(sec, "2\n0 0", "0\n0 0")},
        {"21 section types", t(sec, "2\n0 0", "21\n0 0")},
        {"indices out of order", t(sec, "1 0\n", "0 0\n")},
        {"a shape of 3", t(sec, "1 0\n", "1 3\n")},
        {"no concrete strength", t(sec, "13.300000\n348", "0.000000\n348")},
        {"a negative dimension", t(sec, "0.250000 0.500000", "-0.250000 0.500000")},
        {"a cover deeper than the section", t(sec, "0.500000 0.030000", "0.500000 0.600000")},
        {"a negative cover", t(sec, "0.500000 0.030000", "0.500000 -0.030000")},
        {"a negative bar count", t(sec, "0.030000 5", "0.030000 -5")},
        {"cut in the second type", sec.substr(0, sec.rfind("348"))},
    };
    for (const auto &c : casos) {
        std::vector<seccao> s;
        recusa r = le(c.texto, s, le_seccoes);
        EXPECT_EQ(r.codigo, 3) << c.caso;
        // An accepted file would leave rotina null, which EXPECT_STREQ reports as a mismatch, and
        // the loop goes on to the remaining cases.
        EXPECT_STREQ(r.rotina, "SECCOES") << c.caso;
    }
}

}  // namespace
