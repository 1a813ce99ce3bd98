// The whole seismic and wind program driven by scripted keys on the headless
// screen, in a suite folder of the test's own whose DATA holds the files.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "kit/tests/programa_teste.h"
#include "platform/cp860.h"
#include "seismic/orbexa.h"
#include "seismic/tests/orbexa_teste.h"

using namespace orbexa;

namespace fs = std::filesystem;

namespace {

// Three storeys of 3 m, weights 100, 100 and 50 kN, terrain I, zone A.
const char *const PORT3 =
    "3\n9.000000\n3.000000 3.000000 3.000000 \n1\n1\n100.000000 100.000000 50.000000 \nA\n1 1\n";

class Programa : public ProgramaTeste {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        fs::create_directory("DATA");
        write_file("DATA/PORT3.SIS", PORT3);
    }
    int corre(const std::string &teclas) { return ProgramaTeste::corre(orbexa::orbexa, teclas); }
    // Whether the screen shows texto (code page 860).
    static bool no_ecra(const std::string &texto)
    {
        std::string u;
        for (unsigned char c : texto) u += cp860_utf8[c];
        return screen_text().find(u) != std::string::npos;
    }
};

}  // namespace

// RESOLUÇÃO, the name, the key for the storey window: the success notice;
// answered, EXIT and "Sim" end the program in the suite folder.
TEST_F(Programa, FromTheNamePromptToTheSuccessNotice)
{
    EXPECT_EQ(corre("{Enter}PORT3{Enter}{Enter}"), 2);
    EXPECT_EQ(aparado(message_line()), "SUCESS!!  : File <     PORT3.RSI > Created!");
    EXPECT_NE(read_file(dir + "/DATA/PORT3.RSI")
                  .find("║     1             3.000           3.000           100.000          7.556    ║"),
              std::string::npos);

    EXPECT_EQ(corre("{Enter}PORT3{Enter}{Enter}{Enter}{Down}{Enter}{Enter}"), 0);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), dir));
}

// The storey window shows lines 1 and 2 while it waits for its key.
TEST_F(Programa, StoreyWindowShowsTheHead)
{
    EXPECT_EQ(corre("{Enter}PORT3{Enter}"), 2);
    EXPECT_TRUE(no_ecra("Nº Andares da Estrutura  = 3"));
    EXPECT_TRUE(no_ecra("Altura Total da Estrutura =  9.00"));
}

// A name without a data file gets the file error with the file's name, and
// the menu comes back; so does Escape at the prompt, and "Não" at EXIT.
TEST_F(Programa, MenuComesBack)
{
    EXPECT_EQ(corre("{Enter}NADA{Enter}"), 2);
    EXPECT_TRUE(no_ecra("ORBEXA : File [      NADA.SIS ]")) << screen_text();

    const char *voltas[] = {"{Enter}NADA{Enter}{Enter}", "{Enter}{Esc}", "{Down}{Enter}{Down}{Enter}"};
    for (const char *teclas : voltas) {
        SCOPED_TRACE(teclas);
        EXPECT_EQ(corre(teclas), 2);
        EXPECT_TRUE(no_ecra("    RESOLUÇÃO    ")) << screen_text();
        EXPECT_FALSE(fs::exists(dir + "/DATA/NADA.RSI"));
    }
}

// Without DATA the program reports it and ends with status 1, like the
// solver, so that the launcher does not take it for a success.
TEST_F(Programa, NoDataFolder)
{
    fs::remove_all("DATA");
    EXPECT_EQ(corre("{Enter}"), 1);
}

// The shipped example: terrain II at its bound 4 Hz, beta = 0.16 at the
// upper limit; 100 kN shared as G h / 3375 kN m: 22.222, 44.444, 33.333.
TEST_F(Programa, ShippedExample)
{
    fs::copy_file(fs::path(__FILE__).parent_path().parent_path().parent_path() / "examples/DATA/EXEMPLO.SIS",
                  "DATA/EXEMPLO.SIS");
    EXPECT_EQ(corre("{Enter}EXEMPLO{Enter}{Enter}"), 2);
    EXPECT_EQ(aparado(message_line()), "SUCESS!!  : File <   EXEMPLO.RSI > Created!");
    std::string rel = read_file(dir + "/DATA/EXEMPLO.RSI");
    EXPECT_NE(rel.find("║     1.0           4.000          0.400        0.160     0.040       0.160   ║"),
              std::string::npos);
    for (const char *forca : {"125.000         33.333", "250.000         44.444", "250.000         22.222"})
        EXPECT_NE(rel.find(forca), std::string::npos) << forca;
}

// A report name held by a folder cannot take the report: the file error with
// the report's name, no success notice, and no part of it left behind.
TEST_F(Programa, ReportThatCannotBeCreated)
{
    // Refused before the analysis: the keys run out at the report.
    fs::create_directory("DATA/PORT3.RSI");
    EXPECT_EQ(corre("{Enter}PORT3{Enter}"), 2);
    EXPECT_TRUE(no_ecra("ORBEXA : File [     PORT3.RSI ]")) << screen_text();
    EXPECT_TRUE(no_ecra("ERRO : Is a directory")) << screen_text();
    EXPECT_FALSE(no_ecra("SUCESS"));
    EXPECT_TRUE(fs::is_directory(dir + "/DATA/PORT3.RSI"));
    for (auto &e : fs::directory_iterator(dir + "/DATA")) EXPECT_NE(e.path().filename().string()[0], '.');
}

// An earlier report spelled in small letters is the one replaced: one report
// is left, under its old spelling, holding the new analysis.
TEST_F(Programa, EarlierReportInOtherLettersReplaced)
{
    write_file("DATA/port3.rsi", "an earlier report\n");
    EXPECT_EQ(corre("{Enter}PORT3{Enter}{Enter}"), 2);
    EXPECT_EQ(aparado(message_line()), "SUCESS!!  : File <     PORT3.RSI > Created!");
    std::vector<std::string> nomes;
    for (auto &e : fs::directory_iterator(dir + "/DATA")) nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"PORT3.SIS", "port3.rsi"}));
    EXPECT_NE(read_file(dir + "/DATA/port3.rsi").find("7.556"), std::string::npos);
}
