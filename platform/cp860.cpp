// Code page 860 to UTF-8, all 256 codes; control codes show their PC glyphs
// (code 0 shows as a blank, as on the PC).
#include "platform/cp860.h"

#include <cstring>

// Eight codes a row.
// clang-format off
const char *const cp860_utf8[256] = {
    "\x20", "\xe2\x98\xba", "\xe2\x98\xbb", "\xe2\x99\xa5", "\xe2\x99\xa6", "\xe2\x99\xa3", "\xe2\x99\xa0", "\xe2\x80\xa2",
    "\xe2\x97\x98", "\xe2\x97\x8b", "\xe2\x97\x99", "\xe2\x99\x82", "\xe2\x99\x80", "\xe2\x99\xaa", "\xe2\x99\xab", "\xe2\x98\xbc",
    "\xe2\x96\xba", "\xe2\x97\x84", "\xe2\x86\x95", "\xe2\x80\xbc", "\xc2\xb6", "\xc2\xa7", "\xe2\x96\xac", "\xe2\x86\xa8",
    "\xe2\x86\x91", "\xe2\x86\x93", "\xe2\x86\x92", "\xe2\x86\x90", "\xe2\x88\x9f", "\xe2\x86\x94", "\xe2\x96\xb2", "\xe2\x96\xbc",
    " ", "!", "\x22", "#", "$", "%", "&", "'",
    "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7",
    "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G",
    "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "[", "\x5c", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g",
    "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z", "{", "|", "}", "~", "\xe2\x8c\x82",
    "\xc3\x87", "\xc3\xbc", "\xc3\xa9", "\xc3\xa2", "\xc3\xa3", "\xc3\xa0", "\xc3\x81", "\xc3\xa7",
    "\xc3\xaa", "\xc3\x8a", "\xc3\xa8", "\xc3\x8d", "\xc3\x94", "\xc3\xac", "\xc3\x83", "\xc3\x82",
    "\xc3\x89", "\xc3\x80", "\xc3\x88", "\xc3\xb4", "\xc3\xb5", "\xc3\xb2", "\xc3\x9a", "\xc3\xb9",
    "\xc3\x8c", "\xc3\x95", "\xc3\x9c", "\xc2\xa2", "\xc2\xa3", "\xc3\x99", "\xe2\x82\xa7", "\xc3\x93",
    "\xc3\xa1", "\xc3\xad", "\xc3\xb3", "\xc3\xba", "\xc3\xb1", "\xc3\x91", "\xc2\xaa", "\xc2\xba",
    "\xc2\xbf", "\xc3\x92", "\xc2\xac", "\xc2\xbd", "\xc2\xbc", "\xc2\xa1", "\xc2\xab", "\xc2\xbb",
    "\xe2\x96\x91", "\xe2\x96\x92", "\xe2\x96\x93", "\xe2\x94\x82", "\xe2\x94\xa4", "\xe2\x95\xa1", "\xe2\x95\xa2", "\xe2\x95\x96",
    "\xe2\x95\x95", "\xe2\x95\xa3", "\xe2\x95\x91", "\xe2\x95\x97", "\xe2\x95\x9d", "\xe2\x95\x9c", "\xe2\x95\x9b", "\xe2\x94\x90",
    "\xe2\x94\x94", "\xe2\x94\xb4", "\xe2\x94\xac", "\xe2\x94\x9c", "\xe2\x94\x80", "\xe2\x94\xbc", "\xe2\x95\x9e", "\xe2\x95\x9f",
    "\xe2\x95\x9a", "\xe2\x95\x94", "\xe2\x95\xa9", "\xe2\x95\xa6", "\xe2\x95\xa0", "\xe2\x95\x90", "\xe2\x95\xac", "\xe2\x95\xa7",
    "\xe2\x95\xa8", "\xe2\x95\xa4", "\xe2\x95\xa5", "\xe2\x95\x99", "\xe2\x95\x98", "\xe2\x95\x92", "\xe2\x95\x93", "\xe2\x95\xab",
    "\xe2\x95\xaa", "\xe2\x94\x98", "\xe2\x94\x8c", "\xe2\x96\x88", "\xe2\x96\x84", "\xe2\x96\x8c", "\xe2\x96\x90", "\xe2\x96\x80",
    "\xce\xb1", "\xc3\x9f", "\xce\x93", "\xcf\x80", "\xce\xa3", "\xcf\x83", "\xc2\xb5", "\xcf\x84",
    "\xce\xa6", "\xce\x98", "\xce\xa9", "\xce\xb4", "\xe2\x88\x9e", "\xcf\x86", "\xce\xb5", "\xe2\x88\xa9",
    "\xe2\x89\xa1", "\xc2\xb1", "\xe2\x89\xa5", "\xe2\x89\xa4", "\xe2\x8c\xa0", "\xe2\x8c\xa1", "\xc3\xb7", "\xe2\x89\x88",
    "\xc2\xb0", "\xe2\x88\x99", "\xc2\xb7", "\xe2\x88\x9a", "\xe2\x81\xbf", "\xc2\xb2", "\xe2\x96\xa0", "\xc2\xa0",
};
// clang-format on

int cp860_from_utf8(const std::string &text, size_t at, size_t *len)
{
    // The result is a code from 128 to 255, or -1 with len telling why: 1 for a malformed
    // sequence, 0 for one cut off by the end of text, the full length for a character the upper
    // half of the page lacks. ASCII also gives -1, so callers deal with it first.
    unsigned char lead = text[at];
    // C0, C1 and F5 up never begin a valid sequence, and 80 to BF only continue one; they fall to
    // 0 with ASCII.
    size_t n = lead >= 0xF0 && lead <= 0xF4   ? 4
               : lead >= 0xE0 && lead <= 0xEF ? 3
               : lead >= 0xC2 && lead <= 0xDF ? 2
                                              : 0;
    // Only the bytes present are checked, so a sequence cut short but good so far keeps its n for
    // the end test below. Setting n to 0 also ends the loop.
    for (size_t k = 1; k < n && at + k < text.size(); k++)
        if (((unsigned char)text[at + k] & 0xC0) != 0x80) n = 0;
    if (n == 0) return *len = 1, -1;
    // E2 95 at the end of text wants three bytes and has two, so len is 0; E2 followed by "A" was
    // already refused above with len 1.
    if (at + n > text.size()) return *len = 0, -1;
    *len = n;
    // The search starts at 128, so the glyphs shown for control codes are not turned back into
    // those codes. For example C3 A7 (ç) matches entry 135.
    for (int b = 128; b < 256; b++)
        if (text.compare(at, n, cp860_utf8[b]) == 0) return b;
    return -1;
}

// Bytes below 128 are copied as they are, not through the table, so a newline stays a newline
// instead of becoming its glyph.
std::string cp860_to_utf8(const std::string &text)
{
    std::string s;
    for (unsigned char c : text) {
        if (c < 0x80) s += (char)c;
        else s += cp860_utf8[c];
    }
    return s;
}

// Stops at the first character that has no code, leaving in out what was converted before it. The
// two arguments must be different strings, since out is emptied before text is read.
bool utf8_to_cp860(const std::string &text, std::string *out)
{
    out->clear();
    for (size_t i = 0, len; i < text.size(); i += len) {
        len = 1;
        if ((unsigned char)text[i] < 0x80) {
            *out += text[i];
            continue;
        }
        int byte = cp860_from_utf8(text, i, &len);
        // This return also ends the loop for a cut sequence, whose len of 0 would never move i on.
        if (byte < 0) return false;
        *out += (char)byte;
    }
    return true;
}

namespace {

// The letters of the code page that have both cases, in the same order
// (the sources are compiled to code page 860: one byte a letter).
const char UPPER[] = "ÇÜÉÂÃÀÁÊÈÍÔÌÕÒÚÙÓÑΣΦ";
const char LOWER[] = "çüéâãàáêèíôìõòúùóñσφ";
// Letters pair by position, so equal lengths keep an index from one list inside the other; the
// order itself is not checked here.
static_assert(sizeof UPPER == sizeof LOWER);

// The byte of c in the other list, or c.
unsigned char other_case(unsigned char c, const char *from, const char *to)
{
    // The lists hold no ASCII, and without the bound a 0 would match the terminator.
    const char *at = c >= 0x80 ? std::strchr(from, (char)c) : nullptr;
    return at ? (unsigned char)to[at - from] : c;
}

}  // namespace

// Ç (128) is first in UPPER and becomes the first of LOWER, ç (135). A byte with no pair, such as
// a digit or a frame character, comes back unchanged.
unsigned char cp860_lower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return (unsigned char)(c - 'A' + 'a');
    return other_case(c, UPPER, LOWER);
}

unsigned char cp860_upper(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return (unsigned char)(c - 'a' + 'A');
    return other_case(c, LOWER, UPPER);
}

bool cp860_accented_letter(unsigned char c)
{
    // The gaps leave out the signs among the letters: 155 ¢, 156 £, 158 ₧ and 168 ¿. The ordinals
    // ª and º (166 and 167) count as letters, while the Greek ones from 224 up do not, though the
    // case functions change Σ and Φ.
    return (c >= 128 && c <= 154) || c == 157 || c == 159 || (c >= 160 && c <= 167) || c == 169;
}
