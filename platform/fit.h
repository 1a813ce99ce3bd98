// The picture in a graphics area smaller than the raster: scaled down with its
// shape kept, so that a terminal or a display of less than 640 x 480 pixels
// still shows the whole of it; and the grid of that reduction, on which text
// is drawn so that the reduced picture shows the font's own glyphs.
#pragma once
#include <cstdint>
#include <vector>

// The size the raster is shown at in an area of width x height pixels: its
// own when the area holds it, else the largest size of its shape the area
// holds, in whole pixels.
void picture_fit(int width, int height, int *fit_width, int *fit_height);

// The raster reduced to width x height pixels (at most its own size), row by
// row. Each pixel covers a block of one or more raster pixels and takes the
// colour lit most often in it (any but the background, 0; the higher colour
// number on a tie), or the background when none is lit: a line or a letter
// one pixel wide never falls between the pixels kept.
std::vector<unsigned char> picture_reduced(int width, int height);

// One axis of that reduction: full raster pixels (640 or 480) shown as
// cells pixels. Pixel k of the reduced picture covers the raster's pixels
// from start(k) up to, not including, start(k + 1); k may lie off the
// picture on either side, the blocks going on alike.
struct picture_axis {
    int cells, full;
    int64_t start(int64_t k) const;
    // The reduced pixel whose block holds raster pixel p.
    int64_t cell(int64_t p) const;
    // The most raster pixels that n reduced pixels take from a raster pixel
    // anywhere in a block up to the end of the block where they end, when
    // they begin at the first block starting at or after it.
    int64_t span(int64_t n) const;
};

// The least size a picture is shown at. Below 5/8 of its size texts, drawn
// so that the picture shown keeps the font's own letters, would take more
// than 8/5 of their room in the raster and leave the drawing too little.
constexpr int PICTURE_LEAST_WIDTH = 400, PICTURE_LEAST_HEIGHT = 300;

// The size the picture is shown at now, as the presenter that shows it last
// found it, and so the size texts are drawn for: the raster's own size while
// none reduces it (PNG files never do), and also below the least size (a
// terminal shows a notice then, a window the picture with its letters
// merged).
void picture_shown_at(int width, int height);
void picture_shown_size(int *width, int *height);
