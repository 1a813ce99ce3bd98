// Palette PNG files of 16-colour pictures.
#pragma once
#include <string>

// The PNG bytes of a width x height picture of colour numbers 0..15 (one a
// byte, row by row) with its palette of 16 red, green, blue triples.
std::string png_encode(const unsigned char *pixels, int width, int height,
                       const unsigned char palette[16][3]);
// Writes them to path through a temporary file renamed into place, so that a
// reader never finds half a picture; false when that fails.
bool png_write(const std::string &path, const unsigned char *pixels, int width, int height,
               const unsigned char palette[16][3]);
