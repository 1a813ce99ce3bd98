// What the graphics modules share: the raster itself, the drawing state, the
// error state and the clipping rectangle, in absolute screen pixels.
#pragma once
#include <cstdint>

#include "platform/graphics.h"

extern unsigned char raster_pixels[GFX_HEIGHT * GFX_WIDTH];
extern bool raster_changed;  // since it was last presented

struct raster_state {
    gfx_view view;
    int ink;
    int fill_colour;  // 0 for the empty fill
    int text_size;
    int halign, valign;
    int tty_row, tty_col;
    // The size of the picture, as it was shown when the raster was last
    // cleared, that texts are drawn for.
    int grid_width, grid_height;
};
extern raster_state raster;

// The raster cleared and the state as graphics open with it.
void raster_reset();
void raster_clear();
// The raster cleared for a new picture: its texts are drawn for the size the
// picture is shown at from now on.
void raster_new_picture();

// Sets the error state; the operation that calls it changes nothing.
void gfx_fail(gfx_status code);
// True when graphics are open; otherwise sets "not open".
bool gfx_ready();

struct clip_rect {
    int64_t x0, y0, x1, y1;
};
// The viewport when it clips, else the whole screen.
clip_rect raster_clip();
// The box (absolute, corners in order) clipped and filled with colour.
void raster_fill(const clip_rect &clip, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int colour);
