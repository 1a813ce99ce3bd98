// The structure drawn by the structure plotter in the middle of an entry.
#pragma once
#include <cstdio>

namespace quintaro {

// Offers the drawing; on S writes out what the structure file f holds and
// runs the plotter ("ESBOVIN.EXE ini NAME" for tipo 1, "ESBOVIN.EXE ttt
// NAME" for tipo 0), which reads the new version the entry is writing. 0
// when the entry may go on (a declined offer included), -1 when a write
// failed.
int vizualiza(int tipo, const char *nome, FILE *f);

}  // namespace quintaro
