// Pictures in a terminal, on a pseudo-terminal that plays the terminal: its
// replies to the queries are typed in before they are asked for.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/terminal.h"
#include "platform/tests/ptyoutput.h"
#include "platform/tests/tempdir.h"
#include "platform/tests/testfont.h"
#include "platform/tick.h"

namespace {

const char SIXEL_ATTRIBUTES[] = "\x1b[?63;1;2;4;6;9;15;22c";
const char PLAIN_ATTRIBUTES[] = "\x1b[?1;2c";
const char SIXEL_START[] = "\x1bP0;1;0q\"1;1;640;480";

class PictureTerminal : public TempDir {
protected:
    int master = -1, slave = -1;
    void SetUp() override
    {
        TempDir::SetUp();
        unsetenv("KORVAN_TERMINAL");
        unsetenv("KORVAN_CLOCK");
        unsetenv("KORVAN_PNG");
        unsetenv("KORVAN_GRAPHICS");
        winsize ws = {25, 80, 0, 0};
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
        fcntl(master, F_SETFL, O_NONBLOCK);
        std::string error;
        ASSERT_TRUE(screen_start_terminal(slave, slave, &error)) << error;
        write_file(GFX_FONT_FILE, psf1_font());
        output();
    }
    void TearDown() override
    {
        gfx_close();
        screen_start_headless();
        unsetenv("KORVAN_TERMINAL");
        unsetenv("KORVAN_GRAPHICS");
        close(master);
        close(slave);
        TempDir::TearDown();
    }
    std::string output(int quiet_ms = 100) { return pty_output(master, quiet_ms); }
    void type(const std::string &bytes)
    {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), (ssize_t)bytes.size());
    }
};

bool contains(const std::string &s, const std::string &part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST_F(PictureTerminal, RepliesReachTheQueryAndTypedKeysStayQueued)
{
    type("ab\x1b[?2;0;800;600S"
         "c\x1b[A\x1b[?62;4c"
         "d");
    std::string replies = key_terminal_replies("\x1b[?2;1;0S\x1b[c", 'c', 2000);
    EXPECT_EQ(replies, "\x1b[?2;0;800;600S\x1b[?62;4c");
    EXPECT_TRUE(contains(output(), "\x1b[?2;1;0S\x1b[c"));
    EXPECT_EQ(key_read(), 'a');
    EXPECT_EQ(key_read(), 'b');
    EXPECT_EQ(key_read(), 'c');
    EXPECT_EQ(key_read_code(), (unsigned)SCAN_UP << 8);
    EXPECT_EQ(key_read(), 'd');
    // A terminal that does not answer: the wait ends at its time.
    EXPECT_EQ(key_terminal_replies("\x1b[c", 'c', 50), "");
}

TEST_F(PictureTerminal, AutoChoosesSixelWhenTheAttributesListIt)
{
    type(SIXEL_ATTRIBUTES);
    type("\x1b[?2;0;1024;768S");
    type(SIXEL_ATTRIBUTES);
    ASSERT_TRUE(gfx_open()) << gfx_error_text(gfx_error_take());
    gfx_draw_line(0, 0, 639, 479);
    type("q");
    EXPECT_EQ(key_read(), 'q');
    std::string shown = output();
    EXPECT_TRUE(contains(shown, "\x1b[?25l\x1b[?80h"));
    EXPECT_TRUE(contains(shown, SIXEL_START));
    EXPECT_TRUE(contains(shown, "\x1b\\"));

    // The clock writes into the array only while the picture is up.
    cell_info clock[2] = {{'1', 0x1F}, {'2', 0x1F}};
    screen_put_direct(5, 60, clock, 2);
    EXPECT_EQ(output(50), "");

    // Text mode: sixel scrolling back, the screen erased and repainted.
    screen_cells()[0] = {'T', 0x07};
    gfx_text_mode();
    screen_render();
    std::string text = output();
    EXPECT_TRUE(contains(text, "\x1b[?80l"));
    EXPECT_TRUE(contains(text, "\x1b[2J"));
    EXPECT_TRUE(contains(text, "T"));
    EXPECT_FALSE(contains(text, "\x1bP"));
}

TEST_F(PictureTerminal, ASmallGraphicsAreaGetsANoticeUntilItGrows)
{
    type(SIXEL_ATTRIBUTES);
    type("\x1b[?2;0;320;240S");
    type(SIXEL_ATTRIBUTES);
    setenv("KORVAN_GRAPHICS", "sixel", 1);
    ASSERT_TRUE(gfx_open());
    screen_render();
    std::string notice = output();
    EXPECT_TRUE(contains(notice, "320 x 240")) << notice;
    EXPECT_FALSE(contains(notice, "\x1bP"));
    type("\x1b[?2;0;640;480S");
    type(SIXEL_ATTRIBUTES);
    raise(SIGWINCH);  // the terminal was enlarged
    screen_render();
    EXPECT_TRUE(contains(output(), SIXEL_START));
}

TEST_F(PictureTerminal, WithoutSixelOrWindowOpeningFails)
{
    type(PLAIN_ATTRIBUTES);
    setenv("DISPLAY", ":9999", 1);  // no display there: no window either
    EXPECT_FALSE(gfx_open());
    EXPECT_EQ(gfx_error_take(), GFX_NO_DISPLAY);
    EXPECT_FALSE(gfx_is_open());
    unsetenv("DISPLAY");
}
