// A listing shown page by page in a window: a page is as many lines of the
// file as the window has rows, each cut at the window's width; Left and
// Right shift the view sideways by half the width.
#pragma once
#include <vector>

namespace fendal {

// The main menu's routine: asks for a file and shows it.
unsigned char Visualiza();
// The file positions of the starts of fp's pages of rows lines: the first
// is the start of the file; a page is counted only when text is on it.
std::vector<long> CalcPages(int rows);
// Pages through fp in window Win until Escape.
void View(int Win);

}  // namespace fendal
