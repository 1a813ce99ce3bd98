// Text on the graphics screen: the bitmap font at a size, aligned on a point
// and clipped pixel by pixel, and the teletype of plain message lines.
//
// Text is drawn on the grid of the picture as it is shown (the blocks of
// picture_reduced): each pixel of a glyph covers whole blocks, as many as
// the text's size scaled down and rounded up, so that the reduced picture
// shows the font's glyphs exactly instead of strokes merged into blobs. At
// the raster's own size every block is one pixel and the glyphs' pixels are
// size x size squares.
#include <algorithm>
#include <cstring>

#include "platform/fit.h"
#include "platform/font.h"
#include "platform/raster.h"

namespace {

picture_axis across() { return {raster.grid_width, GFX_WIDTH}; }
picture_axis down() { return {raster.grid_height, GFX_HEIGHT}; }

// The blocks of the grid a pixel of a glyph at the given size covers on an
// axis: size reduced as the axis is, rounded up.
int64_t blocks(const picture_axis &a, int size) { return ((int64_t)size * a.cells + a.full - 1) / a.full; }

// The glyph of byte with its top-left corner on block (bx, by), each of its
// pixels bw x bh blocks.
void draw_glyph(const clip_rect &c, int64_t bx, int64_t by, int64_t bw, int64_t bh, unsigned char byte,
                int colour)
{
    const picture_axis x = across(), y = down();
    const unsigned char *rows = font_glyph(byte);
    for (int r = 0; r < GFX_GLYPH; r++)
        for (int k = 0; k < GFX_GLYPH; k++)
            if (rows[r] & (0x80 >> k))
                raster_fill(c, x.start(bx + k * bw), y.start(by + r * bh), x.start(bx + (k + 1) * bw) - 1,
                            y.start(by + (r + 1) * bh) - 1, colour);
}

// The first block of an axis that starts at or after raster pixel p.
int64_t first_block_from(const picture_axis &a, int64_t p)
{
    int64_t k = a.cell(p);
    return a.start(k) < p ? k + 1 : k;
}

// The teletype's cells: the font's cell on the grid, as many as the grid
// holds.
int tty_cols() { return raster.grid_width / GFX_GLYPH; }
int tty_rows() { return raster.grid_height / GFX_GLYPH; }

// Everything one cell's height up: each raster row takes the row at the same
// depth in the block a cell lower (the block's last one where that block is
// thinner), so that the teletype's text, drawn in whole blocks, stays on the
// grid. What comes in at the bottom is the background.
void tty_scroll()
{
    const picture_axis y = down();
    for (int64_t row = 0; row < GFX_HEIGHT; row++) {
        int64_t k = y.cell(row), from = y.start(k + GFX_GLYPH);
        from += std::min(row - y.start(k), y.start(k + GFX_GLYPH + 1) - from - 1);
        unsigned char *to = raster_pixels + row * GFX_WIDTH;
        if (from < GFX_HEIGHT) std::memmove(to, raster_pixels + from * GFX_WIDTH, GFX_WIDTH);
        else std::memset(to, 0, GFX_WIDTH);
    }
    raster_changed = true;
}

}  // namespace

void gfx_set_text_style(int font, int direction, int size)
{
    if (!gfx_ready()) return;
    if (font != 0 || direction != 0 || size < 1 || size > GFX_MAX_TEXT_SIZE)
        return gfx_fail(GFX_BAD_TEXT_STYLE);
    raster.text_size = size;
}

void gfx_set_text_align(int horizontal, int vertical)
{
    if (!gfx_ready()) return;
    if (horizontal < GFX_LEFT || horizontal > GFX_RIGHT || vertical < GFX_TOP || vertical > GFX_BOTTOM)
        return gfx_fail(GFX_BAD_PARAMETER);
    raster.halign = horizontal;
    raster.valign = vertical;
}

int gfx_text_width(const char *text)
{
    const picture_axis x = across();
    return (int)x.span((int64_t)std::strlen(text) * GFX_GLYPH * blocks(x, raster.text_size));
}

int gfx_text_height(const char *)
{
    const picture_axis y = down();
    return (int)y.span(GFX_GLYPH * blocks(y, raster.text_size));
}

void gfx_write_text(int x, int y, const char *text)
{
    if (!gfx_ready()) return;
    int64_t w = gfx_text_width(text), h = gfx_text_height(text);
    int64_t left = (int64_t)raster.view.left + x, top = (int64_t)raster.view.top + y;
    if (raster.halign == GFX_HCENTRE) left -= w / 2;
    else if (raster.halign == GFX_RIGHT) left -= w - 1;
    if (raster.valign == GFX_VCENTRE) top -= h / 2;
    else if (raster.valign == GFX_BOTTOM) top -= h - 1;
    // On the grid from the first block inside the text's box: the text then
    // stays inside the box its width and height give.
    const picture_axis across_grid = across(), down_grid = down();
    int64_t bw = blocks(across_grid, raster.text_size), bh = blocks(down_grid, raster.text_size);
    int64_t bx = first_block_from(across_grid, left), by = first_block_from(down_grid, top);
    clip_rect c = raster_clip();
    for (size_t i = 0; text[i]; i++)
        draw_glyph(c, bx + (int64_t)i * GFX_GLYPH * bw, by, bw, bh, (unsigned char)text[i], raster.ink);
}

void gfx_teletype(const char *text)
{
    if (!gfx_ready()) return;
    const clip_rect screen = {0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1};
    const picture_axis x = across(), y = down();
    for (const char *p = text; *p; p++) {
        if (*p == '\n' || *p == '\r') {
            raster.tty_col = 0;
            if (*p == '\n') raster.tty_row++;
            continue;
        }
        if (raster.tty_row >= 2 * tty_rows()) {  // scrolled off whole: start clean
            raster_clear();
            raster.tty_row = tty_rows() - 1;
        }
        for (; raster.tty_row >= tty_rows(); raster.tty_row--) tty_scroll();
        int64_t bx = (int64_t)raster.tty_col * GFX_GLYPH, by = (int64_t)raster.tty_row * GFX_GLYPH;
        raster_fill(screen, x.start(bx), y.start(by), x.start(bx + GFX_GLYPH) - 1,
                    y.start(by + GFX_GLYPH) - 1, 0);
        draw_glyph(screen, bx, by, 1, 1, (unsigned char)*p, 15);
        if (++raster.tty_col == tty_cols()) {
            raster.tty_col = 0;
            raster.tty_row++;
        }
    }
}
