#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/relogio.h"
#include "kit/tests/ecra_teste.h"
#include "platform/screen.h"
#include "platform/tick.h"

namespace {

struct Relogio : testing::Test {
    void SetUp() override
    {
        screen_start_headless();
        tick_detach();
        clock_mark_clear();
        for (int k = 0; k < SCREEN_ROWS * SCREEN_COLS; k++) screen_cells()[k] = {'Q', 0x07};
    }
    void TearDown() override
    {
        relogio::prog_libertar();
        tick_detach();
        clock_mark_clear();
        time_override(nullptr, nullptr);
    }
    void start_at(int h, int m, int s)
    {
        time_of_day t{h, m, s, 0};
        time_override(&t, nullptr);
        ASSERT_EQ(relogio::clock(), 0);
    }
};

TEST_F(Relogio, MidnightRollsOver)
{
    start_at(23, 59, 58);
    EXPECT_TRUE(relogio::prog_activo());
    EXPECT_EQ(clock_cells(), " 23:59:58 ") << "the time shows at once";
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
        if (clock_cells() != shown) ends.push_back(tick), shown = clock_cells();
    }
    for (int k = 1; k <= 60; k++) EXPECT_EQ(ends[k - 1], 18 * k + (k - 1) / 5) << "second " << k;
    EXPECT_EQ(ends[4], 90);
    EXPECT_EQ(ends[9] - ends[4], 91);
    EXPECT_EQ(clock_cells(), " 00:01:00 ");
}

TEST_F(Relogio, ChildFindsTheParentsClock)
{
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
    start_at(12, 30, 0);  // can start again, counting afresh
    tick_fire(18);
    EXPECT_EQ(clock_cells(), " 12:30:01 ");
}

}  // namespace
