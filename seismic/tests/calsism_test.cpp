// The analysis of one data file: storey forces of the seismic and the wind
// cases checked against values worked by hand from the formulas, the
// report's tables byte for byte, and the refusal of malformed files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/lock.h"
#include "platform/tests/file_limit.h"
#include "seismic/tests/orbexa_teste.h"

using namespace orbexa;

namespace {

// A data file as the editor writes it: "%f" reals, one blank after each.
std::string reais(const std::vector<double> &v)
{
    std::string s;
    char b[64];
    for (double x : v) {
        std::snprintf(b, sizeof b, "%f ", x);
        s += b;
    }
    return s;
}

std::string cabeca(double htotal, const std::vector<double> &hp, int codigo)
{
    char b[64];
    std::snprintf(b, sizeof b, "%d\n%f\n", int(hp.size()), htotal);
    return b + reais(hp) + "\n" + std::to_string(codigo) + "\n";
}

std::vector<double> iguais(int n, double x) { return std::vector<double>(n, x); }

// k, 2k, ... n k: the forces of equal storeys of equal weight.
std::vector<double> serie(int n, double k)
{
    std::vector<double> v;
    for (int i = 1; i <= n; i++) v.push_back(i * k);
    return v;
}

std::string vento(double htotal, const std::vector<double> &hp, double lx, double ly, char zona, int rug)
{
    char b[96];
    std::snprintf(b, sizeof b, "%f %f\n%c\n%d\n", lx, ly, zona, rug);
    return cabeca(htotal, hp, 0) + b;
}

// The static method; structure type 3 takes the storey width lado.
std::string sismo(const std::vector<double> &hp, const std::vector<double> &g, char zona, int terreno,
                  int tipoe, double lado = 0)
{
    double htotal = 0;
    for (double h : hp) htotal += h;
    char b[96];
    std::snprintf(b, sizeof b, "%c\n%d %d\n", zona, terreno, tipoe);
    std::string s = cabeca(htotal, hp, 1) + "1\n" + reais(g) + "\n" + b;
    if (tipoe == 3) {
        std::snprintf(b, sizeof b, "%f\n", lado);
        s += b;
    }
    return s;
}

// The numbers of a table row, its frame characters taken as blanks.
std::vector<double> numeros(std::string l)
{
    for (char &c : l)
        if (c == *"║") c = ' ';
    std::vector<double> v;
    std::istringstream in(l);
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// The rows of the table whose heading holds marca (its units line and the
// separating frame line follow the heading).
std::vector<std::vector<double>> tabela(const std::string &rel, const std::string &marca)
{
    std::vector<std::string> ls = linhas(rel);
    std::vector<std::vector<double>> v;
    for (size_t i = 0; i < ls.size(); i++) {
        if (ls[i].find(marca) == std::string::npos) continue;
        for (size_t k = i + 3; k < ls.size() && ls[k].rfind("╚", 0) != 0; k++) v.push_back(numeros(ls[k]));
        break;
    }
    return v;
}

const char *const CRIADO = "SUCESS!!  : File <         P.RSI > Created!";

struct caso {
    const char *nome;
    std::string sis;
    const char *mensagem;          // on the Message line when the run stops
    std::vector<double> sismicos;  // f, beta0, beta as the report prints them; empty for wind
    std::vector<double> fx, fy;    // storey 1 first; fy empty for the seismic cases
};

}  // namespace

// Forces worked by hand: seismic F_i = G_i h_i beta sum(G) / sum(G h), with
// beta = beta0 alpha / 2.5 bounded by 0.04 alpha and 0.16 alpha; wind
// F = w c A with w = 0.7 (0.9) up to 15 m (10 m) and 0.000613 v^2 above.
TEST_F(Analise, StoreyForcesWorkedByHand)
{
    const std::vector<double> tres = iguais(3, 3);
    // clang-format off
    const caso casos[] = {
        // f = 12/3, beta0 = 0.17 * 2; sum G h = 1350: F = G h * 0.136 * 250 / 1350.
        {"three storeys, terrain I, zone A", sismo(tres, {100, 100, 50}, 'A', 1, 1), CRIADO,
         {4.000, 0.340, 0.136}, {7.5556, 15.1111, 11.3333}, {}},
        // beta0 = 0.2 sqrt(1.2) = 0.219089, beta = 0.061345; F_i = 1.115362 i.
        {"ten storeys, terrain II, zone B", sismo(iguais(10, 3), iguais(10, 100), 'B', 2, 1), CRIADO,
         {1.200, 0.219, 0.061}, serie(10, 1.1153623), {}},
        {"zone letter in small letters", sismo(iguais(10, 3), iguais(10, 100), 'b', 2, 1), CRIADO,
         {1.200, 0.219, 0.061}, serie(10, 1.1153623), {}},
        // beta0 = 0.23 sqrt(1.5) = 0.281691, beta = 0.056338; F_i = 1.251961 i.
        {"eight storeys, terrain III, zone C", sismo(iguais(8, 3), iguais(8, 100), 'C', 3, 1), CRIADO,
         {1.500, 0.282, 0.056}, serie(8, 1.2519614), {}},
        // The plateau: f = 4 is the bound, beta0 = 0.40, beta = 0.112 = 0.16 * 0.7.
        {"plateau at the upper limit, zone B", sismo(tres, iguais(3, 100), 'B', 2, 1), CRIADO,
         {4.000, 0.400, 0.112}, {5.6, 11.2, 16.8}, {}},
        // f = 12/2 = 6, beyond 5.6; beta = 0.4 * 0.3 / 2.5 = 0.048 = 0.16 * 0.3.
        {"plateau at the upper limit, zone D", sismo(iguais(2, 3), iguais(2, 100), 'D', 1, 1), CRIADO,
         {6.000, 0.400, 0.048}, {3.2, 6.4}, {}},
        // f = 0.3, beta0 = 0.093113, beta0 / 2.5 = 0.037 below 0.04: the minimum;
        // F_i = 300 i * 0.04 * 4000 / 246000.
        {"forty storeys get the minimum", sismo(iguais(40, 3), iguais(40, 100), 'A', 1, 1), CRIADO,
         {0.300, 0.093, 0.040}, serie(40, 0.1951220), {}},
        // Mixed structure: f = 16/4; walls: f = 6 * 10 / 12 = 5, beta0 = 0.17 sqrt(5).
        {"mixed frame and walls", sismo(iguais(4, 3), iguais(4, 100), 'A', 1, 2), CRIADO,
         {4.000, 0.340, 0.136}, serie(4, 5.44), {}},
        {"walls with their width", sismo(iguais(4, 3), iguais(4, 100), 'A', 1, 3, 10), CRIADO,
         {5.000, 0.380, 0.152}, serie(4, 6.0821049), {}},
        {"Rayleigh method", cabeca(9, tres, 1) + "0\n100 100 100 \nA\n1 5\n1.5\n",
         "SISMO : Método de Rayleigh não calculado!", {}, {}, {}},

        // h/b = 0.8, a/b = 2: c = 1.0 and 0.8; exposed heights 4 and 2 m.
        {"two storeys, zone A", vento(8, {4, 4}, 20, 10, 'A', 1), CRIADO, {}, {28, 14}, {44.8, 22.4}},
        {"two storeys, zone B", vento(8, {4, 4}, 20, 10, 'B', 1), CRIADO, {}, {30.8, 15.4}, {49.28, 24.64}},
        {"two storeys, zone b", vento(8, {4, 4}, 20, 10, 'b', 1), CRIADO, {}, {30.8, 15.4}, {49.28, 24.64}},
        // c = 1.05; at 18 m v = 35.220167, w = 0.760402, on 1.5 m.
        {"six storeys, top above 15 m", vento(18, iguais(6, 3), 12, 10, 'A', 1), CRIADO, {},
         {22.05, 22.05, 22.05, 22.05, 22.05, 11.97633}, {26.46, 26.46, 26.46, 26.46, 26.46, 14.37160}},
        // A square plan is in the first column: h/b = 1, c = 0.95.
        {"square plan, roughness II at 10 m", vento(10, {10}, 10, 10, 'A', 2), CRIADO, {}, {42.75}, {42.75}},
        // a/b = 1.5 closes the first column; at 12 m v = 40.309389, w = 0.996031.
        {"roughness II above 10 m", vento(12, {10, 2}, 15, 10, 'A', 2), CRIADO, {}, {51.3, 9.46230}, {76.95, 14.19344}},
        // h/b = 0.5 closes the first row, a/b = 4 the second column: 0.95 and 0.8.
        {"limits of the first row and last column", vento(5, {5}, 40, 10, 'A', 1), CRIADO, {}, {16.625}, {56}},
        // h/b = 6 closes the last row; at 60 m v = 43.727258, w = 1.172101.
        {"h/b of 6", vento(60, {60}, 12, 10, 'A', 1), CRIADO, {}, {369.21176}, {443.05411}},
        {"h/b above 6", vento(70, iguais(2, 35), 12, 10, 'A', 1), "VENTO : Vento não calculado: h/b acima de 6!", {}, {}, {}},
        {"a/b above 4", vento(8, {4, 4}, 41, 10, 'A', 1), "VENTO : Vento não calculado: a/b acima de 4!", {}, {}, {}},
    };
    // clang-format on
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(analisa(c.sis, "{Enter}"), c.mensagem);
        // A stop shown waits for its key before the report takes its name.
        if (c.mensagem != CRIADO) {
            EXPECT_EQ(analisa(c.sis, "{Enter}{Enter}"), "");  // no success after the answer
        }
        std::string rel = relatorio();
        if (!c.sismicos.empty()) {
            std::vector<std::vector<double>> d = tabela(rel, "f (Frequência)");
            ASSERT_EQ(d.size(), 1u);
            ASSERT_EQ(d[0].size(), 6u);
            for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(d[0][1 + k], c.sismicos[k]) << k;
        }
        if (c.mensagem != CRIADO) {
            EXPECT_EQ(rel.find("ACÇÕES FINAIS"), std::string::npos);
            continue;
        }
        std::vector<std::vector<double>> t = tabela(rel, "FORÇA");
        if (!c.fy.empty()) {
            ASSERT_EQ(t.size(), c.fx.size());
            for (size_t i = 0; i < t.size(); i++) {
                ASSERT_EQ(t[i].size(), 5u);
                EXPECT_EQ(t[i][0], double(i + 1));
                EXPECT_NEAR(t[i][3], c.fx[i], 0.0006) << "storey " << i + 1;
                EXPECT_NEAR(t[i][4], c.fy[i], 0.0006) << "storey " << i + 1;
            }
        } else if (!c.fx.empty()) {
            ASSERT_EQ(t.size(), c.fx.size());
            for (size_t i = 0; i < t.size(); i++) {
                size_t andar = t.size() - i;  // the top storey first
                ASSERT_EQ(t[i].size(), 5u);
                EXPECT_EQ(t[i][0], double(andar));
                EXPECT_NEAR(t[i][4], c.fx[andar - 1], 0.0006) << "storey " << andar;
            }
        }
    }
}

namespace {

// Frame lines: 3 opens a table, 2 separates its heading, 1 closes it.
const std::string L3 = "╔" + std::string(77, *"═") + "╗\n";
const std::string L2 = "╠" + std::string(77, *"═") + "╣\n";
const std::string L1 = "╚" + std::string(77, *"═") + "╝\n\n";

}  // namespace

// The whole report of a seismic and of a wind case, every line 79 columns:
// the seismic storeys top first, the wind storeys from storey 1, the levels
// from the storey heights and not from the total height.
TEST_F(Analise, ReportsByteForByte)
{
    analisa(sismo(iguais(3, 3), {100, 100, 50}, 'A', 1, 1), "{Enter}");
    EXPECT_EQ(
        relatorio(),
        L3 + "║                      RESULTADOS DA ACÇÃO DO SISMO                           ║\n" + L1 + L3 +
            "║         CARACTERÍSTICAS  ESTRUTURAIS TOTAIS                      OBS:       ║\n" + L2 +
            "║      ALTURA TOTAL          NÚMERO ANDARES                                   ║\n"
            "║       ( Metros )                                                            ║\n"
            "║           9.00                    3                                         ║\n" +
            L1 + L3 + "║                               MÉTODO ESTÁTICO                               ║\n" +
            L1 + L3 + "║                            DADOS SÍSMICOS FINAIS                            ║\n" +
            L1 + L3 +
            "║     Alfa    f (Frequência)    ß0 (Beta 0)    ß (Beta)       Limites         ║\n"
            "║                   (Hz)                                0.04*Alfa   0.16*Alfa ║\n" +
            L2 + "║     1.0           4.000          0.340        0.136     0.040       0.160   ║\n" + L1 +
            L3 + "║                                ACÇÕES FINAIS                                ║\n" + L1 +
            L3 +
            "║   ANDAR       ALTURA ANDAR    ALTURA TOTAL    ACÇÃO MASSÍCA     FORÇA Fki   ║\n"
            "║                   (M)              (M)           (Kn)             (Kn)      ║\n" +
            L2 +
            "║     3             3.000           9.000            50.000         11.333    ║\n"
            "║     2             3.000           6.000           100.000         15.111    ║\n"
            "║     1             3.000           3.000           100.000          7.556    ║\n" +
            L1 + L3 + "║    VALORES DE COMBINAÇÃO :      τsi 1 = 0.0  τsi 2 = 0.0  τsi 3 = 0.0       ║\n" +
            L1);
    analisa(vento(8.5, {4, 4}, 20, 10, 'A', 1), "{Enter}");
    EXPECT_EQ(
        relatorio(),
        L3 + "║                      RESULTADOS DA ACÇÃO DO VENTO                           ║\n" + L1 + L3 +
            "║         CARACTERÍSTICAS  ESTRUTURAIS TOTAIS                      OBS:       ║\n" + L2 +
            "║      ALTURA TOTAL          NÚMERO ANDARES                                   ║\n"
            "║       ( Metros )                                                            ║\n"
            "║           8.50                    2                                         ║\n" +
            L1 + L3 + "║         CARACTERÍSTICAS  GEOMETRÍCAS                      OBS:              ║\n" +
            L2 +
            "║    LARGURA DIRECÇÃO X         LARGURA DIRECÇÃO Y                            ║\n"
            "║       ( Metros )                  ( Metros )                                ║\n"
            "║          20.00                       10.00                                  ║\n" +
            L1 + L3 + "║    ZONA     RUGOSIDADE     Sig. Pe X   Sig. Pe Y   Sig. Pi     OBS:         ║\n" +
            L2 + "║     A           1             1.00        0.80       0.00                   ║\n" + L1 +
            L3 + "║                                ACÇÕES FINAIS                                ║\n" + L1 +
            L3 +
            "║   ANDAR       ALTURA TOTAL     ALTURA ANDAR       FORÇA X      FORÇA Y      ║\n"
            "║                   (M)              (M)              (Kn)         (Kn)       ║\n" +
            L2 +
            "║     1            4.000            4.000            28.000       44.800      ║\n"
            "║     2            8.000            4.000            14.000       22.400      ║\n" +
            L1 + L3 + "║    VALORES DE COMBINAÇÃO :      τsi 1 = 0.4  τsi 2 = 0.2  τsi 3 = 0.0       ║\n" +
            L1);
}

// Every value of the data file is read as a whole token in its range; a file
// that breaks one, or whose values give forces beyond the range of a real, is
// refused with error 4 and the label of the routine that reads it, no success
// is reported and the earlier report stays as it was, whether the error is
// answered or the program ends while it waits. Errors in lines 1 and 2 come
// before the window that shows them waits for its key.
TEST_F(Analise, MalformedFilesRefused)
{
    const std::string cabeca3 = "3\n9.000000\n3.000000 3.000000 3.000000 \n";
    const std::string vento3 = cabeca3 + "0\n", sismo3 = cabeca3 + "1\n1\n";
    const struct {
        const char *nome;
        std::string sis;
        bool janela;  // lines 1 and 2 were read and shown
        const char *rotina;
    } casos[] = {
        {"empty file", "", false, "ORBEXA"},
        {"no storeys", "0\n9.0\n", false, "ORBEXA"},
        {"negative storey count", "-3\n9.0\n", false, "ORBEXA"},
        {"storey count past 32767", "32768\n9.0\n", false, "ORBEXA"},
        {"real storey count", "3.5\n9.0\n", false, "ORBEXA"},
        {"storey count not a number", "tres\n9.0\n", false, "ORBEXA"},
        {"total height 0", "3\n0.000000\n", false, "ORBEXA"},
        {"total height not finite", "3\nnan\n", false, "ORBEXA"},
        {"file ends after the storey count", "3\n", false, "ORBEXA"},
        {"a storey height missing", "3\n9.0\n3.0 3.0\n1\n", true, "ORBEXA"},
        {"storey height 0", "3\n9.0\n3.0 0.0 3.0\n1\n", true, "ORBEXA"},
        {"negative storey height", "3\n9.0\n3.0 -3.0 3.0\n1\n", true, "ORBEXA"},
        {"analysis code 2", cabeca3 + "2\n", true, "ORBEXA"},
        {"no analysis code", cabeca3, true, "ORBEXA"},
        {"width 0", vento3 + "0.000000 10.000000\nA\n1\n", true, "VENTO"},
        {"Lx smaller than Ly", vento3 + "10.000000 12.000000\nA\n1\n", true, "VENTO"},
        {"wind zone C", vento3 + "12.000000 10.000000\nC\n1\n", true, "VENTO"},
        {"wind zone of two letters", vento3 + "12.000000 10.000000\nAB\n1\n", true, "VENTO"},
        {"roughness 3", vento3 + "12.000000 10.000000\nA\n3\n", true, "VENTO"},
        {"no roughness", vento3 + "12.000000 10.000000\nA\n", true, "VENTO"},
        {"method 2", cabeca3 + "1\n2\n", true, "SISMO"},
        {"weight 0", sismo3 + "100.0 0.0 100.0\nA\n1 1\n", true, "SISMO"},
        {"negative weight", sismo3 + "100.0 -50.0 100.0\nA\n1 1\n", true, "SISMO"},
        {"a weight missing", sismo3 + "100.0 100.0\nA\n1 1\n", true, "SISMO"},
        {"seismic zone E", sismo3 + "100.0 100.0 100.0\nE\n1 1\n", true, "SISMO"},
        {"terrain type 4", sismo3 + "100.0 100.0 100.0\nA\n4 1\n", true, "SISMO"},
        {"structure type 0", sismo3 + "100.0 100.0 100.0\nA\n1 0\n", true, "SISMO"},
        {"walls without their width", sismo3 + "100.0 100.0 100.0\nA\n1 3\n", true, "SISMO"},
        {"walls of width 0", sismo3 + "100.0 100.0 100.0\nA\n1 3\n0.0\n", true, "SISMO"},
        // Levels 3e38 and 6e38: the sum of G h overflows and beta sum G / sum G h is 0 * inf.
        {"seismic levels beyond a real", "2\n9.0\n3e38 3e38\n1\n1\n100 100\nA\n1 1\n", true, "SISMO"},
        {"weights beyond a real", "2\n6.0\n3 3\n1\n1\n3e38 3e38\nA\n1 1\n", true, "SISMO"},
        // Frequency 6 b / H of a walled structure: 6 x 3e38 m leaves the range.
        {"a wall width beyond a real", "3\n9.0\n3 3 3\n1\n1\n100 100 50\nB\n2 3\n3e38\n", true, "SISMO"},
        // G h of 1e-30 * 1e-20 is 0 in single precision: sum G h = 0.
        {"weights and heights too small", "1\n1e-20\n1e-20\n1\n1\n1e-30\nA\n1 1\n", true, "SISMO"},
        // Exposed area 1.5 m * 3e38 m.
        {"a width beyond a real", vento3 + "3e38 1e38\nA\n1\n", true, "VENTO"},
    };
    const std::string anterior = "an earlier report\n";
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        write_file("P.RSI", anterior);
        EXPECT_EQ(analisa(c.sis, c.janela ? "{Enter}" : ""),
                  std::string(c.rotina) + " : Mal introdução dados!");
        EXPECT_EQ(relatorio(), anterior);
        // Answered, the error is the end of the analysis: no success follows.
        EXPECT_EQ(analisa(c.sis, c.janela ? "{Enter}{Enter}" : "{Enter}"), "");
        EXPECT_EQ(aparado(message_line()), "");
        EXPECT_EQ(relatorio(), anterior);
    }
}

// An analysis that computes no forces replaces an earlier report with the
// tables written before it stopped: the method table for Rayleigh, the structure
// table for a building outside the wind table.
TEST_F(Analise, ReportKeepsTheTablesWrittenSoFar)
{
    const struct {
        const char *nome;
        std::string sis, ultima;  // the last table's content line
    } casos[] = {
        {"Rayleigh", cabeca(9, iguais(3, 3), 1) + "0\n",
         "║                            MÉTODO DE RAYLEIGH                               ║"},
        {"h/b above 6", vento(70, iguais(2, 35), 12, 10, 'A', 1),
         "║          70.00                    2                                         ║"},
        {"a/b above 4", vento(8, {4, 4}, 41, 10, 'A', 1),
         "║           8.00                    2                                         ║"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        write_file("P.RSI", "an earlier report\n");
        analisa(c.sis, "{Enter}{Enter}");
        std::vector<std::string> ls = linhas(relatorio());
        ASSERT_GE(ls.size(), 3u);
        EXPECT_EQ(ls[ls.size() - 3], c.ultima);
        EXPECT_EQ(ls[ls.size() - 2] + "\n\n", L1);
    }
}

// A disk that fills at any step of the report, up to its last byte: the
// failure is reported with the system's reason, nothing is said created, and
// the earlier report stays whole beside no temporary.
TEST_F(Analise, AFullDiskLeavesTheEarlierReport)
{
    const std::string sis = vento(9, iguais(3, 3), 12, 10, 'A', 1), anterior = "an earlier report\n";
    EXPECT_EQ(analisa(sis, "{Enter}"), CRIADO);
    const long tamanho = long(relatorio().size());
    for (long limite : {0L, 1L, tamanho / 3, tamanho / 2, tamanho - 1}) {
        SCOPED_TRACE(limite);
        write_file("P.RSI", anterior);
        EXPECT_EQ(with_file_limit(limite,
                                  [&] {
                                      // The keys run out at the file error window.
                                      key_push_notation("{Enter}");
                                      try {
                                          calc_orbexa("P");
                                      } catch (const program_end &) {
                                      }
                                      lift_file_limit();
                                      write_file("ecra", screen_text());
                                      return 0;
                                  }),
                  0);
        std::string ecra = read_file("ecra");
        EXPECT_NE(ecra.find("ORBEXA : File [         P.RSI ]"), std::string::npos) << ecra;
        EXPECT_NE(ecra.find("ERRO : File too large"), std::string::npos) << ecra;
        EXPECT_EQ(ecra.find("SUCESS"), std::string::npos) << ecra;
        EXPECT_EQ(relatorio(), anterior);
        for (auto &e : std::filesystem::directory_iterator("."))
            EXPECT_NE(e.path().filename().string()[0], '.');
    }
}

// While another program writes the structure, the analysis waits a short
// while, then is refused with its own error and writes nothing.
TEST_F(Analise, AStructureInUseIsRefused)
{
    const std::string anterior = "an earlier report\n";
    write_file("P.RSI", anterior);
    dos_lock outro;
    ASSERT_EQ(dos_lock_take(outro, "p", 0), 0);
    EXPECT_EQ(analisa(vento(9, iguais(3, 3), 12, 10, 'A', 1), ""),
              "ORBEXA : Estrutura em uso por outro programa!");
    EXPECT_EQ(relatorio(), anterior);
}
