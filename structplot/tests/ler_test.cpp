// The geometry read from a structure file: the grid alone for "ini", the
// whole generated or typed geometry otherwise, and the files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/tests/estruturas_teste.h"
#include "structplot/tests/esbovin_teste.h"

using namespace esbovin;

namespace {

std::string exemplo()
{
    std::ifstream in(EXEMPLO_DIR "/EXEMPLO.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 2 x 3 grid numbered level by level: columns of a storey left to
// right, then its beams.
const std::vector<std::pair<int, int>> BARRAS_2X3 = {
    {1, 4}, {2, 5}, {3, 6},  {4, 5},  {5, 6},  {4, 7},   {5, 8},   {6, 9},
    {7, 8}, {8, 9}, {7, 10}, {8, 11}, {9, 12}, {10, 11}, {11, 12},
};

// A portal typed with its bars and nodes out of order.
const std::string PORTAL =
    "Portal\n0\n4 3\n2\n2 3\n1\n1 2\n3\n4 3\n1\n0.000000 0.000000\n3\n4.000000 3.000000\n"
    "2\n0.000000 3.000000\n4\n4.000000 0.000000\n";

TEST_F(Esbovin, IniGivesTheGridOfTwelveNodesAndFifteenBars)
{
    poe("GRELHA.dat", GRELHA_2X3);
    ASSERT_EQ(le("ini", "GRELHA"), 0);
    EXPECT_EQ(npoin, 12);
    EXPECT_EQ(barras(), BARRAS_2X3);
    // Node r * 3 + c + 1 stands at column line c, level r.
    for (int r = 0; r <= 3; r++)
        for (int c = 0; c <= 2; c++) {
            EXPECT_EQ(coord[2 * (r * 3 + c)], 5.0f * c);
            EXPECT_EQ(coord[2 * (r * 3 + c) + 1], 3.0f * r);
        }
    EXPECT_EQ(X.size(), 12u);
    EXPECT_EQ(std::filesystem::current_path(), dir);
}

// The example removes the top beam of bay 2: the generator builds all 15
// grid bars before it removes one, so 15 slots are needed for 14 bars.
TEST_F(Esbovin, ExampleWholeHasTheSolversFourteenBars)
{
    poe("EXEMPLO.dat", exemplo());
    ASSERT_EQ(le("ttt", "EXEMPLO"), 0);
    EXPECT_EQ(npoin, 12);
    const std::vector<std::pair<int, int>> sem_a_ultima(BARRAS_2X3.begin(), BARRAS_2X3.end() - 1);
    EXPECT_EQ(barras(), sem_a_ultima);
}

// Only "ini" exactly stops at the grid; "INI" reads the changes too.
TEST_F(Esbovin, ModeWordComparedExactly)
{
    poe("EXEMPLO.dat", exemplo());
    for (auto [tipo, barras_lidas] :
         std::vector<std::pair<const char *, int>>{{"ini", 15}, {"INI", 14}, {"xyz", 14}}) {
        ASSERT_EQ(le(tipo, "EXEMPLO"), 0) << tipo;
        EXPECT_EQ(nelem, barras_lidas) << tipo;
    }
}

TEST_F(Esbovin, TypedGeometryByNumbers)
{
    poe("PORTAL.dat", PORTAL);
    ASSERT_EQ(le("ttt", "PORTAL"), 0);
    EXPECT_EQ(npoin, 4);
    EXPECT_EQ(barras(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 3}}));
    EXPECT_EQ(coord, (std::vector<float>{0, 0, 0, 3, 4, 3, 4, 0}));
}

// A title far longer than its buffer is read as one word and the rest follows.
TEST_F(Esbovin, LongTitleIsCutAndTheGeometryStillRead)
{
    poe("PORTAL.dat", std::string(300, 'T') + PORTAL.substr(PORTAL.find('\n')));
    ASSERT_EQ(le("ttt", "PORTAL"), 0);
    EXPECT_EQ(barras(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 3}}));
}

// Each file ends the plotter with status 1, nothing read and the suite's
// directory current again.
TEST_F(Esbovin, MalformedGeometryRefused)
{
    auto troca = [](std::string s, const std::string &de, const std::string &para) {
        return s.replace(s.find(de), de.size(), para);
    };
    const std::string ini_sem_alteracoes = GRELHA_2X3;
    struct caso {
        const char *nome;
        std::string texto;
    } casos[] = {
        {"bar number 0", troca(PORTAL, "\n2\n2 3", "\n0\n2 3")},
        {"bar number past nelem", troca(PORTAL, "\n2\n2 3", "\n4\n2 3")},
        {"bar end past npoin", troca(PORTAL, "\n2\n2 3", "\n2\n2 5")},
        {"bar end 0", troca(PORTAL, "\n2\n2 3", "\n2\n0 3")},
        {"bar number given twice, bar 1 never", troca(PORTAL, "\n1\n1 2", "\n2\n1 2")},
        {"node number past npoin", troca(PORTAL, "\n4\n4.000000 0", "\n5\n4.000000 0")},
        {"coordinate not a number", troca(PORTAL, "4.000000 0.000000", "4.000000 x")},
        {"negative count", troca(PORTAL, "4 3\n", "-4 3\n")},
        {"integer count as a real", troca(PORTAL, "4 3\n", "4.5 3\n")},
        {"file cut short", PORTAL.substr(0, PORTAL.find("\n3\n4.000000"))},
        {"no generation flag", "Portal\n"},
        {"removal outside the grid", troca(exemplo(), "2 3 1\n", "3 3 1\n")},
        {"bottom of a first-storey cell", troca(exemplo(), "2 3 1\n", "1 1 3\n")},
        {"change counts that differ", troca(exemplo(), "1 0 0\n", "2 0 0\n")},
        {"no storey", troca(GRELHA_2X3, "2 3 0 0 0", "2 0 0 0 0")},
        // What the editor has written at its first preview lacks the changes.
        {"grid alone read whole", ini_sem_alteracoes},
    };
    for (const caso &c : casos) {
        poe("MAU.dat", c.texto);
        EXPECT_EQ(le("ttt", "MAU"), 1) << c.nome;
        EXPECT_EQ(std::filesystem::current_path(), dir) << c.nome;
        EXPECT_TRUE(coord.empty() && lnods.empty() && X.empty()) << c.nome;
    }
}

// The table every program that reads a structure runs: a whole file is
// checked whole, as the solver checks it, even for the geometry alone.
TEST_F(Esbovin, DamagedStructuresEndWithOneValidOnesAreRead)
{
    for (const estrutura_danificada &c : estruturas_danificadas()) {
        poe("MAU.dat", c.texto);
        EXPECT_EQ(le("ttt", "MAU"), 1) << c.caso;
        EXPECT_TRUE(coord.empty()) << c.caso;
    }
    for (const auto &[caso, texto] : estruturas_validas()) {
        poe("BOM.dat", texto);
        ASSERT_EQ(le("ttt", "BOM"), 0) << caso;
        EXPECT_EQ(X.size(), size_t(npoin)) << caso;
        EXPECT_EQ(npoin, caso == std::string("generated") ? 7 : 4) << caso;
    }
}

// The name on the command line is UTF-8, as a shell passes it: an accented
// name finds its file in any case, and a missing one is named in the file
// error as typed.
TEST_F(Esbovin, AnAccentedNameFindsItsFile)
{
    auto u8 = [](const char8_t *s) { return std::string(reinterpret_cast<const char *>(s)); };
    poe(u8(u8"AÇÃO.dat"), PORTAL);
    setenv("KORVAN_GRAPHICS", "none", 1);
    EXPECT_EQ(plotter({"ttt", u8(u8"ação")}, "F"), 0);
    unsetenv("KORVAN_GRAPHICS");
    EXPECT_EQ(plotter({"ttt", u8(u8"ções")}), 2);
    EXPECT_NE(screen_text().find(u8(u8"QUINTARO : File [      ções.dat ]")), std::string::npos)
        << screen_text();
}

TEST_F(Esbovin, MissingFileShowsTheFileErrorAndEndsWithOne)
{
    // The window waits for a key (the keys run out there), then the end.
    EXPECT_EQ(plotter({"ttt", "NADA"}), 2);
    EXPECT_NE(screen_text().find("QUINTARO : File [      NADA.dat ]"), std::string::npos) << screen_text();
    EXPECT_EQ(plotter({"ttt", "NADA"}, "{Enter}"), 1);
    EXPECT_EQ(std::filesystem::current_path(), dir);
}

TEST_F(Esbovin, NoDataFolderEndsWithOne)
{
    std::filesystem::remove_all("DATA");
    EXPECT_EQ(plotter({"ttt", "NADA"}), 1);
    EXPECT_EQ(linha, reinterpret_cast<const char *>(u8"\nImpossível Aceder a Directoria DATA \n"));
}

// Graphics that cannot open: the graphics system's whole message on the
// screen until a key is pressed (the keys running out there end the test
// program with 2), then on the console, and status 1 from the suite's
// directory. FONTES missing: nothing shown, status 1.
TEST_F(Esbovin, GraphicsThatCannotOpenEndWithOne)
{
    poe("PORTAL.dat", PORTAL);
    struct caso {
        const char *grafico;  // KORVAN_GRAPHICS
        bool com_fonte;
        gfx_status erro;
    };
    for (const caso &c : {caso{"vga", true, GFX_BAD_SETTING}, caso{"png", true, GFX_NO_PNG_FOLDER},
                          caso{"", false, GFX_FONT_MISSING}}) {
        setenv("KORVAN_GRAPHICS", c.grafico, 1);
        if (!c.com_fonte) std::filesystem::remove(std::string("FONTES/") + GFX_FONT_FILE);
        const std::string esperada = std::string(" Graphics System Error: ") + gfx_error_text(c.erro);
        EXPECT_EQ(plotter({"ttt", "PORTAL"}), 2) << esperada;
        EXPECT_EQ((screen_row_text(0) + screen_row_text(1)).rfind(esperada, 0), 0u) << screen_text();
        EXPECT_EQ(plotter({"ttt", "PORTAL"}, "{Enter}F"), 1);
        EXPECT_EQ(linha, esperada);
        EXPECT_EQ(key_queued(), 1) << "one key awaited";
        EXPECT_EQ(std::filesystem::current_path(), dir);
    }
    // A setting that can show nothing is told before the structure is read.
    setenv("KORVAN_GRAPHICS", "png", 1);
    EXPECT_EQ(plotter({"ttt", "NADA"}, "{Enter}"), 1);
    EXPECT_EQ(linha, std::string(" Graphics System Error: ") + gfx_error_text(GFX_NO_PNG_FOLDER));
    unsetenv("KORVAN_GRAPHICS");
    std::filesystem::remove_all("FONTES");
    EXPECT_EQ(plotter({"ttt", "PORTAL"}, "F"), 1);
    EXPECT_EQ(linha, "");
    EXPECT_EQ(std::filesystem::current_path(), dir);
}

// A command line other than a mode word and a name that stays in DATA ends
// at once with status 1: the file a name would reach outside DATA is there
// and valid, and nothing is read.
TEST_F(Esbovin, CommandLinesRefused)
{
    write_file("FORA.dat", PORTAL);
    poe("PORTAL.dat", PORTAL);
    const std::vector<std::vector<std::string>> linhas = {
        {},
        {"ini"},
        {"ttt", "PORTAL", "mais"},
        {"ttt", "../FORA"},
        {"ttt", "a/b"},
        {"ttt", ".."},
        {"ttt", ""},
        {"ttt", "a\\b"},
    };
    for (const auto &l : linhas) {
        EXPECT_EQ(plotter(l, "F"), 1) << (l.empty() ? "" : l.back());
        EXPECT_EQ(key_queued(), 1) << "nothing drawn, no key read";
        EXPECT_TRUE(coord.empty());
    }
}

}  // namespace
