// Text drawn for a picture shown scaled down: the reduction gives back the
// font's glyphs exactly, at places worked out by hand.
//
// At 416 x 312, the picture in an 80 x 25 xterm, both axes are reduced by
// 13/20: pixel k of the reduced picture covers the raster's pixels from
// k * 20 / 13 (rounded down) up to (k + 1) * 20 / 13. Every 20 raster pixels
// hold 13 blocks, of 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2 pixels starting at
// 0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18. So raster column 100 (5 x 20)
// starts block 65 and raster row 50 (2 x 20 + 10) starts block 33.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fit.h"
#include "platform/graphics.h"
#include "platform/tests/graphicsdir.h"
#include "platform/tests/testfont.h"

namespace {

constexpr int W = 416, H = 312;

class ReducedText : public GraphicsDir {
protected:
    void SetUp() override
    {
        GraphicsDir::SetUp();
        write_file(GFX_FONT_FILE, psf1_font());
        open_graphics();
        picture_shown_at(W, H);
        gfx_clear();
    }
    std::vector<unsigned char> reduced = {};
    void reduce() { reduced = picture_reduced(W, H); }
    int at(int x, int y) const { return reduced[(size_t)y * W + x]; }
    // True when the reduced picture holds exactly the glyphs of text with
    // its top-left corner at block (x, y), each font pixel n x n blocks, in
    // colour ink, and nothing else.
    ::testing::AssertionResult shows_only(const std::string &text, int x, int y, int n, int ink = 15) const
    {
        std::vector<int> want((size_t)W * H, 0);
        for (size_t i = 0; i < text.size(); i++) {
            const unsigned char *rows = test_glyph((unsigned char)text[i]);
            for (int r = 0; r < 8; r++)
                for (int k = 0; k < 8; k++)
                    if (rows[r] & (0x80 >> k))
                        for (int dy = 0; dy < n; dy++)
                            for (int dx = 0; dx < n; dx++) {
                                int px = x + ((int)i * 8 + k) * n + dx, py = y + r * n + dy;
                                if (px < W && py < H) want[(size_t)py * W + px] = ink;
                            }
        }
        for (int py = 0; py < H; py++)
            for (int px = 0; px < W; px++)
                if (at(px, py) != want[(size_t)py * W + px])
                    return ::testing::AssertionFailure() << "at (" << px << ", " << py << ") " << at(px, py)
                                                         << " for " << want[(size_t)py * W + px];
        return ::testing::AssertionSuccess();
    }
};

// The box of a text: from the raster pixel it starts at, its width is the
// most its blocks can take there: one more block's worth of raster pixels
// less one, rounded up. One glyph (8 blocks): 9 x 20 / 13 = 13.8, so 13;
// two glyphs: 17 x 20 / 13 = 26.2, so 26.
TEST_F(ReducedText, AGlyphReducesToItselfAndItsBoxHoldsIt)
{
    EXPECT_EQ(gfx_text_width("X"), 13);
    EXPECT_EQ(gfx_text_width("XM"), 26);
    EXPECT_EQ(gfx_text_height("XM"), 13);
    gfx_set_ink(12);
    gfx_write_text(100, 50, "XM");
    reduce();
    EXPECT_TRUE(shows_only("XM", 65, 33, 1, 12));
    // In the raster: blocks 65 to 80, columns 100 to 123 (block 81 starts at
    // 124.6); blocks 33 to 40, rows 50 to 62 (block 41 starts at 63.1).
    const unsigned char *px = gfx_pixels();
    int left = GFX_WIDTH, right = -1, top = GFX_HEIGHT, bottom = -1;
    for (int y = 0; y < GFX_HEIGHT; y++)
        for (int x = 0; x < GFX_WIDTH; x++)
            if (px[y * GFX_WIDTH + x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(left, 100);
    EXPECT_EQ(right, 123);
    EXPECT_EQ(top, 50);
    EXPECT_EQ(bottom, 62);
}

// A text stands on the first block that starts inside its box, so that it
// never leaves the box its width and height give.
TEST_F(ReducedText, EveryAlignmentPutsTheTextOnTheFirstBlockInsideItsBox)
{
    struct {
        int halign, valign, x, y, column, row;
    } cases[] = {
        {GFX_LEFT, GFX_TOP, 100, 50, 65, 33},
        // 102 lies in block 66 (101, 102), 51 in block 33 (50, 51)
        {GFX_LEFT, GFX_TOP, 102, 51, 67, 34},
        // the box from 200 - 13 + 1 = 188, inside block 122 (187, 188);
        // block 123 starts at 189 and the glyph's last block ends at 200
        {GFX_RIGHT, GFX_TOP, 200, 50, 123, 33},
        // from 300 - 13 / 2 = 294, inside block 191 (293, 294)
        {GFX_HCENTRE, GFX_TOP, 300, 50, 192, 33},
        // from 100 - 6 = 94, inside block 61 (93, 94)
        {GFX_LEFT, GFX_VCENTRE, 100, 100, 65, 62},
        // from 100 - 13 + 1 = 88, inside block 57 (87, 88)
        {GFX_LEFT, GFX_BOTTOM, 100, 100, 65, 58},
    };
    for (const auto &c : cases) {
        gfx_clear();
        gfx_set_text_align(c.halign, c.valign);
        gfx_write_text(c.x, c.y, "X");
        reduce();
        EXPECT_TRUE(shows_only("X", c.column, c.row, 1)) << c.halign << " " << c.valign << " " << c.x;
    }
}

// Each font pixel of size n covers n x 13 / 20 blocks, rounded up, and the
// box follows: 8 such pixels, as above.
TEST_F(ReducedText, EverySizeReducesToTheGlyphAtItsSizeScaledDownAndRoundedUp)
{
    struct {
        int size, blocks, box;
    } cases[] = {
        {1, 1, 13}, {2, 2, 26}, {3, 2, 26}, {4, 3, 38}, {5, 4, 50},
        {6, 4, 50}, {7, 5, 63}, {8, 6, 75}, {9, 6, 75}, {10, 7, 87},
    };
    for (const auto &c : cases) {
        gfx_clear();
        gfx_set_text_style(0, 0, c.size);
        EXPECT_EQ(gfx_text_width("X"), c.box) << c.size;
        EXPECT_EQ(gfx_text_height("X"), c.box) << c.size;
        gfx_write_text(100, 50, "XM");
        reduce();
        EXPECT_TRUE(shows_only("XM", 65, 33, c.blocks)) << c.size;
    }
}

// The viewport (100, 50) to (105, 200) ends where block 68 (104, 105) ends:
// the glyph's first four columns stand whole, nothing past them.
TEST_F(ReducedText, TheViewportClipsPixelByPixel)
{
    gfx_set_viewport(100, 50, 105, 200, true);
    gfx_write_text(0, 0, "X");
    reduce();
    std::vector<unsigned char> cut = reduced;
    gfx_set_viewport(0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1, true);
    gfx_clear();
    gfx_write_text(100, 50, "X");
    reduce();
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            ASSERT_EQ(cut[(size_t)y * W + x], x <= 68 ? at(x, y) : 0) << x << ", " << y;
    EXPECT_EQ(cut[(size_t)33 * W + 65], 15) << "the cross's first pixel";
}

TEST_F(ReducedText, LinesAndBoxesAreDrawnAsAtFullSize)
{
    auto draw = [] {
        gfx_draw_line(0, 0, 639, 479);
        gfx_draw_line(3, 400, 600, 17);
        gfx_draw_box(10, 20, 200, 300);
        gfx_draw_arc(320, 240, 0, 270, 100);
        gfx_set_fill(true, 4);
        gfx_fill_box(500, 10, 520, 30);
        return std::vector<unsigned char>(gfx_pixels(), gfx_pixels() + GFX_WIDTH * GFX_HEIGHT);
    };
    std::vector<unsigned char> reduced_grid = draw();
    picture_shown_at(GFX_WIDTH, GFX_HEIGHT);
    gfx_clear();
    EXPECT_TRUE(reduced_grid == draw());
}

// The grid is the one the picture was shown at when the screen was last
// cleared: texts already drawn keep their size.
TEST_F(ReducedText, TheSizeShownIsTakenWhenTheScreenIsCleared)
{
    picture_shown_at(GFX_WIDTH, GFX_HEIGHT);
    EXPECT_EQ(gfx_text_width("X"), 13) << "until the screen is cleared";
    gfx_clear();
    EXPECT_EQ(gfx_text_width("X"), 8);
    picture_shown_at(W, H);
    gfx_text_mode();
    gfx_graphics_mode();
    EXPECT_EQ(gfx_text_width("X"), 13) << "graphics mode entered again";
    gfx_close();
    open_graphics();
    EXPECT_EQ(gfx_text_width("X"), 8) << "nothing shows the picture reduced: no reduction";
}

// 416 / 8 = 52 cells across, 312 / 8 = 39 down.
TEST_F(ReducedText, TheTeletypeWritesInCellsOfTheGrid)
{
    gfx_teletype("MX\nM");
    reduce();
    std::vector<unsigned char> lines = reduced;
    gfx_clear();
    gfx_write_text(0, 0, "MX");
    gfx_write_text(0, 12, "M");  // block 8 starts at 12.3
    reduce();
    EXPECT_TRUE(lines == reduced);

    gfx_clear();
    gfx_teletype(std::string(53, 'M').c_str());  // the 53rd on the next line
    reduce();
    EXPECT_EQ(at(415, 7), 15);
    EXPECT_EQ(at(0, 8), 15);
    EXPECT_EQ(at(7, 15), 15);
    EXPECT_EQ(at(8, 8), 0);
}

TEST_F(ReducedText, TheTeletypeScrollsByACellOfTheGrid)
{
    gfx_teletype("X\n");
    for (int line = 1; line < 39; line++) gfx_teletype("\n");
    gfx_teletype("M");  // line 40: everything moves up one line
    reduce();
    EXPECT_TRUE(shows_only("M", 0, 304, 1));
    gfx_teletype("\nX");
    reduce();
    std::vector<unsigned char> scrolled = reduced;
    gfx_clear();
    gfx_write_text(0, 455, "M");  // block 295 starts at 453.8, block 296 at 455.4
    gfx_write_text(0, 467, "X");  // block 303 at 466.2, block 304 at 467.7
    reduce();
    EXPECT_TRUE(scrolled == reduced) << "M a line up, on the grid; X in the last line";
}

}  // namespace
