/*
 * Checks the listing that daecon writes while it reads a structure file, byte for byte, against
 * tables typed out here. The fixture moves each test into a temporary folder, where E.dat is
 * written, read, and echoed into E.RES; the listing is read back only once that file is closed.
 * One test compares a whole listing, the other searches a second one for the lines where a table
 * ends early, is full or is left out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/tests/linha_teste.h"
#include "solver/modulo1.h"
#include "solver/tests/modelo_teste.h"

using namespace vesnado;

namespace {

class Tabelas : public Modelo {};

// The data file is located through __FILE__ because SetUp has already changed the working
// directory. A relative __FILE__ would be looked up in the temporary folder, and conteudo would
// give an empty text.
TEST_F(Tabelas, StructureTablesOfASmallFrame)
{
    // Seven nodes, seven bars (the last alone on its line), two materials of
    // four properties, two type-1 bars and one of type 4, three supports.
    std::ofstream("E.dat", std::ios::binary) << conteudo(fs::path(__FILE__).parent_path() / "data/P7.dat");
    FILE *g = std::fopen("E.RES", "w");
    ASSERT_EQ(daecon("E", g), 0);
    // Closing flushes the buffered output; listagem opens the same file by name and could
    // otherwise see it cut short.
    std::fclose(g);
    // All the frames span 77 columns between their outer borders: 1 x 77, 3 x 25 plus two
    // separators, or 2 x 38 plus one.
    const std::string t3 = moldura("╔", 1, 77, "", "╗\n"), t1 = moldura("╚", 1, 77, "", "╝\n\n"),
                      t2 = moldura("╠", 1, 77, "", "╣\n");
    // In the bar-type table L' is the length less both rigid ends: bar 2 gives 4 - 0.15 - 0.15 =
    // 3.7 and bar 4 gives 4 - 0.15 - 0.2 = 3.65. Bar 6 has none and keeps its full 5, from (0, 0)
    // to (4, 3).
    std::string esperada =
        t3 + "║  TÍTULO :                                      Portico de teste A           ║\n" + t1 +
        " Nº de Nós             =    7      Nº de Barras                   =    7\n"
        " Nº Nós por Barra      =    2      Nº de Graus de Libiberdade     =    3\n"
        " Nº de Apoios          =    3      Nº de materiais                =    2\n"
        " Nº de propriedades    =    4      Tipo de Saída de Resultados    =    3\n"
        " Coeficiente de Poisson   ( Barras de Extremidades Rígidas )   =    0.200  \n\n" +
        t3 + "║    MATERIAL                          PROPRIEDADES                           ║\n" + t2 +
        "║            E (Kpa)           A (m2)           I (m4)         C.Term (c)    ║\n"
        "║   1      3.00000E+07      1.20000E-01      1.60000E-03      1.00000E-05     ║\n"
        "║   2      2.00000E+08      2.50000E-03      4.00000E-06      1.20000E-05     ║\n" +
        t1 + moldura("╔", 3, 25, "╦", "╗\n") +
        "║   BARRA     NÓS    MAT. ║   BARRA     NÓS    MAT. ║   BARRA     NÓS    MAT. ║\n"
        "║           (e) (d)       ║           (e) (d)       ║           (e) (d)       ║\n"
        "║     1      1   2    1   ║     2      2   3    1   ║     3      4   3    1   ║\n"
        "║     4      3   5    1   ║     5      6   5    1   ║     6      1   3    2   ║\n"
        "║     7      5   7    2   ║                         ║                         ║\n" +
        moldura("╚", 3, 25, "╩", "╝\n\n") + moldura("╔", 3, 25, "╦", "╗\n") +
        "║  NÓS      COORDENADAS   ║  NÓS      COORDENADAS   ║  NÓS       COORDENADAS  ║\n"
        "║          X(m)      Y(m) ║          X(m)      Y(m) ║           X(m)     Y(m) ║\n"
        "║   1      0.000     0.000║   2      0.000     3.000║   3      4.000     3.000║\n"
        "║   4      4.000     0.000║   5      8.000     3.000║   6      8.000     0.000║\n"
        "║   7     12.000     3.000║                         ║                         ║\n" +
        moldura("╚", 3, 25, "╩", "╝\n\n") + moldura("╔", 3, 25, "╦", "╗\n") +
        "║   BARRA       TIPO      ║      EXTREMIDADES       ║       G*A'        L'    ║\n"
        "║                         ║    Le (m)     Ld (m)    ║     (KN/m2)      (m)    ║\n" +
        moldura("╠", 3, 25, "╬", "╣\n") +
        "║     2          1        ║    0.150      0.150     ║    1.000E-01      3.700  ║\n"
        "║     4          1        ║    0.150      0.200     ║    1.000E-01      3.650  ║\n"
        "║     6          4        ║    0.000      0.000     ║    0.000E+00      5.000  ║\n" +
        moldura("╚", 3, 25, "╩", "╝\n\n") + moldura("╔", 2, 38, "╦", "╗\n") +
        "║  NÓ DE APOIO            CÓDIGO       ║  NÓ DE APOIO            CÓDIGO       ║\n"
        "║       1               1    1    1    ║       4                0    1    1   ║\n"
        "║       6               1    1    0    ║                                      ║\n" +
        moldura("╚", 2, 38, "╩", "╝\n\n");
    std::string lida = listagem();
    // Not an ASSERT, so that the loop below still runs after a mismatch.
    EXPECT_EQ(lida, esperada);
    // Line by line, for a readable difference.
    size_t a = 0, b = 0;
    // Stops when either text runs out, so missing or extra lines at the end show only in the whole
    // comparison above.
    for (int n = 1; a < lida.size() && b < esperada.size(); n++) {
        size_t fa = lida.find('\n', a), fb = esperada.find('\n', b);
        ASSERT_EQ(lida.substr(a, fa - a), esperada.substr(b, fb - b)) << "line " << n;
        a = fa + 1;
        b = fb + 1;
    }
}

TEST_F(Tabelas, SupportsAndNodesFillTheirLastLine)
{
    // Two nodes and two supports: the node line ends after two entries, the
    // support line is full; no bar-type table without groups.
    ASSERT_EQ(le("A_B\n0\n2 1\n1\n1 2\n1\n0 0\n2\n2 0\n2 1 3 1 0.3\n0 0\n1 2 3 1\n0\n2 0 1 0\n1 1 1 1\n"), 0);
    std::string l = listagem();
    EXPECT_NE(l.find("║   1      0.000     0.000║   2      2.000     0.000║                         ║\n"),
              std::string::npos);
    // Supports keep the order of their records, node 2 before node 1, and are not sorted.
    EXPECT_NE(l.find("║       2               0    1    0    ║       1                1    1    1   ║\n"),
              std::string::npos);
    // The search is case-sensitive: the Poisson line, printed in any case, has "Extremidades" in
    // mixed case and does not match.
    EXPECT_EQ(l.find("EXTREMIDADES"), std::string::npos);
    // With three properties the C.Term column is blank but the width stays. The record's last
    // number, 1, is a bar count and is not listed.
    EXPECT_NE(l.find("║            E (Kpa)           A (m2)           I (m4)                        ║\n"
                     "║   1      1.00000E+00      2.00000E+00      3.00000E+00                      ║\n"),
              std::string::npos);
    // The underscore typed in the title A_B is listed as a blank, and the title is aligned to the
    // right.
    EXPECT_NE(l.find("                                                A B           ║\n"), std::string::npos);
}

}  // namespace
