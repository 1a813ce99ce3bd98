// PSF1 and PSF2 console fonts of 8 x 8 glyphs. The Unicode table of the file
// says which characters each glyph shows; every code page 860 byte is mapped
// through its Unicode character to a glyph once, when the font is loaded.
#include "platform/font.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "platform/cp860.h"
#include "platform/files.h"

namespace {

struct font {
    std::vector<unsigned char> glyphs;  // 8 bytes each
    int byte_glyph[256];
};
font loaded;

constexpr size_t LARGEST_FONT = 1 << 20;

bool read_whole(const char *name, std::string *bytes, bool *missing)
{
    FILE *f = dos_open(name, "rb");
    *missing = f == nullptr;
    if (!f) return false;
    char buf[8192];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes->size() <= LARGEST_FONT;)
        bytes->append(buf, n);
    bool ok = !std::ferror(f) && bytes->size() <= LARGEST_FONT;
    std::fclose(f);
    return ok;
}

uint32_t le32(const std::string &b, size_t at)
{
    return (uint32_t)(unsigned char)b[at] | (uint32_t)(unsigned char)b[at + 1] << 8 |
           (uint32_t)(unsigned char)b[at + 2] << 16 | (uint32_t)(unsigned char)b[at + 3] << 24;
}

// The code point of one UTF-8 character at b[at], advancing at; -1 when the
// bytes there are not one.
long utf8_next(const std::string &b, size_t &at, size_t end)
{
    unsigned char c = b[at++];
    int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0) return -1;
    long cp = more ? c & (0x3F >> more) : c;
    for (int k = 0; k < more; k++) {
        if (at >= end || ((unsigned char)b[at] & 0xC0) != 0x80) return -1;
        cp = cp << 6 | ((unsigned char)b[at++] & 0x3F);
    }
    return cp;
}

// PSF1: a 4-byte header; the table holds 16-bit characters per glyph, each
// glyph's list ended by 0xFFFF, sequences (after 0xFFFE) not used.
bool parse_psf1(const std::string &b, font *f, std::map<long, int> *table)
{
    int mode = (unsigned char)b[2], height = (unsigned char)b[3];
    size_t count = mode & 1 ? 512 : 256;
    if (height != GFX_GLYPH || b.size() < 4 + count * 8) return false;
    f->glyphs.assign(b.begin() + 4, b.begin() + 4 + (long)count * 8);
    if (!(mode & 6)) return true;
    size_t at = 4 + count * 8;
    for (size_t g = 0; g < count; g++) {
        bool sequence = false;
        for (;;) {
            if (at + 2 > b.size()) return false;
            unsigned u = (unsigned char)b[at] | (unsigned char)b[at + 1] << 8;
            at += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) sequence = true;
            else if (!sequence) table->emplace((long)u, (int)g);
        }
    }
    return true;
}

// PSF2: a header of eight 32-bit fields; the table holds UTF-8 characters
// per glyph, each list ended by 0xFF, sequences after 0xFE.
bool parse_psf2(const std::string &b, font *f, std::map<long, int> *table)
{
    if (b.size() < 32) return false;
    uint32_t header = le32(b, 8), flags = le32(b, 12), count = le32(b, 16), size = le32(b, 20);
    uint32_t height = le32(b, 24), width = le32(b, 28);
    if (width != GFX_GLYPH || height != GFX_GLYPH || size != 8 || count == 0 || count > 65536 ||
        header < 32 || header > b.size() || (b.size() - header) / 8 < count)
        return false;
    f->glyphs.assign(b.begin() + header, b.begin() + header + (long)count * 8);
    if (!(flags & 1)) return true;
    size_t at = header + (size_t)count * 8;
    for (uint32_t g = 0; g < count; g++) {
        bool sequence = false;
        for (;;) {
            if (at >= b.size()) return false;
            unsigned char c = b[at];
            if (c == 0xFF) {
                at++;
                break;
            }
            if (c == 0xFE) {
                sequence = true;
                at++;
                continue;
            }
            long cp = utf8_next(b, at, b.size());
            if (cp < 0) return false;
            if (!sequence) table->emplace(cp, (int)g);
        }
    }
    return true;
}

long cp860_code_point(int byte)
{
    std::string s = cp860_utf8[byte];
    size_t at = 0;
    return utf8_next(s, at, s.size());
}

}  // namespace

gfx_status font_load(const char *name)
{
    std::string b;
    bool missing;
    if (!read_whole(name, &b, &missing)) return missing ? GFX_FONT_MISSING : GFX_FONT_BAD;
    font f;
    std::map<long, int> table;
    bool parsed = false;
    try {
        if (b.size() >= 4 && (unsigned char)b[0] == 0x36 && (unsigned char)b[1] == 0x04)
            parsed = parse_psf1(b, &f, &table);
        else if (b.size() >= 4 && le32(b, 0) == 0x864AB572) parsed = parse_psf2(b, &f, &table);
    } catch (const std::bad_alloc &) {
        return GFX_NO_MEMORY;
    }
    if (!parsed) return GFX_FONT_BAD;
    int count = (int)(f.glyphs.size() / 8);
    // Without a table the glyphs stand in code page order.
    auto glyph_of = [&](long cp, int byte) {
        if (table.empty()) return byte < count ? byte : -1;
        auto it = table.find(cp);
        return it == table.end() ? -1 : it->second;
    };
    int question = glyph_of('?', '?');
    if (question < 0) question = 0;
    for (int byte = 0; byte < 256; byte++) {
        int g = glyph_of(cp860_code_point(byte), byte);
        f.byte_glyph[byte] = g < 0 ? question : g;
    }
    loaded = std::move(f);
    return GFX_OK;
}

const unsigned char *font_glyph(unsigned char byte)
{
    static const unsigned char blank[8] = {};
    if (loaded.glyphs.empty()) return blank;
    return &loaded.glyphs[(size_t)loaded.byte_glyph[byte] * 8];
}
