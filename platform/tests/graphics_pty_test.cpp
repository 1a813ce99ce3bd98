// Pictures in a terminal, on a pseudo-terminal that plays the terminal: its
// replies to the queries are typed in before they are asked for.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cp860.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/terminal.h"
#include "platform/tests/ptyoutput.h"
#include "platform/tests/tempdir.h"
#include "platform/tests/testfont.h"
#include "platform/tick.h"

namespace {

// The two attribute replies differ in what matters here: this one has a 4 among its parameters,
// which announces sixel, and the plain one has not.
const char SIXEL_ATTRIBUTES[] = "\x1b[?63;1;2;4;6;9;15;22c";
const char PLAIN_ATTRIBUTES[] = "\x1b[?1;2c";
const char SIXEL_START[] = "\x1bP0;1;0q\"1;1;640;480";

class PictureTerminal : public TempDir {
protected:
    int master = -1, slave = -1;
    void SetUp() override
    {
        TempDir::SetUp();
        unsetenv("KORVAN_CLOCK");
        unsetenv("KORVAN_PNG");
        unsetenv("KORVAN_GRAPHICS");
        std::string error;
        ASSERT_TRUE(pty_terminal(&master, &slave, &error)) << error;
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
    // The replies of a terminal whose graphics area is width x height
    // pixels, to the graphics geometry and attributes asked together.
    void area_reply(int width, int height)
    {
        type("\x1b[?2;0;" + std::to_string(width) + ";" + std::to_string(height) + "S");
        type(SIXEL_ATTRIBUTES);
    }
    // A sixel terminal's replies as graphics open and first show a picture.
    void sixel_replies(int width, int height)
    {
        type(SIXEL_ATTRIBUTES);
        area_reply(width, height);
    }
};

bool contains(const std::string &s, const std::string &part) { return s.find(part) != std::string::npos; }

// What the last sixel image in a terminal's output paints: the size its
// raster attributes give, how far its sixels reach, and each pixel's colour
// register (-1 where none is painted).
struct sixel_picture {
    int width = 0, height = 0, painted_width = 0, painted_height = 0;
    std::vector<std::vector<int>> rows;
    int at(int x, int y) const { return y < (int)rows.size() && x < (int)rows[y].size() ? rows[y][x] : -1; }
};

sixel_picture sixel_decode(const std::string &out)
{
    sixel_picture p;
    size_t at = out.rfind("\x1bP");
    if (at == std::string::npos) return p;
    at = out.find('q', at) + 1;
    auto number = [&] {
        int n = 0;
        while (at < out.size() && std::isdigit((unsigned char)out[at])) n = n * 10 + (out[at++] - '0');
        return n;
    };
    int colour = 0, x = 0, band = 0;
    auto paint = [&](char c, int times) {
        for (; times > 0; times--, x++)
            for (int r = 0; r < 6; r++)
                if ((c - '?') & (1 << r)) {
                    int y = band * 6 + r;
                    if ((int)p.rows.size() <= y) p.rows.resize(y + 1);
                    if ((int)p.rows[y].size() <= x) p.rows[y].resize(x + 1, -1);
                    p.rows[y][x] = colour;
                    p.painted_width = std::max(p.painted_width, x + 1);
                    p.painted_height = std::max(p.painted_height, y + 1);
                }
    };
    while (at < out.size() && out.compare(at, 2, "\x1b\\") != 0) {
        char c = out[at++];
        if (c == '"') {
            int field[4] = {};
            for (int k = 0; k < 4; k++, at += k < 4 && out[at] == ';') field[k] = number();
            p.width = field[2];
            p.height = field[3];
        } else if (c == '#') {
            colour = number();
            while (at < out.size() && out[at] == ';') at++, number();  // a definition
        } else if (c == '!') {
            int times = number();
            paint(out[at++], times);
        } else if (c == '$') {
            x = 0;
        } else if (c == '-') {
            x = 0;
            band++;
        } else if (c >= '?' && c <= '~') {
            paint(c, 1);
        }
    }
    return p;
}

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
    sixel_replies(1024, 768);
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

// An 80 x 25 xterm of 6 x 13 cells gives sixel images 480 x 325 pixels, but
// shows no band of sixels that starts in its last text row: the picture comes
// at 416 x 312, 13 / 20 of the raster. Its column x covers the raster's
// columns from x * 20 / 13 up to (x + 1) * 20 / 13, and its rows likewise:
// raster row 100 is row 65 alone (64 covers 98 and 99), raster column 201
// falls in column 131 with 202 (130 covers 200 alone), and where the two
// lines cross, one pixel of each, the higher colour number wins.
TEST_F(PictureTerminal, AnAreaSmallerThanThePictureGetsItScaledDownToFit)
{
    sixel_replies(480, 325);
    ASSERT_TRUE(gfx_open()) << gfx_error_text(gfx_error_take());
    gfx_draw_line(0, 100, 639, 100);
    gfx_set_ink(12);
    gfx_draw_line(201, 0, 201, 479);
    type("q");
    EXPECT_EQ(key_read(), 'q');
    sixel_picture p = sixel_decode(output());
    EXPECT_EQ(p.width, 416);
    EXPECT_EQ(p.height, 312);
    EXPECT_LE(p.painted_width, 416) << "no wider than its raster attributes say";
    EXPECT_LE(p.painted_height, 312);
    for (int x : {0, 100, 130, 132, 415}) EXPECT_EQ(p.at(x, 65), 15) << x;
    for (int x : {0, 100, 415}) EXPECT_EQ(p.at(x, 64), 0) << x;
    for (int x : {0, 100, 415}) EXPECT_EQ(p.at(x, 66), 0) << x;
    for (int y : {0, 64, 66, 200, 311}) EXPECT_EQ(p.at(131, y), 12) << y;
    EXPECT_EQ(p.at(131, 65), 15);
    for (int y : {0, 200, 311}) EXPECT_EQ(p.at(130, y), 0) << y;
}

// Texts are drawn for the picture as the terminal shows it, asked before
// anything is drawn: the cross at raster (100, 50) comes in the sixel image
// as the font's own glyph at (65, 33) (raster column 100 starts picture
// column 65, row 50 starts row 33), one box of 13 x 13 raster pixels.
// Enlarged while it shows, the terminal gets the same raster whole, its text
// as drawn; the next screen cleared draws texts at their own size.
TEST_F(PictureTerminal, TextsComeInAReducedPictureAsTheFontsGlyphsUntilTheAreaChanges)
{
    sixel_replies(480, 325);
    ASSERT_TRUE(gfx_open()) << gfx_error_text(gfx_error_take());
    EXPECT_EQ(gfx_text_width("X"), 13);
    EXPECT_EQ(gfx_text_height("X"), 13);
    gfx_write_text(100, 50, "X");
    screen_render();
    sixel_picture p = sixel_decode(output());
    ASSERT_EQ(p.width, 416);
    for (int y = 0; y < 312; y++)
        for (int x = 0; x < 416; x++) {
            bool set = x >= 65 && x < 73 && y >= 33 && y < 41 && (CROSS[y - 33] & (0x80 >> (x - 65)));
            ASSERT_EQ(p.at(x, y), set ? 15 : 0) << x << ", " << y;
        }
    area_reply(720, 520);
    raise(SIGWINCH);
    screen_render();
    p = sixel_decode(output());
    ASSERT_EQ(p.width, 640);
    EXPECT_EQ(p.at(100, 50), 15);
    EXPECT_EQ(p.at(111, 62), 15) << "the cross drawn for 13/20 stays until the screen is cleared";
    EXPECT_EQ(gfx_text_width("X"), 13);
    gfx_clear();
    EXPECT_EQ(gfx_text_width("X"), 8);
    gfx_write_text(100, 50, "X");
    screen_render();
    p = sixel_decode(output());
    for (int y = 40; y < 70; y++)
        for (int x = 90; x < 120; x++) {
            bool set = x >= 100 && x < 108 && y >= 50 && y < 58 && (CROSS[y - 50] & (0x80 >> (x - 100)));
            ASSERT_EQ(p.at(x, y), set ? 15 : 0) << x << ", " << y;
        }
}

// Text written in the terminal's 80 columns, its lines joined again (the
// terminal may add a carriage return of its own to each line feed).
std::string unwrapped(const std::string &shown, size_t *widest)
{
    std::string text, line;
    *widest = 0;
    auto end_line = [&] {
        size_t chars = 0;
        for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
        *widest = std::max(*widest, chars);
        text += (text.empty() ? "" : " ") + line;
        line.clear();
    };
    size_t at = shown.rfind("\x1b[H");
    for (at = at == std::string::npos ? 0 : at + 3; at < shown.size(); at++) {
        if (shown[at] == '\n') end_line();
        else if (shown[at] != '\r') line += shown[at];
    }
    end_line();
    return text;
}

// The least picture shown is 400 x 300: an area of 399 x 325 pixels in 25
// rows leaves 399 x 312 above the last row, for a picture of 399 x 299.
TEST_F(PictureTerminal, BelowFiveEighthsANoticeBrokenBetweenWordsUntilTheAreaGrows)
{
    sixel_replies(399, 325);
    setenv("KORVAN_GRAPHICS", "sixel", 1);
    ASSERT_TRUE(gfx_open());
    screen_render();
    std::string notice = output();
    EXPECT_FALSE(contains(notice, "\x1bP"));
    size_t widest;
    EXPECT_EQ(
        unwrapped(notice, &widest),
        cp860_to_utf8("A área gráfica do terminal tem 399 x 325 píxeis: o desenho precisa de pelo menos "
                      "400 x 300 (de 640 x 480 para o tamanho real). Aumente o terminal para o ver."));
    EXPECT_LE(widest, 80u);
    EXPECT_GT(widest, 60u);
    area_reply(400, 325);
    raise(SIGWINCH);  // the terminal was enlarged by a pixel
    screen_render();
    sixel_picture least = sixel_decode(output());
    EXPECT_EQ(least.width, 400);
    EXPECT_EQ(least.height, 300);
    area_reply(720, 520);
    raise(SIGWINCH);  // 500 pixels above its last row: the whole picture
    screen_render();
    EXPECT_TRUE(contains(output(), SIXEL_START));
}

TEST_F(PictureTerminal, ATerminalWithoutSixelAskedForItGetsANotice)
{
    type(PLAIN_ATTRIBUTES);
    setenv("KORVAN_GRAPHICS", "sixel", 1);
    ASSERT_TRUE(gfx_open());
    screen_render();
    size_t widest;
    EXPECT_EQ(
        unwrapped(output(), &widest),
        cp860_to_utf8(
            "Este terminal não mostra imagens sixel (KORVAN_GRAPHICS=sixel): o desenho não é mostrado."));
    EXPECT_LE(widest, 80u);
}

TEST_F(PictureTerminal, WithoutSixelOrWindowOpeningFails)
{
    type(PLAIN_ATTRIBUTES);
    // Both ways must be closed for the open to fail: the reply lacks sixel, and this display
    // cannot be reached.
    setenv("DISPLAY", ":9999", 1);  // no display there: no window either
    EXPECT_FALSE(gfx_open());
    EXPECT_EQ(gfx_error_take(), GFX_NO_DISPLAY);
    EXPECT_FALSE(gfx_is_open());
    unsetenv("DISPLAY");
}
