// A real as the suite's data files hold it: the text a writer puts in a
// record, and the value every reader gets back from that text. All the
// reals the editor writes go through here, so that the form of a real in a
// file is decided in one place.
#pragma once
#include <cstdio>
#include <string>

// The token of v in a record: "%f" (six decimals) where that keeps the value
// to 7 significant digits, else the value to 7 significant digits ("%.7g").
std::string real_texto(float v);
// The value a reader gets back from real_texto(v).
float real_lido(float v);
// Writes real_texto(v) to f followed by sep (a blank or a line break).
void escreve_real(FILE *f, float v, const char *sep);
