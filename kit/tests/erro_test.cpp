/*
 * Runs erro and erro_fich under the different programs and compares screen cells, cursor shape and
 * key queue with what each program's row in the forms table calls for. A report is looked at in
 * two ways: with no key queued the run ends inside the wait and the report stays on the screen,
 * and with a key queued the call returns and its tidying up can be checked. The fixtures draw the
 * status lines first, and the one for file errors also provokes a failed open whose text the
 * reports must show.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/erro.h"
#include "kit/tests/ecra_teste.h"
#include "platform/files.h"
#include "platform/progend.h"

namespace {

// A report waits for a key; with none queued the run ends inside that wait,
// which leaves the report on the screen to be read.
template <class F> void until_the_wait(F report) { EXPECT_THROW(report(), program_end); }

std::string trim(const std::string &s)
{
    // Both searches give npos on an all-blank string, so testing a covers the two; otherwise the
    // last position counts, hence the + 1.
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

class Erro : public KitScreen {
protected:
    void SetUp() override
    {
        KitScreen::SetUp();
        DrawScreen();
    }
    // The base SetUp is called by name: the virtual one would draw the lines for vesnado first
    // and, in ErroFich, provoke the failure again. The program is set before DrawScreen, which
    // opens no lines for lumbrax.
    void start(programa p)
    {
        TearDown();
        KitScreen::SetUp();
        programa_set(p);
        DrawScreen();
    }
};

TEST_F(Erro, SolverShowsLabelAndMessageUntilAKey)
{
    until_the_wait([] { erro(11, "DAECON"); });
    // Interior column 0 stays blank, "%8.8s" puts two blanks before the six letters in columns 1
    // to 8, and column 9 is blank.
    EXPECT_EQ(func_line(), "   DAECON ");
    EXPECT_EQ(trim(message_line()), "Out of Memory!");
    // The text has 15 characters, so "%50.50s" fills columns 1 to 35 with blanks and the text
    // starts at 36.
    EXPECT_EQ(message_line().substr(36, 15), " Out of Memory!");  // ends at interior column 50
    EXPECT_EQ(screen_cursor_get_shape(), cursor_shape::hidden);

    // The run above ended in the middle of a report, with the cursor hidden and the lines filled,
    // so the second half needs a new screen.
    start(programa::vesnado);
    key_push_notation("{F2}");
    erro(11, "DAECON");
    EXPECT_EQ(key_queued(), 0);  // the whole key, scan code included, is taken
    EXPECT_EQ(trim(func_line()), "");
    EXPECT_EQ(trim(message_line()), "");
    EXPECT_EQ(screen_cursor_get_shape(), cursor_shape::underline);
}

TEST_F(Erro, EachProgramHasItsOwnTable)
{
    // An empty message stands for a code without a text: 0, or one past the table's end, as 15 is
    // for vesnado with its 14 texts. The report still waits for a key then, since until_the_wait
    // expects the run to end there.
    struct {
        programa p;
        int code;
        const char *label, *message;
    } cases[] = {
        {programa::vesnado, 1, "MAIN", "System Error: Fatal !"},
        {programa::vesnado, 13, "PORTICO", "Ficheiro .SOL Inexistente!"},
        {programa::vesnado, 0, "PORTICO", ""},
        {programa::vesnado, 14, "VESNADO", "Estrutura em uso por outro programa!"},
        {programa::vesnado, 15, "PORTICO", ""},
        {programa::korvan, 11, "DAECON", ""},
        {programa::korvan, 2, "MAIN", "Ficheiro .DAT Inexistente!"},
        {programa::fendal, 2, "MAIN", "Out of Memory!"},
        {programa::fendal, 5, "MAIN", ""},
        {programa::quintaro, 3, "GAUTO", "GAUTO : Mal introdução dados!"},
        {programa::quintaro, 12, "C_INTSOL", "C_INTSOL : Estrutura em uso por outro programa!"},
        {programa::quintaro, 13, "GAUTO", ""},
        {programa::orbexa, 2, "CALSISM", "CALSISM : Coeficiente Sísmico Incorrecto!"},
        {programa::orbexa, 4, "SISMO", "SISMO : Mal introdução dados!"},
        {programa::orbexa, 8, "ORBEXA", "ORBEXA : Estrutura em uso por outro programa!"},
        {programa::orbexa, 9, "CALSISM", ""},
    };
    for (auto &t : cases) {
        start(t.p);
        until_the_wait([&] { erro(t.code, t.label); });
        EXPECT_EQ(trim(message_line()), t.message) << (int)t.p << " " << t.code;
    }
}

TEST_F(Erro, EditorFormLeavesFuncLineAndCursor)
{
    start(programa::quintaro);
    // A shape other than the usual underline shows up both a report that hides the cursor and one
    // that puts back a fixed shape.
    screen_cursor_set_shape(cursor_shape::block);
    until_the_wait([] { erro(7, "CGAUTO"); });
    EXPECT_EQ(message_line().substr(0, 24), " CGAUTO : Nó incorrecto!");  // left-aligned
    EXPECT_EQ(trim(func_line()), "");
    EXPECT_EQ(screen_cursor_get_shape(), cursor_shape::block);
    key_push_notation("x");
    erro(7, "CGAUTO");
    EXPECT_EQ(trim(message_line()), "");
    EXPECT_EQ(screen_cursor_get_shape(), cursor_shape::block);
}

TEST_F(Erro, PlotterReportsInItsOwnWindow)
{
    start(programa::lumbrax);
    pattern();
    auto before = snapshot();
    screen_cursor_set_shape(cursor_shape::block);
    until_the_wait([] { erro(2, "ESCALAS"); });
    EXPECT_EQ(cell_at(15, 10).chr, 0xC9);
    // The title is centred in the width: (40 - 7) / 2 = 16 cells after column 10, so it starts at
    // column 26.
    EXPECT_EQ(text_at(15, 10 + (40 - 7) / 2, 7), " ERRO! ");
    const std::string msg = "ESCALAS : Divisão por zero!";
    EXPECT_EQ(text_at(16, 11, (int)msg.size()), msg);
    EXPECT_EQ(cell_at(16, 11).color, 4 * 16 + 15);
    // The frame ends at column 10 + 40 - 1 = 49, so this is the first cell to its right. The
    // pattern gave it colour 1330 * 7 % 256 = 94, so a 1 must come from the window.
    EXPECT_EQ(cell_at(16, 50).color, 1);  // shadow
    // The report that ended in its wait left its window open. The table is emptied and the old
    // cells copied back, so that the next call starts from the same screen as the snapshot.
    wreset();
    init_CRT();
    std::copy(before.begin(), before.end(), screen);
    key_push_notation("{Enter}");
    erro(2, "ESCALAS");
    EXPECT_EQ(differs(before), "");
    EXPECT_EQ(screen_cursor_get_shape(), cursor_shape::block);
}

TEST_F(Erro, StructurePlotterHasNoNumberedErrors)
{
    start(programa::esbovin);
    auto before = snapshot();
    key_push_notation("k");
    erro(1, "MAIN");
    EXPECT_EQ(differs(before), "");
    // The key is still queued, so erro returned without waiting.
    EXPECT_EQ(key_queued(), 1);
}

class ErroFich : public Erro {
protected:
    std::string text;  // the system's text for the failure provoked below
    void SetUp() override
    {
        Erro::SetUp();
        char dir[] = "/tmp/kit-erro-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        std::string missing = std::string(dir) + "/absent.dat";
        // The new directory is empty, so this open must fail, and with ENOENT. The reports below
        // are expected to carry that failure's text.
        ASSERT_EQ(dos_open(missing.c_str(), "r"), nullptr);
        rmdir(dir);
        // Taken from the constant and not from errno, which the calls in between may have changed.
        text = std::strerror(ENOENT);
    }
};

TEST_F(ErroFich, SolverAlternatesUntilAKeyAndLeavesTheKey)
{
    until_the_wait([] { erro_fich("EXEMPLO.dat", "DAECON"); });
    std::string shown = "    ERRO : " + text + " ";
    // Right-aligned to end at column 50, the line starts at 51 less its length: with a system text
    // of 25 characters it is 37 long and starts at 14. Columns 51 to 65 stay blank.
    EXPECT_EQ(message_line().substr(51 - shown.size()), shown + std::string(15, ' '));
    EXPECT_EQ(func_line(), "   DAECON ");

    for (const char *key : {"x", "{F1}"}) {
        start(programa::vesnado);
        unsigned code = 0;
        key_push_notation(key);
        erro_fich("EXEMPLO.dat", "DAECON");
        EXPECT_EQ(trim(message_line()), "") << key;
        EXPECT_EQ(trim(func_line()), "") << key;
        ASSERT_EQ(key_queued(), 1) << key;
        code = key_read_code();  // the caller's next read gets the key
        // A plain key has its character in the low byte; F1 has none and carries its scan code in
        // the high byte.
        EXPECT_EQ(code, key[0] == 'x' ? 'x' : (unsigned)SCAN_F1 << 8);
    }
}

TEST_F(ErroFich, OneLineForms)
{
    // The fendal format pads the system's text to 25 characters and korvan's to 20, and no padding
    // is expected here, so the text must have at least 25; "No such file or directory" has exactly
    // that. In korvan's line X.RES gets 8 blanks to fill its 13.
    struct {
        programa p;
        std::string line;  // right-aligned in interior columns 1 to 65, never cut
    } cases[] = {
        {programa::fendal, "ERRO: " + text + " , FILE: [ X.RES ]"},
        {programa::korvan, "ERRO: " + text + " in File [         X.RES ] "},
    };
    for (auto &t : cases) {
        start(t.p);
        until_the_wait([] { erro_fich("X.RES", "MAIN"); });
        EXPECT_EQ(message_line().substr(1, 65), std::string(65 - t.line.size(), ' ') + t.line) << (int)t.p;
        EXPECT_EQ(func_line(), "     MAIN ") << (int)t.p;
        key_push_notation("k");
        erro_fich("X.RES", "MAIN");
        EXPECT_EQ(key_queued(), 0) << (int)t.p;  // these forms read the key
        EXPECT_EQ(trim(message_line()), "") << (int)t.p;
    }
}

TEST_F(ErroFich, WindowForms)
{
    // Both are longer than the cutting formats allow: 8 of the label's 11 characters and 13 of the
    // file name's 19 are kept.
    const char *label = "LONGLABEL12", *file = "ESTRUTURA_LONGA.DAT";
    struct {
        programa p;
        std::string row0;
        bool stays;
    } cases[] = {
        {programa::orbexa, "LONGLABE : File [ ESTRUTURA_LON ] ", false},
        {programa::quintaro, "LONGLABE : File [ ESTRUTURA_LON ] ", true},
        {programa::lumbrax, "LONGLABEL12 : File [ ESTRUTURA_LONGA.DAT ] ", false},
        {programa::esbovin, "LONGLABEL12 : File [ ESTRUTURA_LONGA.DAT ] ", false},
    };
    for (auto &t : cases) {
        start(t.p);
        pattern();
        auto before = snapshot();
        key_push_notation("k");
        erro_fich(file, label);
        EXPECT_EQ(key_queued(), 0) << (int)t.p;
        // A window that closes has to be raised again, without a key, before its text can be read;
        // quintaro's picture is still there after the return.
        if (!t.stays) {
            EXPECT_EQ(differs(before), "") << (int)t.p;
            until_the_wait([&] { erro_fich(file, label); });
        }
        // Window at row 20, column 10, 4 x 55: interior rows 21 and 22 from column 11.
        EXPECT_EQ(text_at(20, 10 + (55 - 7) / 2, 7), " ERROR ") << (int)t.p;
        EXPECT_EQ(text_at(21, 11, (int)t.row0.size()), t.row0) << (int)t.p;
        std::string row1 = "    ERRO : " + text + " ";
        EXPECT_EQ(text_at(22, 11, (int)row1.size()), row1) << (int)t.p;
        EXPECT_EQ(cell_at(21, 11).color, 4 * 16 + 15) << (int)t.p;
        if (t.stays) {
            // The status lines hold windows 0 and 1, so the new window gets number 2 only if the
            // report gave its own back.
            EXPECT_EQ(open_window(0, 0, 3, 3, 7, 0, nullptr, 0, nullptr), 2) << "window released";
        }
    }
}

}  // namespace
