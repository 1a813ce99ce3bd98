// Seismic storey forces by the static method: the frequency from the
// structure type, the seismic coefficient from the frequency, the terrain
// and the zone, and the total force beta * sum G shared in proportion to
// weight times level.
#pragma once
#include <cstdio>

#include "model/fich_sis.h"

namespace orbexa {

// Reads the seismic lines of the data file f and appends the seismic tables
// to the report fr; 0 once the force table is written, otherwise the number
// of the error shown (4: the file is refused).
int calc_sismo(FILE *f, FILE *fr);
// The static method: its data (s holds the method) read from f, then its
// tables.
int calc_sismoe(FILE *f, FILE *fr, sismo_sis &s);
// Frequency (Hz) of structure type tipoe 1..3; lado is the storey width of type 3.
float calc_freqe(int tipoe, float lado);
// The seismic coefficient for terrain type tipo 1..3 and zone 'A'..'D',
// bounded by 0.04 alpha and 0.16 alpha; writes the seismic data table.
float calc_beta(float freq, char zona, int tipo, FILE *fr);

}  // namespace orbexa
