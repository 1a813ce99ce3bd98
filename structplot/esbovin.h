// The structure plotter: draws the geometry of one structure file, with its
// node and bar numbers on request and a zoom dialog. Started by the editor as
// "esbovin ini NAME" (the regular grid of a generated frame alone) or
// "esbovin ttt NAME" (the whole geometry).
#pragma once

namespace esbovin {

// 0 after F or Escape; 1 for a command line other than a mode word and a
// structure name that stays in DATA, and when the geometry cannot be read or
// the graphics cannot be opened.
int esbovin(int argc, char **argv);

// Opens graphics mode from FONTES and takes its size, colours and aspect.
void Initialize();
// Draws the frame, the status line and the scale box, and waits for a
// command key: Escape, or E N B Z C F in upper case.
int menu();

}  // namespace esbovin
