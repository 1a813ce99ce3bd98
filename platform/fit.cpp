#include "platform/fit.h"

#include <algorithm>

#include "platform/raster.h"

namespace {

int shown_width = GFX_WIDTH, shown_height = GFX_HEIGHT;

// Rounded towards minus infinity, whatever the sign of a.
int64_t floor_div(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

void picture_fit(int width, int height, int *fit_width, int *fit_height)
{
    width = std::clamp(width, 0, GFX_WIDTH);
    height = std::clamp(height, 0, GFX_HEIGHT);
    // The side that runs out first decides; the other follows the shape,
    // rounded to the nearest pixel (never past the area), so that a size
    // found here fits itself again: a window opened at it shows the picture
    // whole.
    if ((long)width * GFX_HEIGHT <= (long)height * GFX_WIDTH) {
        *fit_width = width;
        *fit_height = (int)(((long)width * GFX_HEIGHT * 2 + GFX_WIDTH) / (2 * GFX_WIDTH));
    } else {
        *fit_width = (int)(((long)height * GFX_WIDTH * 2 + GFX_HEIGHT) / (2 * GFX_HEIGHT));
        *fit_height = height;
    }
}

int64_t picture_axis::start(int64_t k) const { return floor_div(k * full, cells); }

// start(k) <= p exactly when k * full < (p + 1) * cells.
int64_t picture_axis::cell(int64_t p) const { return floor_div((p + 1) * cells - 1, full); }

// The most is taken from one pixel past the start of a block (the n pixels
// begin on the next one): to the end of n + 1 blocks, less that pixel. Any
// n + 1 blocks take at most full * (n + 1) / cells pixels, rounded up.
int64_t picture_axis::span(int64_t n) const { return ((n + 1) * full + cells - 1) / cells - 1; }

std::vector<unsigned char> picture_reduced(int width, int height)
{
    width = std::clamp(width, 1, GFX_WIDTH);
    height = std::clamp(height, 1, GFX_HEIGHT);
    std::vector<unsigned char> out((size_t)width * height);
    const picture_axis across = {width, GFX_WIDTH}, down = {height, GFX_HEIGHT};
    // Every raster pixel lies in exactly one block.
    for (int y = 0; y < height; y++) {
        int64_t top = down.start(y), bottom = down.start(y + 1);
        for (int x = 0; x < width; x++) {
            int64_t left = across.start(x), right = across.start(x + 1);
            int count[GFX_COLOURS] = {};
            for (int64_t r = top; r < bottom; r++)
                for (int64_t c = left; c < right; c++) count[raster_pixels[r * GFX_WIDTH + c]]++;
            int lit = 0;  // the background until a colour is found lit
            for (int k = 1; k < GFX_COLOURS; k++)
                if (count[k] > 0 && (lit == 0 || count[k] >= count[lit])) lit = k;
            out[(size_t)y * width + x] = (unsigned char)lit;
        }
    }
    return out;
}

void picture_shown_at(int width, int height)
{
    picture_fit(width, height, &shown_width, &shown_height);
    if (shown_width < PICTURE_LEAST_WIDTH || shown_height < PICTURE_LEAST_HEIGHT)
        shown_width = GFX_WIDTH, shown_height = GFX_HEIGHT;
}

void picture_shown_size(int *width, int *height)
{
    *width = shown_width;
    *height = shown_height;
}
