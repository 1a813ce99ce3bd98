// Checked reads of the seismic and wind data file and the work arrays: a
// value is one whole token of its kind and in its range, or the file is
// refused with error 4 and the reading routine's label.
#pragma once
#include <cstdio>
#include <vector>

namespace orbexa {

bool le_int(FILE *f, int lo, int hi, int &v, const char *rotulo);
// A real greater than 0.
bool le_positivo(FILE *f, float &v, const char *rotulo);
bool le_positivos(FILE *f, float *v, int n, const char *rotulo);
// A zone: one of the capital letters in letras, given in either case;
// zona receives the capital.
bool le_zona(FILE *f, const char *letras, char &zona, const char *rotulo);
// Forces that are all finite numbers, or error 4.
bool finitos(const float *v, int n, const char *rotulo);
// Sizes a to n zeros; false after error 3 when memory runs out.
bool aloca(std::vector<float> &a, int n, const char *rotulo);

}  // namespace orbexa
