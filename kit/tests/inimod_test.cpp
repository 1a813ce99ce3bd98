/*
 * Checks how the common program frame is drawn, started and ended, by comparing screen cells,
 * window handles and queued keys with fixed values. The Moldura tests select a program with
 * programa_set before they draw, because what stays open and how the program ends depend on it.
 * The window table, the clock and its mark, the current directory and the overridden time are
 * shared by the whole process, so the fixture sets them up before each test and puts them back
 * afterwards. Freed window slots are given out again lowest first, so the handle of a newly opened
 * window tells which slots are still held.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kit/fich.h"
#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/relogio.h"
#include "kit/tests/ecra_teste.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "platform/tick.h"

namespace {

// Runs each test inside a DATA directory below a fresh temporary one, with the time set to
// 10:20:30 on 27 April 1993. The two levels let a test see whether the end of a program moved up
// to the parent.
struct Moldura : testing::Test {
    std::string top, data;
    void SetUp() override
    {
        fresh_screen(programa::vesnado);
        tick_detach();
        clock_mark_clear();
        char tmpl[] = "/tmp/inimodXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        // Resolves symbolic links in the temporary path, since the end tests compare it with what
        // dos_getcwd reports.
        char *real = realpath(tmpl, nullptr);
        top = real;
        std::free(real);
        data = top + "/DATA";
        ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
        ASSERT_EQ(chdir(data.c_str()), 0);
        calendar_date d{1993, 4, 27};
        time_of_day t{10, 20, 30, 0};
        time_override(&t, &d);
    }
    void TearDown() override
    {
        relogio::prog_libertar();
        tick_detach();
        clock_mark_clear();
        time_override(nullptr, nullptr);
        wreset();
        (void)!chdir("/");
        // The process has left the tree by now, so its current directory is not the one being
        // removed.
        std::string cmd = "rm -rf '" + top + "'";
        (void)!std::system(cmd.c_str());
    }
};

TEST_F(Moldura, TitleScreenDateLine)
{
    programa_set(programa::vesnado);
    jt = quadro_ini();
    EXPECT_EQ(jt, 0);
    // Interior row 5 is screen row 6; interior columns start at screen column 1.
    EXPECT_EQ(text_at(6, 11, 16), " Versão nº 3.02 ");
    EXPECT_EQ(text_at(6, 31, 24), " DATE : 1993 /  4 / 27  ");
    EXPECT_EQ(text_at(0, 0, 2), "╔═");
    // The frame's last corner is at row 8, column 79, so the title takes rows 0 to 8 over the full
    // width.
    EXPECT_EQ(text_at(8, 78, 2), "═╝");
    EXPECT_EQ(cell_at(3, 40).color, 0x1F);
}

TEST_F(Moldura, BannerLinesStartAtColumnSix)
{
    programa_set(programa::vesnado);
    quadro_ini();
    // Used as a set of allowed characters, not as a sequence.
    const std::string blocks = "▄█▀ ";
    for (int row = 1; row <= 4; row++) {
        EXPECT_EQ(text_at(row, 1, 6), "      ") << row;
        // Six blank columns and these 72 fill the 78 interior columns; the first of the 72 must
        // not be blank, which fixes where the banner starts.
        std::string line = text_at(row, 7, 72);
        EXPECT_NE(line[0], ' ') << row;
        EXPECT_EQ(line.find_first_not_of(blocks), std::string::npos) << row;
        EXPECT_EQ(text_at(row, 79, 1), "║") << row;
    }
    EXPECT_EQ(text_at(5, 1, 78), std::string(78, ' '));
}

TEST_F(Moldura, FrameOpensWithTitleClockWindowAndClock)
{
    programa_set(programa::vesnado);
    ini_text();
    EXPECT_EQ(erro_clock, 0);
    EXPECT_EQ(text_at(5, 60, 2), "╔═");
    EXPECT_EQ(text_at(7, 74, 1), "╝");
    EXPECT_EQ(cell_at(24, 0).color, 0x1F);  // the blue screen
    // Eighteen ticks make one clock second, from 10:20:30 to 10:20:31.
    tick_fire(18);
    EXPECT_EQ(clock_cells(), " 10:20:31 ");
    // A window over the clock is written over once a second.
    int w = open_window(4, 55, 5, 25, 14, 0, "", 0, nullptr);
    // The new window takes rows 4 to 8 and columns 55 to 79, so it hides the clock until the next
    // second is drawn.
    EXPECT_EQ(clock_cells(), std::string(10, ' '));
    tick_fire(18);
    EXPECT_EQ(clock_cells(), " 10:20:32 ");
    close_window(w);
}

struct ClockWindowCase {
    programa p;
    // 0 leaves the timer free, 1 sets the mark of a clock already running, 2 attaches another tick
    // handler first.
    int mark;
    int erro_clock;
    // Whether the frame corner of the clock window is on the screen after ini_text.
    bool picture;
    // Whether the clock window still holds its slot; this can differ from picture, because a slot
    // can be freed without restoring the screen.
    bool kept;
};

TEST_F(Moldura, ClockWindowKeptOrClosedAtStart)
{
    const ClockWindowCase cases[] = {
        {programa::vesnado, 0, 0, true, true},
        {programa::vesnado, 1, 1, true, true},    // a parent's clock shows in it
        {programa::vesnado, 2, 2, false, false},  // no clock can run
        {programa::lumbrax, 1, 1, false, false},
        {programa::lumbrax, 0, 0, true, true},
        {programa::korvan, 2, 2, true, false},  // released, its picture left
    };
    for (const ClockWindowCase &c : cases) {
        // Clears windows, ticks and mark left by the previous case, which would otherwise change
        // what ini_text finds.
        wreset();
        init_CRT();
        tick_detach();
        clock_mark_clear();
        relogio::prog_libertar();
        if (c.mark == 1) clock_mark_set();
        if (c.mark == 2) tick_attach([] {});
        programa_set(c.p);
        ini_text();
        EXPECT_EQ(erro_clock, c.erro_clock);
        EXPECT_EQ(text_at(5, 60, 1) == "╔", c.picture) << (int)c.p << " " << c.mark;
        // The title holds slot 0 and the clock window slot 1, so the next handle is 2 if slot 1 is
        // still held and 1 if it was released.
        EXPECT_EQ(open_window(10, 10, 3, 10, 15, 1, "", 0, nullptr), c.kept ? 2 : 1)
            << (int)c.p << " " << c.mark;
        relogio::prog_libertar();
    }
}

TEST_F(Moldura, LauncherKeepsItsWindowTable)
{
    programa_set(programa::korvan);
    init_CRT();
    int before = open_window(15, 0, 3, 10, 15, 1, "", 0, nullptr);
    ini_text();
    // The window opened before ini_text keeps slot 0, which pushes the title to 1 and the clock
    // window to 2.
    EXPECT_EQ(before, 0);
    EXPECT_EQ(jt, 1);
    EXPECT_EQ(jtime, 2);
}

struct EndCase {
    programa p;
    bool mark;                 // a parent's clock runs
    bool ends;                 // ends the program rather than return
    // Shows which slots the end released: {0, 1, 4, 5} means that 2 and 3 were still held.
    std::vector<int> handles;  // the next four windows opened afterwards
};

TEST_F(Moldura, ProgramEndByProgram)
{
    // Slots at the end: 0 title, 1 clock window, 2 Message, 3 Func.
    const EndCase cases[] = {
        {programa::vesnado, false, true, {0, 1, 2, 3}},
        {programa::vesnado, true, true, {0, 2, 3, 4}},  // the clock window stays for the clearing
        {programa::esbovin, false, true, {0, 1, 2, 3}},
        {programa::orbexa, false, true, {0, 1, 4, 5}},  // status lines left open
        {programa::quintaro, false, true, {0, 1, 4, 5}},
        {programa::fendal, false, false, {0, 1, 2, 3}},
        {programa::korvan, true, false, {0, 1, 2, 3}},
    };
    for (const EndCase &c : cases) {
        // An earlier case that ended its program has moved to the parent directory.
        ASSERT_EQ(chdir(data.c_str()), 0);
        wreset();
        init_CRT();
        clock_mark_clear();
        if (c.mark) clock_mark_set();
        programa_set(c.p);
        ini_text();
        DrawScreen();
        // The expected handles rest on this slot order, so a different one stops the test here.
        ASSERT_EQ(MessWin, 2);
        // Stays -1 when fim_tudo returns; a program that ends throws program_end, whose status
        // must be 0.
        int status = -1;
        try {
            fim_tudo();
        } catch (const program_end &e) {
            status = e.status;
        }
        relogio::prog_libertar();
        EXPECT_EQ(status, c.ends ? 0 : -1) << (int)c.p;
        EXPECT_EQ(dos_getcwd(), c.ends ? top : data) << (int)c.p;
        EXPECT_EQ(screen_cursor_get_shape(), cursor_shape::underline) << (int)c.p;
        for (int k = 0; k < SCREEN_ROWS * SCREEN_COLS; k++) {
            ASSERT_EQ(screen_cells()[k].chr, ' ') << (int)c.p << " cell " << k;
            ASSERT_EQ(screen_cells()[k].color, 0x07) << (int)c.p << " cell " << k;
        }
        std::vector<int> handles;
        for (int k = 0; k < 4; k++) handles.push_back(open_window(10, 10, 3, 10, 15, 1, "", 0, nullptr));
        EXPECT_EQ(handles, c.handles) << (int)c.p;
    }
}

TEST(Ajudas, BlanksAndUnderscoresSwap)
{
    char s[] = " A B_C  ";
    retira_esp(s);
    EXPECT_STREQ(s, "_A_B_C__");
    poe_esp(s);
    // The underscore that was in the text from the start becomes a blank too, so the round trip
    // does not give back the original.
    EXPECT_STREQ(s, " A B C  ");
}

TEST_F(Moldura, CreatedNoticeWaitsForAKey)
{
    programa_set(programa::vesnado);
    DrawScreen();
    // Message line interior: screen row 23 from column 13.
    EXPECT_THROW(suces("EXEMPLO.RES"), program_end);  // no key yet
    // The wait for a key ended the program with the notice still on the line, so it can be read
    // here.
    std::string line = message_line();
    // The name is set to the right in a fixed width: 11 characters get three blanks before them,
    // the 10 of PORTAL.dat get four.
    EXPECT_NE(line.find("   SUCESS!!  : File <   EXEMPLO.RES > Created! "), std::string::npos) << line;

    ASSERT_TRUE(key_push_notation("{F1}"));  // an extended key is one key
    suces("EXEMPLO.RES");
    EXPECT_EQ(key_queued(), 0);
    // Once the key is read, the notice is wiped from the line.
    EXPECT_EQ(message_line(), std::string(66, ' '));
}

// The editor goes back to its menu with the notice on the Message line: the
// next key is left for the menu.
TEST_F(Moldura, CreatedNoticeInTheEditorLeavesTheKeyToTheMenu)
{
    programa_set(programa::quintaro);
    DrawScreen();
    ASSERT_TRUE(key_push_notation("x"));
    suces("PORTAL.dat");
    EXPECT_EQ(key_queued(), 1);
    EXPECT_NE(message_line().find("   SUCESS!!  : File <    PORTAL.dat > Created! "), std::string::npos)
        << message_line();
}

TEST_F(Moldura, WaitNoticeBlinks)
{
    programa_set(programa::vesnado);
    int w = WAIT_PLEASE();
    // Interior row 1, column 10 of a window at (14, 18).
    EXPECT_EQ(text_at(16, 29, 24), "U M   M O M E N T O ... ");
    // 12 is 8 + 4: red paper with the top attribute bit set, which means blinking in text mode.
    // The rest of the window has plain 0x4F, the same white on red without that bit.
    for (int c = 29; c < 53; c++) EXPECT_EQ(cell_at(16, c).color, 12 * 16 + 15);
    EXPECT_EQ(cell_at(15, 19).color, 0x4F);
    close_window(w);
}

}  // namespace
