// A small 8 x 8 console font for the graphics tests, in both PSF formats,
// whose glyphs are easy to recognise on the raster.
#pragma once
#include <string>

// Glyphs of the test font, each recognisable: M fills its cell, X is a cross.
const unsigned char SOLID[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
const unsigned char CROSS[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
const unsigned char QUESTION[8] = {0x3C, 0x42, 0x02, 0x0C, 0x10, 0x00, 0x10, 0x00};
const unsigned char CEDILLA[8] = {0x00, 0x3C, 0x40, 0x40, 0x3C, 0x08, 0x30, 0x00};
inline constexpr int CEDILLA_GLYPH = 200, SEQUENCE_GLYPH = 201;

inline const unsigned char *test_glyph(int g)
{
    static const unsigned char none[8] = {};
    if (g == 'M') return SOLID;
    if (g == 'X') return CROSS;
    if (g == '?') return QUESTION;
    if (g == CEDILLA_GLYPH) return CEDILLA;
    return none;
}

// 256 glyphs; ASCII glyphs show their own characters, glyph 200 shows U+00E7
// (ç), glyph 201 only a sequence with U+00C7 (Ç), which is no mapping.
inline std::string psf1_font()
{
    std::string f("\x36\x04\x02\x08", 4);
    for (int g = 0; g < 256; g++) f.append(reinterpret_cast<const char *>(test_glyph(g)), 8);
    auto u16 = [&](unsigned v) { f += (char)(v & 0xFF), f += (char)(v >> 8); };
    for (int g = 0; g < 256; g++) {
        if (g < 128) u16((unsigned)g);
        if (g == CEDILLA_GLYPH) u16(0xE7);
        if (g == SEQUENCE_GLYPH) u16(0xFFFE), u16(0xC7), u16(0x327);
        u16(0xFFFF);
    }
    return f;
}

inline std::string psf2_font()
{
    std::string f;
    auto u32 = [&](unsigned v) {
        for (int k = 0; k < 4; k++) f += (char)((v >> (8 * k)) & 0xFF);
    };
    for (unsigned v : {0x864AB572u, 0u, 32u, 1u, 256u, 8u, 8u, 8u}) u32(v);
    for (int g = 0; g < 256; g++) f.append(reinterpret_cast<const char *>(test_glyph(g)), 8);
    for (int g = 0; g < 256; g++) {
        if (g < 128) f += (char)g;
        if (g == CEDILLA_GLYPH) f += "\xC3\xA7";
        if (g == SEQUENCE_GLYPH) f += "\xFE\xC3\x87\xCC\xA7";
        f += '\xFF';
    }
    return f;
}
