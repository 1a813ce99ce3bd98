// Text on the graphics screen: the bitmap font at a size, aligned on a point
// and clipped pixel by pixel, and the teletype of plain message lines.
#include <cstring>

#include "platform/font.h"
#include "platform/raster.h"

namespace {

constexpr int TTY_COLS = GFX_WIDTH / GFX_GLYPH, TTY_ROWS = GFX_HEIGHT / GFX_GLYPH;

// One glyph with its top-left at (x, y), each font pixel size x size.
void draw_glyph(const clip_rect &c, int64_t x, int64_t y, unsigned char byte, int size, int colour)
{
    const unsigned char *rows = font_glyph(byte);
    for (int r = 0; r < GFX_GLYPH; r++)
        for (int k = 0; k < GFX_GLYPH; k++)
            if (rows[r] & (0x80 >> k))
                raster_fill(c, x + k * size, y + r * size, x + (k + 1) * size - 1, y + (r + 1) * size - 1,
                            colour);
}

void tty_scroll()
{
    std::memmove(raster_pixels, raster_pixels + GFX_GLYPH * GFX_WIDTH,
                 (size_t)(GFX_HEIGHT - GFX_GLYPH) * GFX_WIDTH);
    std::memset(raster_pixels + (GFX_HEIGHT - GFX_GLYPH) * GFX_WIDTH, 0, (size_t)GFX_GLYPH * GFX_WIDTH);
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

int gfx_text_width(const char *text) { return (int)std::strlen(text) * GFX_GLYPH * raster.text_size; }
int gfx_text_height(const char *) { return GFX_GLYPH * raster.text_size; }

void gfx_write_text(int x, int y, const char *text)
{
    if (!gfx_ready()) return;
    int size = raster.text_size;
    int64_t w = (int64_t)std::strlen(text) * GFX_GLYPH * size, h = GFX_GLYPH * size;
    int64_t left = (int64_t)raster.view.left + x, top = (int64_t)raster.view.top + y;
    if (raster.halign == GFX_HCENTRE) left -= w / 2;
    else if (raster.halign == GFX_RIGHT) left -= w - 1;
    if (raster.valign == GFX_VCENTRE) top -= h / 2;
    else if (raster.valign == GFX_BOTTOM) top -= h - 1;
    clip_rect c = raster_clip();
    for (size_t i = 0; text[i]; i++)
        draw_glyph(c, left + (int64_t)i * GFX_GLYPH * size, top, (unsigned char)text[i], size, raster.ink);
}

void gfx_teletype(const char *text)
{
    if (!gfx_ready()) return;
    const clip_rect screen = {0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1};
    for (const char *p = text; *p; p++) {
        if (*p == '\n' || *p == '\r') {
            raster.tty_col = 0;
            if (*p == '\n') raster.tty_row++;
            continue;
        }
        if (raster.tty_row >= 2 * TTY_ROWS) {  // scrolled off whole: start clean
            raster_clear();
            raster.tty_row = TTY_ROWS - 1;
        }
        for (; raster.tty_row >= TTY_ROWS; raster.tty_row--) tty_scroll();
        int64_t x = raster.tty_col * GFX_GLYPH, y = raster.tty_row * GFX_GLYPH;
        raster_fill(screen, x, y, x + GFX_GLYPH - 1, y + GFX_GLYPH - 1, 0);
        draw_glyph(screen, x, y, (unsigned char)*p, 1, 15);
        if (++raster.tty_col == TTY_COLS) {
            raster.tty_col = 0;
            raster.tty_row++;
        }
    }
}
