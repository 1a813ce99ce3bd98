// Wind storey forces: external pressure coefficients from the building's
// proportions, the dynamic pressure at each storey level, exposed areas.
#pragma once
#include <cstdio>

namespace orbexa {

// Reads the wind lines of the data file f and appends the wind tables to
// the report fr; 0 once the force table is written, otherwise the number of
// the error shown (4: the file is refused).
int calc_vento(FILE *f, FILE *fr);
void calc_sgpi(float &sigpi);
// The coefficients for wind along x and y; 0, or the number of the error
// that puts the building outside the table (5: h/b above 6, 6: a/b above 4).
int calc_sgpe(float lx, float ly, float &sigpex, float &sigpey);
// Level of the top of each storey above the base.
void calc_hto(float *hto, const float *hp);
// Dynamic pressures at the levels hto, roughness tipo, zone 'A' or 'B'.
void calc_w(const float *hto, float *w, int tipo, char zona);
void calc_axy(float *ax, float *ay, const float *hp, float lx, float ly);

}  // namespace orbexa
