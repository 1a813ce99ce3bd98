// The whole program driven by scripted keys: into DATA with the Server menu,
// the example's listing viewed and printed, failures reported and nothing
// taken for done that was not.
#include <cstdlib>

#include "platform/tests/file_limit.h"
#include "viewer/server.h"
#include "viewer/tests/fendal_teste.h"

using namespace fendal;

namespace {

class Fendal : public ViewerDir {
protected:
    void SetUp() override
    {
        ViewerDir::SetUp();
        fs::create_directory("DATA");
        write_file("DATA/EXEMPLO.RES", example_listing());
        setenv("KORVAN_PRINTER", (dir + "/saida.prn").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("KORVAN_PRINTER");
        ViewerDir::TearDown();
    }
    int run(const std::string &keys) { return corre(fendal::fendal, keys); }
    std::string printed() { return read_file(dir + "/saida.prn"); }
    // The directory shown in the VIEW card.
    static std::string view_card_dir() { return text_at(15, 23, 12); }
};

const std::string INTO_DATA = "S{Enter}DATA{Enter}{Esc}";
const std::string LEAVE = "F{Enter}";  // Fim, then "Sim"

TEST_F(Fendal, ViewsAndPrintsTheExampleAndEndsWhereItStarted)
{
    EXPECT_EQ(run(INTO_DATA + "VEXEMPLO{Enter}RES{Enter}{PgDn}{End}{Esc}" +
                  "LLEXEMPLO{Enter}RES{Enter}{Esc}" + LEAVE),
              0);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), dir));
    // 534 lines: 49 on the first page, 50 on each later one.
    std::string out = printed();
    EXPECT_NE(out.find("Pág. nº  11 "), std::string::npos);
    EXPECT_EQ(out.find("Pág. nº  12 "), std::string::npos);
    EXPECT_NE(out.find("Fich : EXEMPLO.RES  "), std::string::npos);
    // The listing's own bytes, frame lines included, are all there in order.
    std::vector<std::string> lines = lines_of(example_listing());
    size_t at = 0;
    for (const std::string &l : lines) {
        at = out.find(l + "\n", at);
        ASSERT_NE(at, std::string::npos) << l;
    }
    for (int r = 0; r < SCREEN_ROWS; r++)
        EXPECT_EQ(text_at(r, 0, SCREEN_COLS), std::string(SCREEN_COLS, ' ')) << r;
}

TEST_F(Fendal, OnlyFimWithSimEndsAndTheShellOptionStartsNothing)
{
    for (const char *keys :
         {"F{Down}{Enter}F{Enter}", "{Esc}{Esc}F{Enter}", "S{Down}{Enter}O{Esc}F{Enter}"}) {
        novo_processo();
        EXPECT_EQ(run(keys), 0) << keys;
        EXPECT_EQ(key_queued(), 0) << keys;
    }
}

TEST_F(Fendal, TheViewWindowIsTitledWithTheFile)
{
    EXPECT_EQ(run(INTO_DATA + "Vexemplo{Enter}res{Enter}"), 2);  // keys run out in the view
    EXPECT_EQ(text_at(9, 30, 20), " VIEW - exemplo.res ");
    EXPECT_EQ(text_at(10, 1, 78), lines_of(example_listing())[0].substr(0, 78));
}

TEST_F(Fendal, AFileThatCannotBeReadIsReportedAndTheMenuStays)
{
    struct {
        const char *keys, *report;
    } cases[] = {
        {"VNADA{Enter}RES{Enter}", "No such file or directory , FILE: [ NADA.RES ]"},
        {"VDATA{Enter}{Enter}", "Is a directory , FILE: [ DATA ]"},  // no extension: no point
    };
    for (auto &c : cases) {
        novo_processo();
        EXPECT_EQ(run(c.keys), 2) << c.keys;
        EXPECT_NE(message_line().find(c.report), std::string::npos) << message_line();
        EXPECT_NE(func_line().find("VIEW"), std::string::npos);
    }
    novo_processo();
    EXPECT_EQ(run(std::string("VNADA{Enter}RES{Enter}{Enter}") + LEAVE), 0);
}

TEST_F(Fendal, ADirectoryThatCannotBeEnteredIsReportedAndTheLastOneKept)
{
    EXPECT_EQ(run(INTO_DATA + "S{Enter}NOPE{Enter}"), 2);  // the keys run out at the report
    EXPECT_NE(message_line().find("No such file or directory , FILE: [ NOPE ]"), std::string::npos)
        << message_line();
    EXPECT_NE(func_line().find("DIRECTO"), std::string::npos);
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run(INTO_DATA + "S{Enter}NOPE{Enter}{Enter}{Esc}V"), 2);
    EXPECT_EQ(view_card_dir(), "DATA        ");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::path(dir) / "DATA"));
    // Escape and an empty field keep it too.
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run(INTO_DATA + "S{Enter}{Del}{Del}{Del}{Del}{Enter}{Enter}X{Esc}{Esc}V"), 2);
    EXPECT_EQ(view_card_dir(), "DATA        ");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::path(dir) / "DATA"));
}

TEST_F(Fendal, ATypedDirectoryIsShownAsText)
{
    fs::create_directory("%n%s%n");
    EXPECT_EQ(run("S{Enter}%n%s%n{Enter}{Esc}V"), 2);
    EXPECT_EQ(view_card_dir(), "%n%s%n      ");
}

TEST_F(Fendal, AStartDirectoryOfAnyLengthIsReturnedTo)
{
    fs::path deep = fs::path(dir) / std::string(60, 'p') / std::string(60, 'q');
    fs::create_directories(deep / "DATA");
    fs::current_path(deep);
    EXPECT_EQ(run(INTO_DATA + LEAVE), 0);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), deep));
}

TEST_F(Fendal, APrinterThatCannotBeOpenedIsReportedAndNothingPrinted)
{
    setenv("KORVAN_PRINTER", "none/x.prn", 1);
    EXPECT_EQ(run(INTO_DATA + "LLEXEMPLO{Enter}RES{Enter}"), 2);
    EXPECT_NE(message_line().find("No such file or directory , FILE: [ none/x.prn ]"), std::string::npos)
        << message_line();
    EXPECT_NE(func_line().find(" LPTPRINT "), std::string::npos)
        << func_line();  // a name the line holds whole
    novo_processo();
    fs::current_path(dir);
    setenv("KORVAN_PRINTER", "|exit 5", 1);
    EXPECT_EQ(run("LLEXEMPLO{Enter}RES{Enter}"), 2);  // in DATA, where the last run went
    EXPECT_NE(message_line().find("Exit status 5 , FILE: [ exit 5 ]"), std::string::npos) << message_line();
}

// The directory chosen in the Server menu is kept in fendal.ini of the
// suite directory, and the next run starts there, the VIEW card showing it.
TEST_F(Fendal, TheNextRunStartsInTheDirectoryLastChosen)
{
    EXPECT_EQ(run(INTO_DATA + LEAVE), 0);
    EXPECT_EQ(read_file(dir + "/fendal.ini"), "Directoria=DATA\n");
    novo_processo();
    EXPECT_EQ(run("V"), 2);  // the keys run out in the VIEW card
    EXPECT_EQ(view_card_dir(), "DATA        ");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::path(dir) / "DATA"));
    // Back to the suite directory: the next run starts there, as with no file.
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run("S{Enter}{Del}{Del}{Del}{Del}..{Enter}{Esc}" + LEAVE), 0);
    EXPECT_EQ(read_file(dir + "/fendal.ini"), "Directoria=.\n");
    novo_processo();
    EXPECT_EQ(run("V"), 2);
    EXPECT_EQ(view_card_dir(), std::string(12, ' '));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), dir));
    // A longer path is shown by its last part.
    fs::create_directories(fs::path(dir) / "DATA" / "um_nome_comp");
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run(INTO_DATA + "S{Enter}um_nome_comp{Enter}{Esc}" + LEAVE), 0);
    EXPECT_EQ(read_file(dir + "/fendal.ini"), "Directoria=DATA/um_nome_comp\n");
    novo_processo();
    EXPECT_EQ(run("V"), 2);
    EXPECT_EQ(view_card_dir(), "um_nome_comp");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::path(dir) / "DATA" / "um_nome_comp"));
    // Outside the suite directory: kept whole. (The run starts in DATA/um_nome_comp.)
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run("S{Enter}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}../../..{Enter}{Esc}" +
                  LEAVE),
              0);
    std::string fora = fs::path(dir).parent_path().string();
    EXPECT_EQ(read_file(dir + "/fendal.ini"), "Directoria=" + fora + "\n");
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run("V"), 2);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fora));
    EXPECT_FALSE(fs::exists(dir + "/fendal.ini.novo"));
}

// The DIR card offers the directory the run started in; Enter on it keeps
// it without a word (a name typed that cannot be entered is reported, above).
TEST_F(Fendal, TheDirectoryOfferedIsKeptAsItStands)
{
    write_file(dir + "/fendal.ini", "Directoria=DATA\n");
    EXPECT_EQ(run("S{Enter}{Enter}"), 2);  // the keys run out in the Server menu
    EXPECT_EQ(message_line(), std::string(66, ' '));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::path(dir) / "DATA"));
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run("S{Enter}{Esc}{Esc}V"), 2);
    EXPECT_EQ(view_card_dir(), "DATA        ");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::path(dir) / "DATA"));
}

// A settings file that does not hold one line "Directoria=" and a directory
// that can be entered is ignored: the run starts in the suite directory.
TEST_F(Fendal, ADamagedSettingsFileIsIgnored)
{
    for (const char *texto :
         {"", "Directoria=\n", "DATA\n", "Directoria=DATA", "Directoria=DATA\nDirectoria=.\n",
          "Directoria=NOPE\n", "Directoria=DA\x01TA\n", "directoria=DATA\n"}) {
        write_file(dir + "/fendal.ini", texto);
        novo_processo();
        fs::current_path(dir);
        EXPECT_EQ(run("V"), 2) << texto;
        EXPECT_TRUE(fs::equivalent(fs::current_path(), dir)) << texto;
        EXPECT_EQ(view_card_dir(), std::string(12, ' ')) << texto;
    }
    // A file that cannot be replaced (the disk full) stays as it was, and
    // nothing is said of it.
    write_file(dir + "/fendal.ini", "Directoria=.\n");
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(with_file_limit(0, [&] { return run(INTO_DATA + LEAVE); }), 0);
    EXPECT_EQ(read_file(dir + "/fendal.ini"), "Directoria=.\n");
    for (auto &e : fs::directory_iterator(dir)) EXPECT_NE(e.path().filename().string()[0], '.');
}

TEST_F(Fendal, SetupOffersOnlyTheModeNotInForce)
{
    EXPECT_EQ(run("LS"), 2);
    // The Setup menu at row 14, column 20: Condensed drawn disabled, the bar on Normal.
    EXPECT_EQ(text_at(15, 22, 11), " Condensed ");
    EXPECT_EQ(cell_at(15, 22).color, 7 * 16 + 0);
    EXPECT_EQ(cell_at(16, 22).color, 1 * 16 + 15);
    novo_processo();
    fs::current_path(dir);
    EXPECT_EQ(run(INTO_DATA + "LSNLEXEMPLO{Enter}RES{Enter}{Esc}" + LEAVE), 0);
    std::string out = printed();
    EXPECT_EQ(out.substr(out.find("╝\n\r\n\r") + 5, 1), "\x12");  // normal print
}

}  // namespace
