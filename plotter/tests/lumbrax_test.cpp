// The whole program on the headless screen, from a suite folder of its own:
// the start, the prompt, the loading, its refusals and exit statuses, and the
// main menu's keys.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/tests/ecra_teste.h"
#include "model/tests/sol_danificados.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/progend.h"
#include "platform/tests/tempdir.h"
#include "platform/tests/testfont.h"
#include "plotter/draw.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/tests/portico_teste.h"

using namespace lumbrax;

namespace {

std::string ecra()
{
    std::string s;
    for (int r = 0; r < SCREEN_ROWS; r++) s += text_at(r, 0, SCREEN_COLS) + "\n";
    return s;
}

class Lumbrax : public TempDir {
protected:
    std::string suite;
    void SetUp() override
    {
        TempDir::SetUp();
        unsetenv("KORVAN_PNG");
        unsetenv("KORVAN_GRAPHICS");
        fresh_screen(programa::lumbrax);
        suite = dir;
        prepara_suite();
    }
    // DATA with structure P, solved after its loads were written; FONTES
    // with the font.
    void prepara_suite()
    {
        std::filesystem::current_path(suite);
        std::filesystem::remove_all("DATA");
        std::filesystem::remove_all("FONTES");
        std::filesystem::create_directory("DATA");
        std::filesystem::create_directory("FONTES");
        write_file("FONTES/" + std::string(GFX_FONT_FILE), psf1_font());
        write_file("DATA/P.SOL", SOL);
        write_file("DATA/P.DES", DES);
    }
    void TearDown() override
    {
        gfx_close();
        larga_aux();
        liberta(0);
        key_queue_clear();
        wreset();
        programa_set(programa::vesnado);
        TempDir::TearDown();
    }
    // Runs the program on the keys: its exit status, 2 when the keys ran
    // out (the screen then holds what it showed at that wait).
    std::string linha;  // what the program leaves on the standard output at its end
    int corre(const std::string &teclas)
    {
        linha.clear();
        std::filesystem::current_path(suite);
        key_queue_clear();
        EXPECT_TRUE(key_push_notation(teclas));
        int status;
        try {
            status = lumbrax::lumbrax(0, nullptr);
        } catch (const program_end &e) {
            status = e.status;
            if (e.line) linha = e.line;
        }
        return status;
    }
    bool na_suite() const { return dos_getcwd() == std::filesystem::canonical(suite).string(); }
    // DATA holds the shipped example as the built solver solves it, and the
    // plotter draws it.
    void exemplo_resolvido()
    {
        ASSERT_TRUE(resolve_exemplo());
        ASSERT_EQ(corre("EXEMPLO{Enter} F "), 0) << "the example as solved";
    }
    // The example's files as they stand are refused with the report mostra
    // and end the program with status 1 once it is answered.
    void recusado(const char *mostra, const std::string &caso)
    {
        larga_aux();
        ASSERT_EQ(corre("EXEMPLO{Enter}"), 2) << caso;
        ASSERT_NE(ecra().find(mostra), std::string::npos) << caso << ecra();
        larga_aux();
        ASSERT_EQ(corre("EXEMPLO{Enter}{Enter}"), 1) << caso;
        ASSERT_EQ(key_queued(), 0) << caso;
    }
};

TEST_F(Lumbrax, EscapeAtTheNameEndsAtOnceWithStatus0)
{
    EXPECT_EQ(corre("{Esc}"), 0);
    EXPECT_TRUE(na_suite());
    EXPECT_FALSE(std::filesystem::exists("DATA/aux_D"));
    EXPECT_FALSE(std::filesystem::exists("DATA/aux_S"));
}

TEST_F(Lumbrax, ARunDrawsAndEndsWithStatus0InTheSuiteFolder)
{
    // name, the scale report, structure, deformed shape, supports, end, farewell
    EXPECT_EQ(corre("P{Enter} EDAF "), 0);
    EXPECT_EQ(key_queued(), 0);
    EXPECT_TRUE(na_suite());
    EXPECT_FALSE(gfx_is_open());
    EXPECT_TRUE(std::filesystem::exists("DATA/aux_S"));
}

TEST_F(Lumbrax, EscapeAtTheScaleReportEndsWithStatus0)
{
    EXPECT_EQ(corre("P{Enter}{Esc}"), 0);
    EXPECT_TRUE(na_suite());
    EXPECT_FALSE(gfx_is_open());
}

TEST_F(Lumbrax, TheNameTakesEightCharactersAndNamesItsOwnFiles)
{
    // Only ABCDEFGH has files: cutting a ninth character, not the eighth,
    // loads it and draws; otherwise the missing file would be reported and
    // the keys would run out there.
    std::filesystem::rename("DATA/P.DES", "DATA/ABCDEFGH.DES");
    std::filesystem::rename("DATA/P.SOL", "DATA/ABCDEFGH.SOL");
    EXPECT_EQ(corre("ABCDEFGHI{Enter} F "), 0);
    EXPECT_EQ(key_queued(), 0);
}

TEST_F(Lumbrax, AMissingDrawingDescriptionIsReportedAndTheNameAskedAgain)
{
    EXPECT_EQ(corre("NADA{Enter}"), 2);
    EXPECT_NE(ecra().find("INI_FICH : File [      NADA.DES ]"), std::string::npos) << ecra();
    EXPECT_EQ(corre("NADA{Enter}{Enter}{Esc}"), 0);
    EXPECT_TRUE(na_suite());
}

// A structure whose files are there but that was never solved: the report
// adds that it must be solved first. A name with no structure gets the
// report alone.
TEST_F(Lumbrax, AnUnsolvedStructureIsToldToBeSolvedFirst)
{
    write_file("DATA/Q.dat", "Q\n0\n");
    EXPECT_EQ(corre("Q{Enter}"), 2);
    EXPECT_NE(ecra().find("INI_FICH : File [         Q.DES ]"), std::string::npos) << ecra();
    EXPECT_NE(ecra().find("    ERRO : No such file or directory"), std::string::npos) << ecra();
    EXPECT_NE(ecra().find("    Resolva primeiro a estrutura: RESOLVER ESTRUTURA"), std::string::npos)
        << ecra();
    EXPECT_EQ(corre("NADA{Enter}"), 2);
    EXPECT_EQ(ecra().find("Resolva primeiro"), std::string::npos) << ecra();
    EXPECT_EQ(corre("Q{Enter}{Enter}{Esc}"), 0);
    EXPECT_TRUE(na_suite());
}

// KORVAN_GRAPHICS=png without KORVAN_PNG shows nothing anywhere: the setting
// is named before the name is asked, and the program ends with status 1.
TEST_F(Lumbrax, APngSettingWithoutItsFolderIsToldBeforeTheName)
{
    setenv("KORVAN_GRAPHICS", "png", 1);
    EXPECT_EQ(corre(""), 2);  // the keys run out at the report
    EXPECT_NE(ecra().find(" Graphics System Error:"), std::string::npos) << ecra();
    EXPECT_NE(ecra().find(" KORVAN_GRAPHICS=png needs KORVAN_PNG=FOLDER, the folder for the pictures"),
              std::string::npos)
        << ecra();
    EXPECT_EQ(ecra().find(" DRAWK "), std::string::npos) << ecra();
    EXPECT_EQ(corre("{Enter}"), 1);
    EXPECT_EQ(
        linha,
        " Graphics System Error: KORVAN_GRAPHICS=png needs KORVAN_PNG=FOLDER, the folder for the pictures");
    EXPECT_EQ(key_queued(), 0);
    EXPECT_TRUE(na_suite());
    EXPECT_FALSE(std::filesystem::exists("DATA/aux_D"));
    unsetenv("KORVAN_GRAPHICS");
}

TEST_F(Lumbrax, FailuresBeforeGraphicsEndWithStatus1)
{
    struct caso {
        const char *what;
        void (*prepara)();
        const char *ate_relatorio, *resto;  // keys until the report shows, and after
        const char *mostra;
    } casos[] = {
        {"no DATA folder", [] { std::filesystem::remove_all("DATA"); }, "P{Enter}", "{Enter}",
         " LUMBRAX : File [          DATA ]"},
        {"no loads file", [] { std::filesystem::remove("DATA/P.SOL"); }, "P{Enter}", "{Enter}{Enter}",
         "  FILE_D : File [         P.SOL ]"},
        {"a drawing description without results",
         [] {
             write_file("DATA/P.DES",
                        std::string(DES).substr(0, std::string(DES).find("0.000000 0.000000 \n0.001")));
         },
         "P{Enter}", "{Enter}", "LÊ_DES : System Error: Fatal !"},
        {"no FONTES folder", [] { std::filesystem::remove_all("FONTES"); }, "P{Enter}", "{Enter}",
         " LUMBRAX : File [        FONTES ]"},
    };
    for (const caso &c : casos) {
        prepara_suite();
        c.prepara();
        EXPECT_EQ(corre(c.ate_relatorio), 2) << c.what;
        EXPECT_NE(ecra().find(c.mostra), std::string::npos) << c.what << "\n" << ecra();
        larga_aux();
        EXPECT_EQ(corre(std::string(c.ate_relatorio) + c.resto), 1) << c.what;
        EXPECT_EQ(key_queued(), 0) << c.what;
        EXPECT_TRUE(na_suite()) << c.what;
    }
}

// The shipped example solved by the built solver, its drawing description
// damaged one token at a time (a value no record may hold: not a number, not
// finite, beyond a 4-byte real, a partial integer, and in the records that
// need it a node, bar, type or code out of range, a rigid zone below 0 or
// longer than its bar) and cut after each of its lines: every copy ends the
// program with status 1 after the one report of the damage.
TEST_F(Lumbrax, EveryDamagedRecordOfTheSolvedExampleIsRefused)
{
    exemplo_resolvido();
    const std::string des = read_file("DATA/EXEMPLO.DES");

    std::vector<std::string> copias;
    // Tokens by their line: record 7 (the bar types) and 9 (the supports)
    // take targeted values too.
    size_t linha = 0, inicio_tipos = 15 + 12 + 1 + 2 + 1, inicio_apoios = inicio_tipos + 14 + 1;
    for (size_t i = 0; i < des.size();) {
        if (des[i] == '\n') linha++;
        if (des[i] == ' ' || des[i] == '\n') {
            i++;
            continue;
        }
        size_t j = des.find_first_of(" \n", i);
        size_t campo = std::count(des.begin() + long(des.rfind('\n', i) + 1), des.begin() + long(i), ' ');
        std::vector<std::string> maus = {"x", "nan", "1e39", "-inf", "0x10"};
        if (des.compare(i, j - i, std::to_string(std::atoi(des.c_str() + i))) == 0) maus.push_back("2.5");
        if (linha >= inicio_tipos && linha < inicio_tipos + 14) {
            if (campo == 0) maus.push_back("14");
            if (campo == 1) maus.push_back("5");
            if (campo >= 2) maus.insert(maus.end(), {"-1e10", "-0.000001", "1e10", "5.000001"});
        }
        if (linha >= inicio_apoios && linha < inicio_apoios + 3) maus.push_back(campo == 0 ? "12" : "2");
        if (linha < 15 && linha > 0) maus.insert(maus.end(), {"0", "13"});  // bar nodes
        for (const std::string &m : maus) copias.push_back(des.substr(0, i) + m + des.substr(j));
        i = j;
    }
    for (size_t p = des.find('\n'); p + 1 < des.size(); p = des.find('\n', p + 1))
        copias.push_back(des.substr(0, p + 1));
    copias.push_back("");
    for (const std::string &c : copias) {
        write_file("DATA/EXEMPLO.DES", c);
        recusado("LÊ_DES : System Error: Fatal !", c);
    }
}

// The damaged copies of the example's loads file that every program refuses:
// the plotter reports each as the fatal read error of its loads reader.
TEST_F(Lumbrax, EveryDamagedLoadsFileOfTheExampleIsRefused)
{
    exemplo_resolvido();
    for (const sol_danificado &c : SOL_DANIFICADOS) {
        write_file("DATA/EXEMPLO.SOL", sol_de(c));
        recusado("FILE_D : System Error: Fatal !", c.caso);
    }
    // A settlement in a free direction, on the cantilever with its support
    // made free to turn.
    write_file("DATA/P.DES", std::string(DES).replace(std::string(DES).find("0 1 1 1"), 7, "0 0 1 1"));
    write_file("DATA/P.SOL", std::string(SOL).replace(std::string(SOL).find("7 1\n3 3 -5.000000"), 17,
                                                      "8 1\n1 1 0.100000"));
    larga_aux();
    ASSERT_EQ(corre("P{Enter}"), 2);
    EXPECT_NE(ecra().find("FILE_D : System Error: Fatal !"), std::string::npos) << ecra();
}

TEST_F(Lumbrax, GraphicsThatCannotOpenEndWithStatus1)
{
    std::filesystem::remove("FONTES/" + std::string(GFX_FONT_FILE));
    EXPECT_EQ(corre("P{Enter}"), 1);
    EXPECT_EQ(linha.rfind(" Graphics System Error: ", 0), 0u) << linha;
    EXPECT_TRUE(na_suite());
}

TEST_F(Lumbrax, ResultsOlderThanTheLoadsAreToldAndStillDrawn)
{
    // the loads changed a minute after the solve
    struct stat st;
    ASSERT_EQ(stat("DATA/P.DES", &st), 0);
    timespec t[2] = {st.st_atim, st.st_mtim};
    t[0].tv_sec += 60;
    t[1].tv_sec += 60;
    ASSERT_EQ(utimensat(AT_FDCWD, "DATA/P.SOL", t, 0), 0);
    EXPECT_EQ(corre("P{Enter}"), 2);
    EXPECT_NE(ecra().find("os resultados podem estar desactualizados."), std::string::npos) << ecra();
    larga_aux();
    EXPECT_EQ(corre("P{Enter}{Enter} F "), 0);
    EXPECT_EQ(key_queued(), 0);
}

TEST_F(Lumbrax, ASecondPlotterOnTheSameDataEndsWithStatus1)
{
    ASSERT_EQ(dos_chdir("DATA"), 0);
    pid_t outro = outro_plotter();
    ASSERT_EQ(dos_chdir(".."), 0);
    ASSERT_GT(outro, 0);
    EXPECT_EQ(corre("P{Enter}{Enter}"), 1);
    EXPECT_EQ(key_queued(), 0);
    kill(outro, SIGKILL);
    waitpid(outro, nullptr, 0);
}

TEST_F(Lumbrax, ExtendedKeysInTheMenuAreDiscardedNotTakenForLetters)
{
    // Right is scan 77 'M', Del 83 'S', F9 67 'C', Home 71 'G'.
    key_push_notation("{Right}{Del}{F9}{Home}e");
    EXPECT_EQ(tecla_menu(), 'E');
    EXPECT_EQ(key_queued(), 0);
}

TEST_F(Lumbrax, TheSiblingRunsOnlyFromTheSuiteFolder)
{
    // One on PATH would leave a mark; none may run.
    std::filesystem::create_directory("bin");
    write_file("bin/vornela", "#!/bin/sh\ntouch " + suite + "/marca\n");
    chmod("bin/vornela", 0755);
    std::string path = std::getenv("PATH");
    setenv("PATH", (suite + "/bin:" + path).c_str(), 1);
    EXPECT_EQ(corre("{Esc}"), 0);
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists("marca"));
    // The suite's own runs; a non-zero status is reported and the start goes on.
    write_file("vornela", "#!/bin/sh\ntouch marca\nexit 3\n");
    chmod("vornela", 0755);
    EXPECT_EQ(corre(""), 2);
    EXPECT_TRUE(std::filesystem::exists("marca"));
    EXPECT_NE(ecra().find("LUMBRAX : System Error: Fatal !"), std::string::npos) << ecra();
    EXPECT_EQ(corre("{Enter}{Esc}"), 0);
}

}  // namespace

namespace {

TEST_F(Lumbrax, TheZoomDialogDoublesTheScale)
{
    // P is 4 x 3 units: x scale 567 / 4, y scale 393 / 3 = 131 in use; a
    // zoom factor of 2 makes it 262. Escape while a value is asked keeps it.
    const std::string zoom = "Z{Enter}0{Enter}9000000{Enter}"     // 0 and beyond the bound: asked again
                             "2{Enter}{Enter}"                    // factor 2, confirmed
                             "{Down}{Enter}{Esc}"                 // translation: Escape
                             "{Down}{Down}{Down}{Enter}{Enter}";  // ESC, confirmed
    EXPECT_EQ(corre("P{Enter} " + zoom + " F "), 0);
    EXPECT_EQ(key_queued(), 0);
    EXPECT_FLOAT_EQ(fampl, 2.0f);
    EXPECT_FLOAT_EQ(fatrx, 0.0f);
    EXPECT_DOUBLE_EQ(escala, 262.0);
}

}  // namespace

namespace {

// In graphics mode the readers stand in FONTES: they enter DATA for the read
// and come back, also when the scratch file or DATA itself is missing.
TEST_F(Lumbrax, ReadersFromGraphicsModeComeBackToFontesOnFailure)
{
    ASSERT_EQ(dos_chdir("FONTES"), 0);
    ASSERT_TRUE(gfx_open());
    std::string fontes = dos_getcwd();
    nacao = ncomb = 1;
    npoin = nelem = 1;
    deslx.assign(1, 0);
    desly.assign(1, 0);
    sfelem.assign(6, 0);
    std::vector<float> factores(1);
    char nome[25];
    EXPECT_EQ(get_accao(1, 0), -1);
    EXPECT_EQ(get_comb(0, nome, factores.data()), -1);
    EXPECT_EQ(dos_getcwd(), fontes);
    std::filesystem::remove_all("../DATA");
    EXPECT_EQ(get_accao(1, 0), -1);
    EXPECT_EQ(dos_getcwd(), fontes);
}

}  // namespace
