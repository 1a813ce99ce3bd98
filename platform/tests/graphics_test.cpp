// The graphics screen on the headless back end: the raster read directly.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/presenters.h"
#include "platform/screen.h"
#include "platform/tests/graphicsdir.h"
#include "platform/tests/testfont.h"

namespace {

using pixel_set = std::set<std::pair<int, int>>;

// Takes screen coordinates, not viewport ones, and indexes the raster row by row. Nothing is
// range-checked, so a caller must stay within 0-639 and 0-479.
int at(int x, int y) { return gfx_pixels()[y * GFX_WIDTH + x]; }

// Pixels drawn in colour 0 count as unlit. The pairs sort by x and then by y, so for a filled
// rectangle begin() is the top-left corner and rbegin() the bottom-right one. Several tests check
// a box by those two corners and the number of pixels.
pixel_set lit()
{
    pixel_set s;
    for (int y = 0; y < GFX_HEIGHT; y++)
        for (int x = 0; x < GFX_WIDTH; x++)
            if (at(x, y)) s.insert({x, y});
    return s;
}

// The pixels of a glyph drawn at (x, y) at size 1.
pixel_set glyph_pixels(const unsigned char *rows, int x, int y)
{
    pixel_set s;
    // A glyph is eight bytes, one for each row from the top, with the leftmost pixel in the
    // highest bit: 0x80 >> k is column k.
    for (int r = 0; r < 8; r++)
        for (int k = 0; k < 8; k++)
            if (rows[r] & (0x80 >> k)) s.insert({x + k, y + r});
    return s;
}

// Gives each test an open graphics screen with the small test font. Tests that need other settings
// close it, change the environment or the font file, and open it again.
class Graphics : public GraphicsDir {
protected:
    void SetUp() override
    {
        GraphicsDir::SetUp();
        // The font has to be on disk before the screen opens: opening reads it, and fails with
        // GFX_FONT_MISSING when there is none.
        write_file(GFX_FONT_FILE, psf1_font());
        open_graphics();
    }
    void TearDown() override
    {
        GraphicsDir::TearDown();
        unsetenv("KORVAN_PNG");
    }
    // The font is read when graphics open, so a new one takes effect only after closing and
    // opening again. A failed ASSERT_TRUE here ends this helper alone; the test that called it
    // goes on.
    void reopen_with_font(const std::string &bytes)
    {
        gfx_close();
        write_file(GFX_FONT_FILE, bytes);
        ASSERT_TRUE(gfx_open()) << gfx_error_text(gfx_error_take());
    }
};

}  // namespace

TEST_F(Graphics, OpensWithItsLimits)
{
    // The limits are the last usable coordinates, not counts: 639 for a width of 640, and 15 for
    // sixteen colours.
    EXPECT_EQ(gfx_max_x(), 639);
    EXPECT_EQ(gfx_max_y(), 479);
    EXPECT_EQ(gfx_max_colour(), 15);
    int h, v;
    // Equal factors mean square pixels, so a circle needs no correction.
    gfx_aspect_factors(&h, &v);
    EXPECT_EQ(h, v);
    EXPECT_EQ(gfx_palette[6][0], 170);  // brown, not dark yellow
    EXPECT_EQ(gfx_palette[6][1], 85);
    EXPECT_EQ(gfx_palette[6][2], 0);
}

TEST_F(Graphics, LinesDrawBothEndsRoundingHalvesUp)
{
    // A half is rounded on the distance from the line's left end, whichever end is given first.
    // From (0, 0) to (4, 2), x = 1 lies 0.5 down and gives row 1, and x = 3 lies 1.5 down and
    // gives row 2. From (0, 2) to (4, 0), x = 1 lies 0.5 up, counted as 1, and gives row 1.
    // Measured from (4, 2) instead, x = 3 would land on row 1 and the reversed line would differ.
    struct {
        int x1, y1, x2, y2;
        pixel_set want;
    } cases[] = {
        {10, 20, 15, 20, {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}, {15, 20}}},
        {15, 20, 10, 20, {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}, {15, 20}}},
        {5, 5, 5, 5, {{5, 5}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        // y = x / 2 rounded half up, in either direction
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        // steep: x = y / 3 rounded
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        // falling to the right
        {0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
    };
    for (const auto &c : cases) {
        // lit() collects whatever is on the raster, so the previous case has to be wiped first.
        gfx_clear();
        gfx_draw_line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(lit(), c.want) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(Graphics, LinesAreInTheInkAndRelativeToTheViewport)
{
    gfx_set_viewport(100, 50, 300, 200, true);
    gfx_set_ink(4);
    gfx_draw_line(0, 0, 2, 0);
    // Drawing coordinates count from the viewport's corner while lit() and at() count from the
    // screen's, so (0, 0) is found at (100, 50).
    EXPECT_EQ(lit(), (pixel_set{{100, 50}, {101, 50}, {102, 50}}));
    EXPECT_EQ(at(101, 50), 4);
}

// Clipping keeps exactly the pixels of the whole line that lie inside the
// viewport, at each of its four edges and its corners.
TEST_F(Graphics, ClippedLinesKeepTheWholeLinesPixelsInside)
{
    // Used here as plain numbers: the same rectangle first filters the reference line and then
    // becomes the real viewport.
    const gfx_view view = {200, 150, 299, 229, true};
    struct {
        int x1, y1, x2, y2;
    } lines[] = {
        {150, 190, 350, 200},  // across left and right
        {250, 100, 240, 300},  // across top and bottom
        {170, 120, 330, 260},  // through two corners
        {190, 160, 260, 155},  // in at the left only
        {280, 140, 320, 240},  // top to right
        {201, 500, 239, 10},   // steep, both out
        {100, 100, 120, 470},  // outside entirely
    };
    for (const auto &l : lines) {
        // The last round left the small viewport set. The reference line needs the full screen, or
        // it would itself be cut at the edges under test.
        gfx_set_viewport(0, 0, 639, 479, true);
        gfx_clear();
        gfx_draw_line(l.x1, l.y1, l.x2, l.y2);
        // The expected result is taken from the whole line, not calculated. A clipper that
        // restarted the line at its entry point would round differently further along, and some
        // pixels would leave this set.
        pixel_set inside;
        for (auto [x, y] : lit())
            if (x >= view.left && x <= view.right && y >= view.top && y <= view.bottom) inside.insert({x, y});
        gfx_clear();
        gfx_set_viewport(view.left, view.top, view.right, view.bottom, true);
        // Subtracting the viewport's corner puts the line back on the same screen pixels: (150,
        // 190) is passed as (-50, 40).
        gfx_draw_line(l.x1 - view.left, l.y1 - view.top, l.x2 - view.left, l.y2 - view.top);
        EXPECT_EQ(lit(), inside) << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
    }
}

TEST_F(Graphics, ViewportWithoutClippingDrawsToTheScreenEdge)
{
    gfx_set_viewport(600, 400, 639, 479, false);
    // Relative x from -10 to 100 is screen x from 590 to 700. The left part shows although it lies
    // outside the viewport, and the right part stops at the screen's edge, which leaves 590 to
    // 639, or 50 pixels.
    gfx_draw_line(-10, 0, 100, 0);
    EXPECT_EQ(at(590, 400), 15);
    EXPECT_EQ(at(639, 400), 15);
    EXPECT_EQ(lit().size(), 50u);
}

// End points at the ends of the int range: a line rasterised before it was
// clipped would take 2^32 steps each.
TEST_F(Graphics, LinesFromTheEndsOfTheIntRangeAreClippedFirst)
{
    // Both ends lie on the diagonal x = y, so the visible part is exactly (k, k), and the 480 rows
    // run out before the 640 columns.
    gfx_draw_line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    for (int k = 0; k < 480; k++) ASSERT_EQ(at(k, k), 15) << k;
    EXPECT_EQ(lit().size(), 480u);
    gfx_clear();
    gfx_draw_line(INT_MIN, 10, INT_MAX, 10);
    gfx_draw_line(INT_MAX, 20, INT_MIN, 20);
    gfx_draw_line(300, INT_MIN, 300, INT_MAX);
    // Two full rows and one full column, less the pixels (300, 10) and (300, 20), which the column
    // shares with the rows.
    EXPECT_EQ(lit().size(), 640u + 640u + 480u - 2u);
    gfx_clear();
    // Neither line comes near the screen: one keeps to the two lowest x values an int can hold,
    // the other to the highest.
    gfx_draw_line(INT_MIN, INT_MAX, INT_MIN + 1, INT_MIN);
    gfx_draw_line(INT_MAX, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(lit().empty());
    // Through (0, 0) and (639, 479) exactly: the line's slope is 479 / 639.
    gfx_clear();
    // The largest product, 639 * 3000000 = 1917000000, is still below INT_MAX. The multiplication
    // is done in long long and narrowed only afterwards.
    const long long k = 3000000;
    gfx_draw_line((int)(-639 * k), (int)(-479 * k), (int)(639 * k), (int)(479 * k));
    EXPECT_EQ(at(0, 0), 15);
    EXPECT_EQ(at(639, 479), 15);
}

TEST_F(Graphics, BoxesNormaliseTheirCorners)
{
    // The same rectangle given by each of its two diagonals, in both directions.
    struct {
        int x1, y1, x2, y2;
    } corners[] = {{10, 5, 30, 20}, {30, 20, 10, 5}, {30, 5, 10, 20}, {10, 20, 30, 5}};
    for (const auto &c : corners) {
        gfx_clear();
        gfx_draw_box(c.x1, c.y1, c.x2, c.y2);
        pixel_set want;
        // The four corners are inserted twice, which a set ignores.
        for (int x = 10; x <= 30; x++) want.insert({x, 5}), want.insert({x, 20});
        for (int y = 5; y <= 20; y++) want.insert({10, y}), want.insert({30, y});
        EXPECT_EQ(lit(), want);
        gfx_clear();
        gfx_set_fill(true, 4);
        gfx_fill_box(c.x1, c.y1, c.x2, c.y2);
        pixel_set all = lit();
        // Both edges belong to the box: 10 to 30 is 21 columns and 5 to 20 is 16 rows.
        EXPECT_EQ(all.size(), 21u * 16u);
        EXPECT_EQ(*all.begin(), std::make_pair(10, 5));
        EXPECT_EQ(*all.rbegin(), std::make_pair(30, 20));
        EXPECT_EQ(at(20, 12), 4);
    }
}

TEST_F(Graphics, EmptyFillClearsSolidFillPaints)
{
    gfx_set_fill(true, 14);
    gfx_fill_box(0, 0, 639, 479);
    // With an empty fill the colour number has no effect: the box comes out in colour 0, not 9.
    gfx_set_fill(false, 9);
    gfx_fill_box(100, 100, 109, 104);
    EXPECT_EQ(at(100, 100), 0);
    EXPECT_EQ(at(109, 104), 0);
    EXPECT_EQ(at(110, 104), 14);
    EXPECT_EQ(at(99, 100), 14);
    // The cleared box is 10 columns by 5 rows, edges included, hence the 50.
    EXPECT_EQ(lit().size(), 640u * 480u - 50u);
}

TEST_F(Graphics, FilledBoxesClipToTheViewport)
{
    gfx_set_viewport(10, 10, 19, 19, true);
    // The far corner is relative to the viewport, and INT_MAX plus its origin of 10 does not fit
    // in an int. The box must still come out as the viewport's 10 x 10 pixels.
    gfx_fill_box(-1000, -1000, INT_MAX, INT_MAX);
    pixel_set all = lit();
    EXPECT_EQ(all.size(), 100u);
    EXPECT_EQ(*all.begin(), std::make_pair(10, 10));
    EXPECT_EQ(*all.rbegin(), std::make_pair(19, 19));
}

// Radius 3, worked by hand: v(u) = round(sqrt(9 - u^2)) gives 3, 3, 2 for
// u = 0, 1, 2 (2 > v(2) is past the octant), mirrored eight ways.
const pixel_set CIRCLE3 = {{3, 0}, {-3, 0}, {0, 3},  {0, -3},  {1, 3}, {-1, 3}, {1, -3}, {-1, -3},
                           {3, 1}, {-3, 1}, {3, -1}, {-3, -1}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}};

// Picks the pixels of the radius 3 circle that an arc should light and moves them to the centre
// (100, 50). The offsets are in screen direction, so a negative dy is above the centre.
pixel_set circle_part(bool (*keep)(int dx, int dy))
{
    pixel_set s;
    for (auto [dx, dy] : CIRCLE3)
        if (keep(dx, dy)) s.insert({100 + dx, 50 + dy});
    return s;
}

TEST_F(Graphics, ArcsRunCounterClockwiseAndReportTheirEnds)
{
    // Angles are in degrees, with 0 to the right and 90 at the top, so 90 at radius 3 is (100,
    // 47). A start beyond the end runs on through 0, a negative radius draws like its positive,
    // equal angles give one pixel, and radius 0 gives the centre alone.
    struct {
        int start, end, radius;
        pixel_set want;
        gfx_arc_ends ends;
    } cases[] = {
        {0, 360, 3, circle_part([](int, int) { return true; }), {103, 50, 103, 50}},
        // 270 (down) to 90 (up) through 0: the right half
        {270, 90, 3, circle_part([](int dx, int) { return dx >= 0; }), {100, 53, 100, 47}},
        // 0 to 180: the upper half (screen y grows downwards)
        {0, 180, 3, circle_part([](int, int dy) { return dy <= 0; }), {103, 50, 97, 50}},
        {0, 180, -3, circle_part([](int, int dy) { return dy <= 0; }), {103, 50, 97, 50}},
        {90, 90, 3, {{100, 47}}, {100, 47, 100, 47}},
        {0, 360, 0, {{100, 50}}, {100, 50, 100, 50}},
    };
    for (const auto &c : cases) {
        gfx_clear();
        gfx_arc_ends e = gfx_draw_arc(100, 50, c.start, c.end, c.radius);
        EXPECT_EQ(lit(), c.want) << c.start << " to " << c.end << " r " << c.radius;
        EXPECT_EQ(e.start_x, c.ends.start_x);
        EXPECT_EQ(e.start_y, c.ends.start_y);
        EXPECT_EQ(e.end_x, c.ends.end_x);
        EXPECT_EQ(e.end_y, c.ends.end_y);
    }
}

TEST_F(Graphics, HugeArcsDrawOnlyWhatCrossesTheScreen)
{
    // A circle a billion pixels across, its top passing through row 240: over
    // 640 columns it sags 640^2 / 8e9 of a pixel, so the row is lit whole.
    gfx_draw_arc(320, 240 + 1000000000, 0, 180, 1000000000);
    EXPECT_EQ(lit().size(), 640u);
    for (int x = 0; x < 640; x++) ASSERT_EQ(at(x, 240), 15) << x;
    gfx_clear();
    // The magnitude of INT_MIN is 2^31, one more than an int can hold. A circle that large around
    // the middle of the screen passes far outside it.
    gfx_draw_arc(320, 240, 0, 360, INT_MIN);
    EXPECT_TRUE(lit().empty());
}

TEST_F(Graphics, TextBoxesForEveryAlignmentAtSizesOneAndFour)
{
    for (int size : {1, 4}) {
        gfx_set_text_style(0, 0, size);
        // Each character takes a cell of 8 x 8 pixels times the size, so "MMM" is 24 x 8 at size 1
        // and 96 x 32 at size 4.
        const int w = 3 * 8 * size, h = 8 * size;
        EXPECT_EQ(gfx_text_width("MMM"), w);
        EXPECT_EQ(gfx_text_height("MMM"), h);
        // The anchor (200, 100) is itself a pixel of the text. Right-aligned at size 1 the text
        // starts at 200 - 24 + 1 = 177 and its last column is 200; centred, it starts at 200 - 12
        // = 188. Bottom alignment likewise puts the last row on 100.
        struct {
            int halign, valign, left, top;
        } cases[] = {
            {GFX_LEFT, GFX_TOP, 200, 100},
            {GFX_HCENTRE, GFX_TOP, 200 - w / 2, 100},
            {GFX_RIGHT, GFX_TOP, 200 - w + 1, 100},
            {GFX_LEFT, GFX_VCENTRE, 200, 100 - h / 2},
            {GFX_HCENTRE, GFX_VCENTRE, 200 - w / 2, 100 - h / 2},
            {GFX_LEFT, GFX_BOTTOM, 200, 100 - h + 1},
            {GFX_RIGHT, GFX_BOTTOM, 200 - w + 1, 100 - h + 1},
        };
        for (const auto &c : cases) {
            gfx_clear();
            gfx_set_text_align(c.halign, c.valign);
            gfx_write_text(200, 100, "MMM");
            pixel_set all = lit();
            // The glyph of "M" is solid, so the lit pixels are the text's whole box and its
            // corners can be read from the set.
            ASSERT_EQ(all.size(), (size_t)(w * h)) << size << " " << c.halign << c.valign;
            EXPECT_EQ(*all.begin(), std::make_pair(c.left, c.top)) << size << " " << c.halign << c.valign;
            EXPECT_EQ(*all.rbegin(), std::make_pair(c.left + w - 1, c.top + h - 1));
        }
    }
}

TEST_F(Graphics, TextDrawsOnlySetPixelsEachAsASquare)
{
    gfx_set_ink(2);
    gfx_set_text_style(0, 0, 4);
    gfx_write_text(10, 10, "X");
    pixel_set want;
    // Every set bit grows into a 4 x 4 square, and unset bits leave the background alone.
    for (auto [x, y] : glyph_pixels(CROSS, 0, 0))
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++) want.insert({10 + 4 * x + i, 10 + 4 * y + j});
    EXPECT_EQ(lit(), want);
    EXPECT_EQ(at(10, 10), 2);
}

TEST_F(Graphics, TextIsClippedPixelByPixel)
{
    gfx_set_viewport(100, 100, 104, 199, true);
    gfx_write_text(0, 0, "MM");
    pixel_set all = lit();
    // The viewport is 5 columns wide, so the first "M" keeps its 5 left columns over 8 rows and
    // the second vanishes. A character that fits only in part is cut, not dropped.
    EXPECT_EQ(all.size(), 5u * 8u);
    EXPECT_EQ(*all.rbegin(), std::make_pair(104, 107));
}

// Code page 860 0x87 is ç: the glyph the font's table gives U+00E7. Ç (0x80)
// stands in the table only inside a sequence, so it shows the font's "?".
TEST_F(Graphics, CodePageBytesFindTheirGlyphsThroughUnicodeInBothFormats)
{
    for (const std::string &font : {psf1_font(), psf2_font()}) {
        reopen_with_font(font);
        gfx_write_text(0, 0, "\x87");
        EXPECT_EQ(lit(), glyph_pixels(CEDILLA, 0, 0));
        gfx_clear();
        gfx_write_text(0, 0, "\x80");
        EXPECT_EQ(lit(), glyph_pixels(QUESTION, 0, 0));
        gfx_clear();
        gfx_write_text(0, 0, "MX");
        // The solid "M" lights 64 pixels and the cross its two diagonals of 8, which share none.
        EXPECT_EQ(lit().size(), 64u + 16u);
    }
}

TEST_F(Graphics, FontsThatCannotBeUsedAreRefused)
{
    // SetUp has already opened graphics with a good font, and the failures under test belong to
    // opening.
    gfx_close();
    std::string psf1 = psf1_font(), psf2 = psf2_font();
    std::string tall = psf1;
    // Byte 3 of a PSF1 header is the glyph height.
    tall[3] = 16;
    std::string wide = psf2;
    // Byte 28 of a PSF2 header is the low byte of the glyph width.
    wide[28] = 9;
    struct {
        const char *what;
        std::string bytes;
        gfx_status want;
    } cases[] = {
        {"truncated glyphs", psf1.substr(0, 1000), GFX_FONT_BAD},
        {"truncated table", psf1.substr(0, psf1.size() - 3), GFX_FONT_BAD},
        {"8 x 16", tall, GFX_FONT_BAD},
        {"9 x 8", wide, GFX_FONT_BAD},
        {"PSF2 table cut", psf2.substr(0, psf2.size() - 1), GFX_FONT_BAD},
        {"not a font", "hello, world", GFX_FONT_BAD},
        {"empty", "", GFX_FONT_BAD},
    };
    for (const auto &c : cases) {
        write_file(GFX_FONT_FILE, c.bytes);
        EXPECT_FALSE(gfx_open()) << c.what;
        EXPECT_EQ(gfx_error_take(), c.want) << c.what;
        EXPECT_FALSE(gfx_is_open());
    }
    std::filesystem::remove(GFX_FONT_FILE);
    write_file("lat15-vga8.psf", psf1);  // found without regard to case
    EXPECT_TRUE(gfx_open());
    gfx_close();
    // With no font file left at all, the error changes from GFX_FONT_BAD to GFX_FONT_MISSING.
    std::filesystem::remove("lat15-vga8.psf");
    EXPECT_FALSE(gfx_open());
    EXPECT_EQ(gfx_error_take(), GFX_FONT_MISSING);
}

TEST_F(Graphics, ErrorsAreReadOnceAndLeaveTheStateAsItWas)
{
    // None of these is the value set at opening, so a refused call that reset the state would show
    // up in the checks at the end.
    gfx_set_viewport(10, 20, 30, 40, true);
    gfx_set_ink(3);
    gfx_set_text_style(0, 0, 2);
    struct {
        const char *what;
        void (*call)();
        gfx_status want;
    } cases[] = {
        {"ink 16", [] { gfx_set_ink(16); }, GFX_BAD_PARAMETER},
        {"ink -1", [] { gfx_set_ink(-1); }, GFX_BAD_PARAMETER},
        {"fill 16", [] { gfx_set_fill(true, 16); }, GFX_BAD_PARAMETER},
        {"inverted viewport", [] { gfx_set_viewport(50, 10, 40, 20, true); }, GFX_BAD_PARAMETER},
        {"viewport off screen", [] { gfx_set_viewport(0, 0, 640, 479, true); }, GFX_BAD_PARAMETER},
        {"viewport negative", [] { gfx_set_viewport(-1, 0, 10, 10, true); }, GFX_BAD_PARAMETER},
        {"alignment", [] { gfx_set_text_align(3, 0); }, GFX_BAD_PARAMETER},
        {"font 1", [] { gfx_set_text_style(1, 0, 1); }, GFX_BAD_TEXT_STYLE},
        {"vertical", [] { gfx_set_text_style(0, 1, 1); }, GFX_BAD_TEXT_STYLE},
        {"size 0", [] { gfx_set_text_style(0, 0, 0); }, GFX_BAD_TEXT_STYLE},
        {"size 11", [] { gfx_set_text_style(0, 0, 11); }, GFX_BAD_TEXT_STYLE},
    };
    for (const auto &c : cases) {
        c.call();
        EXPECT_EQ(gfx_error_take(), c.want) << c.what;
        // Taking an error also clears it, so a second take finds GFX_OK.
        EXPECT_EQ(gfx_error_take(), GFX_OK) << c.what;
    }
    gfx_view v = gfx_get_viewport();
    EXPECT_EQ(v.left, 10);
    EXPECT_EQ(v.bottom, 40);
    EXPECT_EQ(gfx_get_ink(), 3);
    // One line of 8 rows at size 2: the refused sizes and styles left the accepted one in force.
    EXPECT_EQ(gfx_text_height("A"), 16);
}

TEST_F(Graphics, EveryErrorHasItsOwnText)
{
    std::set<std::string> texts;
    for (gfx_status s : {GFX_OK, GFX_NOT_OPEN, GFX_NO_DISPLAY, GFX_FONT_MISSING, GFX_FONT_BAD, GFX_NO_MEMORY,
                         GFX_BAD_TEXT_STYLE, GFX_BAD_PARAMETER})
        texts.insert(gfx_error_text(s));
    // Two statuses with the same text would collapse into one entry of the set.
    EXPECT_EQ(texts.size(), 8u);
    EXPECT_NE(std::string(gfx_error_text(GFX_NO_DISPLAY)).find("KORVAN_PNG"), std::string::npos);
}

TEST_F(Graphics, OperationsBeforeOpeningSayNotOpen)
{
    gfx_close();
    gfx_draw_line(0, 0, 10, 10);
    EXPECT_EQ(gfx_error_take(), GFX_NOT_OPEN);
    EXPECT_EQ(gfx_error_take(), GFX_OK);
    gfx_write_text(0, 0, "M");
    EXPECT_EQ(gfx_error_take(), GFX_NOT_OPEN);
}

TEST_F(Graphics, ReturnFromTextModeClearsAndResetsTheState)
{
    // Each setting is moved off its default before leaving graphics, so that the return has
    // something to undo.
    gfx_set_viewport(100, 100, 200, 200, false);
    gfx_set_ink(4);
    gfx_set_fill(false, 0);
    gfx_set_text_style(0, 0, 4);
    gfx_set_text_align(GFX_RIGHT, GFX_BOTTOM);
    gfx_draw_line(0, 0, 50, 50);
    gfx_text_mode();
    EXPECT_TRUE(gfx_in_text_mode());
    gfx_graphics_mode();
    EXPECT_FALSE(gfx_in_text_mode());
    EXPECT_TRUE(lit().empty());
    gfx_view v = gfx_get_viewport();
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.right, 639);
    EXPECT_EQ(v.bottom, 479);
    EXPECT_TRUE(v.clip);
    EXPECT_EQ(gfx_get_ink(), 15);
    // Drawing shows the defaults that have no getter here: the box proves a solid fill in colour
    // 15, and the "M" proves size 1 with left and top alignment, since it fills exactly (8, 0) to
    // (15, 7).
    gfx_fill_box(0, 0, 0, 0);
    EXPECT_EQ(at(0, 0), 15);
    gfx_write_text(8, 0, "M");
    EXPECT_EQ(lit().size(), 1u + 64u);
    EXPECT_EQ(at(8, 0), 15);
    EXPECT_EQ(at(15, 7), 15);
}

TEST_F(Graphics, TeletypeWritesLinesFromTheTopLeftIgnoringTheViewport)
{
    gfx_set_viewport(300, 300, 400, 400, true);
    gfx_set_ink(4);
    gfx_teletype("MX\nM");
    // A line feed returns to column 0 and moves down by one glyph height, 8 rows. The text comes
    // in colour 15 whatever the ink.
    pixel_set want = glyph_pixels(SOLID, 0, 0);
    want.merge(glyph_pixels(CROSS, 8, 0));
    want.merge(glyph_pixels(SOLID, 0, 8));
    EXPECT_EQ(lit(), want);
    EXPECT_EQ(at(0, 0), 15);
}

TEST_F(Graphics, TeletypeScrollsOnceTheScreenIsFull)
{
    gfx_teletype("X\n");
    // Sixty lines of 8 rows fill the 480. The first call ends on the second line, and 59 more line
    // feeds move past the last one, so a single scroll pushes the "X" off the top and leaves the
    // "M" at row 59 * 8 = 472.
    for (int line = 1; line < 60; line++) gfx_teletype("\n");
    gfx_teletype("M");  // line 61: everything moves up one line
    pixel_set want = glyph_pixels(SOLID, 0, 472);
    EXPECT_EQ(lit(), want);
}

namespace {

// A minimal reader of the palette PNGs we write: chunk CRCs checked, the
// image data inflated, the 4-bit pixels unpacked.
bool read_png(const std::string &bytes, std::vector<unsigned char> *pixels, std::string *palette)
{
    if (bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return false;
    // PNG numbers are big-endian. The casts to unsigned char stop bytes from 0x80 up being
    // sign-extended.
    auto be32 = [&](size_t at) {
        return (unsigned long)(unsigned char)bytes[at] << 24 |
               (unsigned long)(unsigned char)bytes[at + 1] << 16 |
               (unsigned long)(unsigned char)bytes[at + 2] << 8 | (unsigned long)(unsigned char)bytes[at + 3];
    };
    std::string idat;
    unsigned long width = 0, height = 0;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so it takes 12 bytes
    // more than its data.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        unsigned long len = be32(at);
        std::string type = bytes.substr(at + 4, 4), data = bytes.substr(at + 8, len);
        // The CRC covers the type and the data but not the length, hence len + 4 bytes starting at
        // the type.
        if (crc32(0, reinterpret_cast<const Bytef *>(bytes.data() + at + 4), (uInt)len + 4) !=
            be32(at + 8 + len))
            return false;
        if (type == "IHDR") width = be32(at + 8), height = be32(at + 12);
        // Bytes 8 and 9 of IHDR are the bit depth and the colour type: only 4 bits per pixel with
        // a palette is accepted.
        if (type == "IHDR" && (data[8] != 4 || data[9] != 3)) return false;
        if (type == "PLTE") *palette = data;
        // The image data is one zlib stream that may be split over several IDAT chunks, so it is
        // joined before inflating.
        if (type == "IDAT") idat += data;
        at += 12 + len;
    }
    // Two pixels share a byte, an odd last one takes a byte of its own, and each row starts with a
    // filter byte: 640 pixels make 321 bytes.
    size_t row = (width + 1) / 2 + 1;
    std::vector<unsigned char> raw(row * height);
    uLongf size = (uLongf)raw.size();
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef *>(idat.data()), (uLong)idat.size()) !=
            Z_OK ||
        size != raw.size())
        return false;
    pixels->clear();
    for (unsigned long y = 0; y < height; y++) {
        // Only filter type 0, plain bytes, is understood; any other would need the neighbouring
        // pixels to decode.
        if (raw[y * row] != 0) return false;
        // The left pixel of each pair is in the high four bits.
        for (unsigned long x = 0; x < width; x++)
            pixels->push_back((raw[y * row + 1 + x / 2] >> (x % 2 ? 0 : 4)) & 15);
    }
    return true;
}

}  // namespace

TEST_F(Graphics, EachWaitAfterAChangeWritesOnePicture)
{
    gfx_close();
    setenv("KORVAN_PNG", (dir + "/pictures").c_str(), 1);
    std::filesystem::create_directory("pictures");
    // Numbering continues after the highest picture already in the folder, so the next one must be
    // 0008 and this one must survive.
    write_file("pictures/korvan-0007.png", "from an earlier run");
    ASSERT_TRUE(gfx_open());
    gfx_set_ink(6);
    gfx_draw_line(0, 0, 639, 479);
    gfx_set_fill(true, 9);
    gfx_fill_box(600, 10, 630, 40);
    // One key for each of the two reads below, so that neither really blocks.
    key_push_notation("ab");
    key_read();  // a wait: the picture changed since opening
    std::string png = read_file("pictures/korvan-0008.png");
    std::vector<unsigned char> pixels;
    std::string palette;
    ASSERT_TRUE(read_png(png, &pixels, &palette));
    ASSERT_EQ(pixels.size(), 640u * 480u);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), gfx_pixels()));
    // The palette holds three bytes per colour, so colour 6 starts at 18. The explicit length
    // keeps the final zero byte in the string.
    EXPECT_EQ(palette.substr(18, 3), std::string("\xAA\x55\x00", 3));  // colour 6
    key_read();                                                        // nothing changed: no new picture
    EXPECT_FALSE(std::filesystem::exists("pictures/korvan-0009.png"));
    EXPECT_EQ(read_file("pictures/korvan-0007.png"), "from an earlier run");
}

TEST_F(Graphics, TextModeShowsNoPictureUntilGraphicsReturn)
{
    gfx_close();
    setenv("KORVAN_PNG", (dir + "/pictures").c_str(), 1);
    ASSERT_TRUE(gfx_open());
    gfx_draw_line(0, 0, 9, 0);
    gfx_text_mode();
    key_push_notation("abc");
    // The line drawn before is still unshown at this wait, but in text mode no picture may be
    // written.
    key_read();
    EXPECT_FALSE(std::filesystem::exists("pictures/korvan-0001.png"));
    gfx_graphics_mode();
    gfx_draw_line(0, 0, 0, 9);
    key_read();
    std::vector<unsigned char> pixels;
    std::string palette;
    ASSERT_TRUE(read_png(read_file("pictures/korvan-0001.png"), &pixels, &palette));
    // Only the ten pixels of the second line: the return to graphics cleared the first one.
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 15), 10);
    gfx_close();
    key_read();
    EXPECT_FALSE(std::filesystem::exists("pictures/korvan-0002.png"));
}

// A setting that no way of showing can use is told by name, by the check
// that comes before any drawing and by the opening alike.
TEST_F(Graphics, SettingsThatCannotShowAnythingAreNamed)
{
    gfx_close();
    // A null png leaves the variable unset, while "" sets it to nothing; both count as no folder.
    // No directory can be made under /proc, so that case fails when the folder is tried.
    struct {
        const char *graphics, *png;
        gfx_status want;
        const char *named;
    } cases[] = {
        {"vga", nullptr, GFX_BAD_SETTING, "KORVAN_GRAPHICS must be auto, sixel, sdl, png or none"},
        {"png", nullptr, GFX_NO_PNG_FOLDER, "KORVAN_GRAPHICS=png needs KORVAN_PNG=FOLDER"},
        {"png", "", GFX_NO_PNG_FOLDER, "KORVAN_GRAPHICS=png needs KORVAN_PNG=FOLDER"},
        {"auto", "/proc/korvan", GFX_PNG_NOT_WRITTEN,
         "The folder of KORVAN_PNG cannot be made or written to"},
    };
    for (const auto &c : cases) {
        setenv("KORVAN_GRAPHICS", c.graphics, 1);
        if (c.png) setenv("KORVAN_PNG", c.png, 1);
        EXPECT_FALSE(gfx_check_settings()) << c.graphics;
        gfx_status code = gfx_error_take();
        EXPECT_EQ(code, c.want) << c.graphics;
        // rfind at position 0 tests that the text begins with the expected words; more may follow
        // them.
        EXPECT_EQ(std::string(gfx_error_text(code)).rfind(c.named, 0), 0u) << gfx_error_text(code);
        EXPECT_FALSE(gfx_open()) << c.graphics;
        EXPECT_EQ(gfx_error_take(), c.want) << c.graphics;
        // The cases with a null png rely on the variable being absent.
        unsetenv("KORVAN_PNG");
    }
    setenv("KORVAN_GRAPHICS", "png", 1);
    std::string folder = (std::filesystem::current_path() / "pictures").string();
    setenv("KORVAN_PNG", folder.c_str(), 1);
    EXPECT_TRUE(gfx_check_settings());
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "made by the check";
    unsetenv("KORVAN_PNG");
    unsetenv("KORVAN_GRAPHICS");
    EXPECT_TRUE(gfx_check_settings());
    EXPECT_TRUE(gfx_open());
}

// Sixel worked by hand for a 4 x 6 picture of colour 1 with colour 2 at its
// top-left pixel: column 0 of colour 1 holds rows 1-5 (62 + 63 = '}'), the
// others all six rows ('~'); colour 2 only row 0 ('@'), its empty tail left
// out. Runs of four or more are counted.
TEST(SixelEncode, BandsColoursAndRuns)
{
    std::string registers;
    for (int c = 0; c < 16; c++) {
        // Sixel colours are percentages, rounded to the nearest: 170 gives 17127 / 255 = 67 and 85
        // gives 8627 / 255 = 33.
        auto pct = [&](int k) { return std::to_string((gfx_palette[c][k] * 100 + 127) / 255); };
        registers += "#" + std::to_string(c) + ";2;" + pct(0) + ";" + pct(1) + ";" + pct(2);
    }
    std::vector<unsigned char> p(4 * 6, 1);
    p[0] = 2;
    EXPECT_EQ(sixel_encode(p.data(), 4, 6, gfx_palette),
              "\x1bP0;1;0q\"1;1;4;6" + registers + "#1}~~~$#2@-\x1b\\");
    std::vector<unsigned char> q(10 * 7, 0);
    // Index 69 is row 6, column 9. The second band has this one row, so a painted column is '@'
    // (63 + 1) and a blank one '?'. Colour 0 paints nine and leaves out its empty tail; colour 15
    // skips nine and paints the last. '$' goes back to the start of the band and '-' moves to the
    // next.
    q[6 * 10 + 9] = 15;  // second band, row 0, last column
    EXPECT_EQ(sixel_encode(q.data(), 10, 7, gfx_palette),
              "\x1bP0;1;0q\"1;1;10;7" + registers + "#0!10~-#0!9@$#15!9?@-\x1b\\");
    // The registers string was built by this test's own formula, so one colour is also compared
    // with figures worked by hand.
    EXPECT_NE(registers.find("#6;2;67;33;0"), std::string::npos);
}

// The font the suite lays out in FONTES: every accented letter of the code
// page has a glyph of its own, not the stand-in "?".
TEST_F(Graphics, TheShippedFontHasTheAccentedLetters)
{
    gzFile gz = gzopen("/usr/share/consolefonts/Lat15-VGA8.psf.gz", "rb");
    if (!gz) GTEST_SKIP() << "console-setup-linux is not installed";
    std::string font;
    char buf[4096];
    // gzread gives 0 at the end and a negative number on an error, and either ends the loop.
    for (int n; (n = gzread(gz, buf, sizeof buf)) > 0;) font.append(buf, (size_t)n);
    gzclose(gz);
    reopen_with_font(font);
    auto drawn = [](const char *text) {
        gfx_clear();
        gfx_write_text(0, 0, text);
        return lit();
    };
    // A character without a glyph is drawn as "?", so a letter missing from the font would look
    // exactly like this.
    pixel_set question = drawn("?");
    for (const char *letter :
         {"\x87", "\x80", "\x83", "\x84", "\x8e", "\x88", "\x82", "\x90", "\xa1", "\xa2",
          "\x93", "\x94", "\x99", "\xa3", "\x96", "\xa0", "\x85", "\x8f", "\xa7", "\xa6"}) {
        pixel_set glyph = drawn(letter);
        EXPECT_FALSE(glyph.empty()) << (int)(unsigned char)letter[0];
        EXPECT_NE(glyph, question) << (int)(unsigned char)letter[0];
    }
}
