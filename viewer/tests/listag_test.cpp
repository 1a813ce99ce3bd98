// Listings on the printer, byte for byte: the framed header of every page,
// the text as it stands in the file (frame lines in the code page), the page
// ends, one job a listing.
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/printer.h"
#include "viewer/listag.h"
#include "viewer/mlists.h"
#include "viewer/server.h"
#include "viewer/tests/fendal_teste.h"

using namespace fendal;

namespace {

// Only the first byte of the literal is repeated, so the frame character must be a single byte in
// the execution character set. With two corners, 77 of them make a line of 79.
const std::string HT(77, "═"[0]);

// The header of page pag of file TESTE.RES printed on 5 March 1994 at
// 9:07:05, with its mode byte.
std::string header(int pag, char mode = 15)
{
    char page_line[100];
    // The number is padded to three places, so the line keeps its width up to page 999: page 7
    // prints as two blanks and a 7.
    std::snprintf(page_line, sizeof page_line,
                  "║     Pág. nº %3d                                                             ║\n\r", pag);
    return "╔" + HT + "╗\n\r" +
           "║     PROGRAMA       KORVAN         Versão  nº  3.03       -        1993      ║\n\r"
           "║                                                                             ║\n\r"
           "║     Análise linear estática de pórticos planos - listagem de resultados     ║\n\r"
           "║     Fich : TESTE.RES              Date : 05-03-1994      At :  9.07.05      ║\n\r" +
           page_line + "╚" + HT + "╝\n\r\n\r" + mode;
}

// The page end is the same in both modes: it switches to 0x0f for its 133 dashes, then sends a
// form feed and 0x12. Each header therefore has to set the mode again.
const std::string PAGE_END = "\n\r\n\r\x0f" + std::string(133, '-') + "\n\r\n\r\x0c\x12";

// Both ends are included; from above to gives an empty text, as numbered(1, 0) does for the empty
// file.
std::string numbered(int from, int to)
{
    std::string s;
    for (int i = from; i <= to; i++) s += "║ linha " + std::to_string(i) + " ═══\n";
    return s;
}

class Printing : public ViewerDir {
protected:
    void SetUp() override
    {
        ViewerDir::SetUp();
        time_of_day t = {9, 7, 5, 0};
        calendar_date d = {1994, 3, 5};
        time_override(&t, &d);
        // Set is global and one test changes it, so each test starts again from the mode whose
        // header byte is 15.
        Set = 0;
    }
    void TearDown() override
    {
        time_override(nullptr, nullptr);
        unsetenv("KORVAN_PRINTER");
        ViewerDir::TearDown();
    }
    // Prints TESTE.RES holding text to sink; what the sink received.
    std::string print(const std::string &text, const std::string &sink = "")
    {
        write_file("TESTE.RES", text);
        std::string out = dir + "/saida.prn";
        setenv("KORVAN_PRINTER", sink.empty() ? out.c_str() : sink.c_str(), 1);
        // ListFilePrn reads from the global fp and takes the name only for the header, so the
        // listing must be open before the call.
        fp = dos_open("TESTE.RES", "r");
        EXPECT_TRUE(printer_open());
        ListFilePrn("TESTE.RES");
        EXPECT_EQ(fp, nullptr);  // the file is closed
        // Closing comes before reading back, so that the whole job has reached the sink.
        EXPECT_EQ(printer_close(), 0);
        std::string got = read_file(out);
        // Removed so that a later call in the same test can't read this output again.
        std::remove(out.c_str());
        return got;
    }
};

TEST_F(Printing, PagesHold49LinesThen50)
{
    struct {
        // 120 lines split into 49, 50 and 21.
        int lines;
        std::string expected;
    } cases[] = {
        {120, header(1) + numbered(1, 49) + PAGE_END + header(2) + numbered(50, 99) + PAGE_END + header(3) +
                  numbered(100, 120) + PAGE_END},
        {5, header(1) + numbered(1, 5) + PAGE_END},
        // A file that fills its last page ends there: no empty page after it.
        {49, header(1) + numbered(1, 49) + PAGE_END},
        {99, header(1) + numbered(1, 49) + PAGE_END + header(2) + numbered(50, 99) + PAGE_END},
        {0, header(1) + PAGE_END},
    };
    for (auto &c : cases) EXPECT_EQ(print(numbered(1, c.lines)), c.expected) << c.lines << " lines";
}

TEST_F(Printing, EveryHeaderLineIsOfTheFrameWidth)
{
    std::string h = header(1);
    size_t at = 0;
    for (int line = 0; line < 7; line++) {
        size_t end = h.find("\n\r", at);
        EXPECT_EQ(end - at, 79u) << h.substr(at, end - at);
        at = end + 2;
    }
    EXPECT_EQ(h.substr(at), "\n\r\x0f");  // a blank line, then the mode
}

TEST_F(Printing, TwoDigitDaysAndMonthsAndTheLastLineWithoutItsEnd)
{
    time_of_day t = {23, 59, 58, 0};
    calendar_date d = {2026, 12, 24};
    time_override(&t, &d);
    std::string h = header(1);
    h.replace(h.find("05-03-1994"), 10, "24-12-2026");
    h.replace(h.find(" 9.07.05"), 8, "23.59.58");
    // The text has no newline of its own; the one that opens PAGE_END ends its line.
    EXPECT_EQ(print("sem fim"), h + "sem fim" + PAGE_END);
}

TEST_F(Printing, NormalModeEndsTheHeaderWithItsByte)
{
    Set = 1;
    EXPECT_EQ(print("a\n"), header(1, 18) + "a\n" + PAGE_END);
}

TEST_F(Printing, ACommandSinkGetsTheSameBytes)
{
    std::string out = dir + "/pipe.prn";
    // The result is empty because print() reads saida.prn, which this command never writes; the
    // bytes are in pipe.prn.
    EXPECT_EQ(print(numbered(1, 60), "|cat > '" + out + "'"), "");
    EXPECT_EQ(read_file(out),
              header(1) + numbered(1, 49) + PAGE_END + header(2) + numbered(50, 60) + PAGE_END);
}

TEST_F(Printing, TheFileNameIsCutAtThirteen)
{
    write_file("TESTE.RES", "x\n");
    setenv("KORVAN_PRINTER", (dir + "/saida.prn").c_str(), 1);
    fp = dos_open("TESTE.RES", "r");
    ASSERT_TRUE(printer_open());
    // The name differs from the open file on purpose. Its first 13 characters are kept and padded
    // with ten blanks, so Date stays in the column it has after TESTE.RES and 14 blanks.
    ListFilePrn("UM_NOME_MUITO_LONGO.RES");
    ASSERT_EQ(printer_close(), 0);
    EXPECT_NE(read_file(dir + "/saida.prn").find("║     Fich : UM_NOME_MUITO          Date :"),
              std::string::npos);
}

}  // namespace
