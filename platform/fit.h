// The picture in a graphics area smaller than the raster: scaled down with its
// shape kept, so that a terminal or a display of less than 640 x 480 pixels
// still shows the whole of it.
#pragma once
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
