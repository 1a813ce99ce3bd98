// The mapping of the structure onto the drawing viewport and the zoom dialog
// that enlarges or shifts it.
//
// Positions are worked in double and clamped to +-PIXEL_MAX before they
// become ints, so no zoom or translation can overflow them; a zero extent
// does not limit the scale.
#pragma once
#include "plot/mod.h"

namespace esbovin {

// The graphics mode, set when graphics open.
extern int maxX, maxY, maxColors;
extern double AspectRatio;

extern float xmin, ymin, compx, compy;  // extents: exact minima, width, height
extern float escala;                    // pixels per metre
extern float fampl, fatrx, fatry;       // zoom and translation factors
extern int totcol, totlin, Mcol, Mlin, deltah, deltav;

// Largest value the zoom dialog takes for any of its factors.
constexpr float FACTOR_MAX = 1.0e6f;

// Smallest x and y and the width and height of the nodes; all 0 without nodes.
void calc_comp(const float *coor, int n);
// Maps every node: kind 2 measures the extents first, kind 1 keeps them and
// adds the translation.
void zoom(int tipo, const float *coor, int *x, int *y);
// The zoom values at start and the first mapping.
void inicio_d();
// The zoom dialog in text mode, then the mapping of kind 1.
void ESCALAS(const float *coor, int *x, int *y);

}  // namespace esbovin
