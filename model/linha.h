// The frame lines of the framed listings, shared by the solver's listing and
// the seismic and wind report.
#pragma once
#include <cstdio>

// A frame line of kind 1..9 (79 characters); other kinds write nothing.
// 1 closes a table and leaves an empty line, 2 separates a heading from its
// values, 3 opens a table; 4 to 9 are the two- and three-column forms.
void linha(FILE *f, int tipo);
