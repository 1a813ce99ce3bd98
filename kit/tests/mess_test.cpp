/*
 * Checks the two boxes at the foot of the screen, Func and Message, by reading back the cells they
 * leave. A test may choose a program first; DrawScreen then opens the boxes, SendMess, SendFunc
 * and NotaMess write in them, and CloseScreen gives the windows up. The program decides alignment,
 * cutting, labels and whether there are boxes at all. MessWin and FuncWin hold the window numbers
 * while the boxes are open and -1 after closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/tests/ecra_teste.h"

namespace {

using Mess = KitScreen;

// The 66 interior columns: lead blanks, the text, blanks to the end.
std::string padded(int lead, const std::string &text)
{
    std::string s(lead, ' ');
    s += text;
    // Cuts as well as pads, so an expected line is 66 columns whatever the length of the text.
    s.resize(66, ' ');
    return s;
}

TEST_F(Mess, LinesAreFramedWindowsAtTheBottom)
{
    DrawScreen();
    EXPECT_EQ(MessWin, 0);
    EXPECT_EQ(FuncWin, 1);
    EXPECT_EQ(cell_at(22, 12).chr, 0xDA);
    EXPECT_EQ(cell_at(24, 79).chr, 0xD9);
    // Titles are centred in their box: 12 + (68 - 9) / 2 gives column 41 here, and (12 - 6) / 2
    // gives column 3 for Func.
    EXPECT_EQ(text_at(22, 12 + (68 - 9) / 2, 9), " Message ");
    EXPECT_EQ(cell_at(22, 0).chr, 0xDA);
    EXPECT_EQ(cell_at(22, 11).chr, 0xBF);
    EXPECT_EQ(text_at(22, (12 - 6) / 2, 6), " Func ");
    for (int c = 0; c < 80; c++) EXPECT_EQ(cell_at(23, c).color, 0x1F) << c;
}

TEST_F(Mess, CloseScreenPutsTheScreenBackExactly)
{
    pattern();
    auto before = snapshot();
    DrawScreen();
    SendMess("progress");
    SendFunc("MAIN");
    CloseScreen();
    EXPECT_EQ(differs(before), "");
    EXPECT_EQ(MessWin, -1);
    EXPECT_EQ(FuncWin, -1);
}

TEST_F(Mess, LauncherReleasesTheLinesLeavingTheirPicture)
{
    programa_set(programa::korvan);
    pattern();
    DrawScreen();
    SendMess("launcher");
    // Taken after the message, so closing must leave the boxes and text standing, not bring the
    // pattern back.
    auto shown = snapshot();
    CloseScreen();
    EXPECT_EQ(differs(shown), "");
    EXPECT_EQ(open_window(0, 0, 3, 3, 7, 0, nullptr, 0, nullptr), 0);  // both slots are free
    EXPECT_EQ(open_window(0, 0, 3, 3, 7, 0, nullptr, 0, nullptr), 1);
}

// A standing note shows whenever nothing else is said, and only then.
TEST_F(Mess, TheNoteShowsWhenTheLineIsBlank)
{
    programa_set(programa::quintaro);
    DrawScreen();
    SendMess(" busy");
    NotaMess(" F10: the rest");
    EXPECT_EQ(text_at(23, 13, 66), padded(1, " busy"));
    // An empty message uncovers the note set while the line was busy; clearing the note then
    // blanks the line without another SendMess.
    SendMess("");
    EXPECT_EQ(text_at(23, 13, 66), padded(1, " F10: the rest"));
    NotaMess("");
    EXPECT_EQ(text_at(23, 13, 66), padded(0, ""));
    CloseScreen();
}

TEST_F(Mess, MessageFormsPerProgram)
{
    // The two halves show which end is cut: 50 of the 60 characters are 30 x and 20 y.
    const std::string ten = "ABCDEFGHIJ", sixty = std::string(30, 'x') + std::string(30, 'y');
    struct {
        programa p;
        std::string text, line;
        bool cursor_moves;
    } cases[] = {
        // right-aligned in 50 columns after one blank column
        {programa::vesnado, ten, padded(41, ten), true},
        {programa::vesnado, sixty, padded(1, sixty.substr(0, 50)), true},
        {programa::fendal, ten, padded(41, ten), true},
        {programa::korvan, "", padded(0, ""), true},
        // left-aligned and not cut
        {programa::quintaro, ten, padded(1, ten), false},
        {programa::orbexa, sixty, padded(1, sixty), false},
        {programa::esbovin, ten, padded(1, ten), true},
    };
    for (auto &t : cases) {
        // gtest runs SetUp and TearDown once around the whole test, so each case calls them itself
        // to start anew.
        SetUp();
        programa_set(t.p);
        DrawScreen();
        SendMess("an earlier message that must go away completely, every character");
        // Parks the cursor away from the line, so that a move made by SendMess shows.
        screen_cursor_to(2, 3);
        SendMess(t.text.c_str());
        EXPECT_EQ(message_line(), t.line) << (int)t.p << " " << t.text;
        // The first character scrolled the line: the whole row is text colour.
        for (int c = 13; c <= 78; c++) ASSERT_EQ(cell_at(23, c).color, 0x1E) << (int)t.p << " " << c;
        EXPECT_EQ(screen_cursor_row(), t.cursor_moves ? 24 : 2) << (int)t.p;
        EXPECT_EQ(screen_cursor_col(), t.cursor_moves ? 14 : 3) << (int)t.p;
        TearDown();
    }
}

TEST_F(Mess, FuncLineShowsEightCharactersRightAligned)
{
    DrawScreen();
    SendFunc("DAECON");
    EXPECT_EQ(func_line(), "   DAECON ");
    // Ten characters for eight places: the first eight stay, the last two are dropped.
    SendFunc("L_ASTIFXYZ");
    EXPECT_EQ(func_line(), " L_ASTIFX ");
    SendFunc("");
    EXPECT_EQ(func_line(), std::string(10, ' '));
}

TEST_F(Mess, ProgramsWithoutFuncLabelsLeaveTheFuncLine)
{
    for (programa p : {programa::quintaro, programa::orbexa, programa::esbovin}) {
        SetUp();
        programa_set(p);
        DrawScreen();
        SendFunc("MAIN");
        EXPECT_EQ(func_line(), std::string(10, ' ')) << (int)p;
        // Blanks could also have been written; the colour tells a row left alone from one written
        // over.
        EXPECT_EQ(cell_at(23, 2).color, 0x1F) << (int)p;
        TearDown();
    }
}

TEST_F(Mess, PlotterHasNoStatusLines)
{
    programa_set(programa::lumbrax);
    pattern();
    auto before = snapshot();
    DrawScreen();
    SendMess("nothing");
    SendFunc("NOTHING");
    CloseScreen();
    EXPECT_EQ(differs(before), "");
    EXPECT_EQ(MessWin, -1);
}

}  // namespace
