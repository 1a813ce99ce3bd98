// The 8 x 8 bitmap font: a PSF1 or PSF2 console font whose Unicode table maps
// each code page 860 byte to a glyph.
#pragma once
#include "platform/graphics.h"

// Loads the font file (name found without regard to case): GFX_OK, or why
// not; the font in use does not change on failure.
gfx_status font_load(const char *name);
// The glyph of a code page 860 byte: eight rows, the leftmost pixel in the
// high bit; the font's "?" where the font has no glyph for the character.
const unsigned char *font_glyph(unsigned char byte);
