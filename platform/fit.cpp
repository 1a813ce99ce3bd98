#include "platform/fit.h"

#include <algorithm>

#include "platform/raster.h"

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

std::vector<unsigned char> picture_reduced(int width, int height)
{
    width = std::clamp(width, 1, GFX_WIDTH);
    height = std::clamp(height, 1, GFX_HEIGHT);
    std::vector<unsigned char> out((size_t)width * height);
    // Pixel (x, y) covers the raster's columns x * 640 / width up to, not
    // including, (x + 1) * 640 / width, and the rows likewise: every raster
    // pixel lies in exactly one block.
    for (int y = 0; y < height; y++) {
        int top = y * GFX_HEIGHT / height, bottom = (y + 1) * GFX_HEIGHT / height;
        for (int x = 0; x < width; x++) {
            int left = x * GFX_WIDTH / width, right = (x + 1) * GFX_WIDTH / width;
            int count[GFX_COLOURS] = {};
            for (int r = top; r < bottom; r++)
                for (int c = left; c < right; c++) count[raster_pixels[r * GFX_WIDTH + c]]++;
            int lit = 0;  // the background until a colour is found lit
            for (int k = 1; k < GFX_COLOURS; k++)
                if (count[k] > 0 && (lit == 0 || count[k] >= count[lit])) lit = k;
            out[(size_t)y * width + x] = (unsigned char)lit;
        }
    }
    return out;
}
