/*
 * Checks the clock that counts timer ticks and writes the time into ten cells of row 6, columns 62
 * to 71. A test fixes the time of day, starts the clock with relogio::clock() and fires ticks by
 * hand, reading the cells after each step. The call gives 0 when it starts the clock, 1 when the
 * mark says one is already running and 2 when the tick belongs to another handler. Mark and tick
 * handler outlive a test, so they are cleared before and after each one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/janelas.h"
#include "kit/relogio.h"
#include "kit/tests/ecra_teste.h"
#include "platform/screen.h"
#include "platform/tests/ptyoutput.h"
#include "platform/tick.h"

namespace {

struct Relogio : testing::Test {
    void SetUp() override
    {
        screen_start_headless();
        tick_detach();
        clock_mark_clear();
        // With a Q in every cell, whatever the clock writes, or wrongly writes beside its ten
        // cells, can be seen.
        for (int k = 0; k < SCREEN_ROWS * SCREEN_COLS; k++) screen_cells()[k] = {'Q', 0x07};
    }
    void TearDown() override
    {
        // Releases only a clock started here; a foreign handler or an inherited mark stays, so the
        // next two calls remove those.
        relogio::prog_libertar();
        tick_detach();
        clock_mark_clear();
        time_override(nullptr, nullptr);
    }
    void start_at(int h, int m, int s)
    {
        time_of_day t{h, m, s, 0};
        time_override(&t, nullptr);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(relogio::clock(), 0);
    }
};

TEST_F(Relogio, MidnightRollsOver)
{
    start_at(23, 59, 58);
    EXPECT_TRUE(relogio::prog_activo());
    EXPECT_EQ(clock_cells(), " 23:59:58 ") << "the time shows at once";
    // One tick short of the 18 that make the first second, so nothing may change yet.
    tick_fire(17);
    EXPECT_EQ(clock_cells(), " 23:59:58 ");
    tick_fire(1);
    EXPECT_EQ(clock_cells(), " 23:59:59 ");
    tick_fire(18);
    EXPECT_EQ(clock_cells(), " 00:00:00 ");
    for (int c = 62; c < 72; c++) EXPECT_EQ(cell_at(6, c).color, 0x1F);
    // Only the ten cells are written.
    EXPECT_EQ(cell_at(6, 61).chr, 'Q');
    EXPECT_EQ(cell_at(6, 72).chr, 'Q');
    EXPECT_EQ(cell_at(5, 62).chr, 'Q');
}

TEST_F(Relogio, MinutesAndHoursCarry)
{
    start_at(9, 59, 59);
    tick_fire(18);
    EXPECT_EQ(clock_cells(), " 10:00:00 ");
    tick_fire(18 * 3 + 19);  // seconds 2-5: the fifth has 19 ticks
    EXPECT_EQ(clock_cells(), " 10:00:04 ");
}

TEST_F(Relogio, FiveSecondsTakeNinetyThenNinetyOneTicks)
{
    start_at(0, 0, 0);
    // Second k ends at tick 18k + (k-1)/5: 18 ticks each, every fifth one 19
    // after the first five.
    std::vector<int> ends;
    std::string shown = clock_cells();
    for (int tick = 1; ends.size() < 60; tick++) {
        tick_fire(1);
        // Firing single ticks gives the exact tick of each change: ends[k - 1] is where second k
        // ended.
        if (clock_cells() != shown) ends.push_back(tick), shown = clock_cells();
    }
    for (int k = 1; k <= 60; k++) EXPECT_EQ(ends[k - 1], 18 * k + (k - 1) / 5) << "second " << k;
    // Traced: second 5 ends at 90 + 4 / 5 = 90 and second 10 at 180 + 9 / 5 = 181, which is 91
    // later. The whole minute takes 1080 + 11 = 1091 ticks.
    EXPECT_EQ(ends[4], 90);
    EXPECT_EQ(ends[9] - ends[4], 91);
    EXPECT_EQ(clock_cells(), " 00:01:00 ");
}

TEST_F(Relogio, ChildFindsTheParentsClock)
{
    // A mark without a handler in this process: the clock must neither attach a second one nor
    // remove the mark.
    clock_mark_set();  // inherited from the program that started this one
    EXPECT_EQ(relogio::clock(), 1);
    EXPECT_FALSE(tick_attached());
    relogio::prog_libertar();  // not ours to remove
    EXPECT_TRUE(relogio::prog_activo());
    EXPECT_EQ(clock_cells(), std::string(10, 'Q')) << "no time known yet: nothing written";
}

TEST_F(Relogio, AProgramStartedMeanwhileShowsTheRunningClocksTimeAtOnce)
{
    start_at(8, 15, 59);
    tick_fire(18);
    // Wipes the time so that only the second clock() call can bring it back; it still returns 1,
    // but here the time is known.
    for (int c = 62; c < 72; c++) screen_cells()[6 * SCREEN_COLS + c] = {'Q', 0x07};  // a new clock window
    EXPECT_EQ(relogio::clock(), 1);
    EXPECT_EQ(clock_cells(), " 08:16:00 ");
    tick_fire(18);
    EXPECT_EQ(clock_cells(), " 08:16:01 ") << "the running clock goes on";
}

void foreign_handler() {}

TEST_F(Relogio, TakenTickLeavesNoMark)
{
    tick_attach(foreign_handler);
    EXPECT_EQ(relogio::clock(), 2);
    EXPECT_FALSE(relogio::prog_activo());
    tick_fire(40);
    EXPECT_EQ(clock_cells(), std::string(10, 'Q'));
}

TEST_F(Relogio, RemovalClearsMarkAndTick)
{
    start_at(12, 0, 0);
    relogio::prog_libertar();
    EXPECT_FALSE(tick_attached());
    EXPECT_FALSE(relogio::prog_activo());
    // The mark is gone, so this start gets 0 again, and a full 18 ticks pass before the first
    // change.
    start_at(12, 30, 0);  // can start again, counting afresh
    tick_fire(18);
    EXPECT_EQ(clock_cells(), " 12:30:01 ");
}

// The clock on its own thread in a terminal (a pseudo-terminal), while the
// program draws windows over the clock's cells without waiting.
struct RelogioTerminal : Relogio {
    int master = -1, slave = -1;
    // Leaves out the base SetUp, which would make the screen headless instead of using the
    // terminal.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(pty_terminal(&master, &slave, &error)) << error;
        tick_detach();
        clock_mark_clear();
        wreset();
        init_CRT();
        for (int k = 0; k < SCREEN_ROWS * SCREEN_COLS; k++) screen_cells()[k] = {'Q', 0x07};
    }
    void TearDown() override
    {
        // Stops the clock first: its thread may still be writing to the terminal closed below.
        Relogio::TearDown();
        wreset();
        screen_start_headless();
        unsetenv("KORVAN_TERMINAL");
        close(master);
        close(slave);
    }
};

TEST_F(RelogioTerminal, TheTimeReachesTheTerminalWhileTheProgramDrawsOverIt)
{
    start_at(10, 20, 30);
    screen_render();
    pty_output(master, 50);
    // 18 ticks make the first second: about one second from now.
    const std::string next = " 10:20:31 ";
    std::string sent;
    auto t0 = std::chrono::steady_clock::now();
    while (sent.find(next) == std::string::npos &&
           std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5)) {
        // The interior is row 6, columns 61 to 73, and the 13 letters fill it, so each pass
        // overwrites all ten clock cells.
        int w = open_window(5, 60, 3, 15, 14, 4, " X ", 1, nullptr);
        wprintf(w, "%s", "abcdefghijklm");
        close_window(w);
        sent += pty_output(master, 0);
    }
    // The terminal counts from 1, so 7;63 is row 6, column 62; 97;44 is bright white on blue, the
    // colour 0x1F.
    EXPECT_NE(sent.find("\x1b[7;63H\x1b[0;97;44m" + next), std::string::npos)
        << "the clock writes the terminal while the program does not wait";
    screen_render();
    // Eight characters stop before the last digit, so a further second passing meanwhile does not
    // matter.
    EXPECT_EQ(clock_cells().substr(0, 8), next.substr(0, 8)) << "the screen array holds the clock's time";
    for (int c = 62; c < 72; c++) EXPECT_EQ(cell_at(6, c).color, 0x1F);
    EXPECT_EQ(cell_at(6, 61).chr, 'Q') << "the window put back what it covered";
}

}  // namespace
