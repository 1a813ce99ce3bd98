// The structure drawn by the structure plotter in the middle of an entry.
#pragma once
#include <cstdio>

namespace quintaro {

// Offers the drawing; on S closes the structure file f, runs the plotter
// ("ESBOVIN.EXE ini NAME" for tipo 1, "ESBOVIN.EXE ttt NAME" for tipo 0)
// and reopens f at the point the entry had reached. 0 when the entry may go
// on (a declined offer included), -1 when the file could not be reopened or
// a directory could not be entered.
int vizualiza(int tipo, const char *nome, FILE *&f);

}  // namespace quintaro
