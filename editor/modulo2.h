// Small screens shared by the editor's entries: the S/N answer and the
// two choice popups of the global counts.
#pragma once

// Reads keys (cursor hidden) until one is 'S', 'N' (either case) or Escape;
// returns 'S', 'N' or 27.
char get_opccao();
// The " Delta T " popup: 4 properties (temperature present) or 3, printed
// at row 2, column 35 of window wj.
void M_nprop(int wj, int *nprop);
// The " RESULTADOS " popup: output type 1 to 3, printed at row 3, column 35 of wj.
void M_noutp(int wj, int *noutp);
