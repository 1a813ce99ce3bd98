// A test-only reader for the end-to-end checks of pictures in a terminal:
// finds texts in a screenshot by the glyphs of the graphics font, each 8 x 8
// glyph exactly (its set pixels lit, its other pixels dark), side by side.
//   findtext FONT PICTURE.pgm TEXT...
// FONT is found in the current directory (as graphics find theirs); the
// picture is a binary PGM in which any value above 0 is lit; each TEXT is
// UTF-8. Exit 0 when every text is found; else each missing one is named on
// a line of its own and the exit status is 1 (2 for a file that cannot be
// read).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp860.h"
#include "platform/font.h"

namespace {

struct picture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    bool lit(int x, int y) const { return pixels[(size_t)y * width + x] != 0; }
};

bool read_pgm(const char *name, picture *p)
{
    std::ifstream in(name, std::ios::binary);
    std::string magic;
    int most;
    if (!(in >> magic >> p->width >> p->height >> most) || magic != "P5" || most != 255 || p->width <= 0 ||
        p->height <= 0)
        return false;
    in.get();  // the one blank after the header
    p->pixels.assign((size_t)p->width * p->height, 0);
    return (bool)in.read(reinterpret_cast<char *>(p->pixels.data()), (std::streamsize)p->pixels.size());
}

// True when the glyph of byte stands with its top-left corner at (x, y).
bool glyph_at(const picture &p, int x, int y, unsigned char byte)
{
    const unsigned char *rows = font_glyph(byte);
    for (int r = 0; r < 8; r++)
        for (int k = 0; k < 8; k++)
            if (p.lit(x + k, y + r) != ((rows[r] & (0x80 >> k)) != 0)) return false;
    return true;
}

bool found(const picture &p, const std::string &text)
{
    int n = (int)text.size();
    for (int y = 0; y + 8 <= p.height; y++)
        for (int x = 0; x + 8 * n <= p.width; x++) {
            int i = 0;
            while (i < n && glyph_at(p, x + 8 * i, y, (unsigned char)text[(size_t)i])) i++;
            if (i == n) return true;
        }
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    picture p;
    if (argc < 3 || font_load(argv[1]) != GFX_OK || !read_pgm(argv[2], &p)) {
        std::fprintf(stderr, "usage: findtext FONT PICTURE.pgm TEXT...\n");
        return 2;
    }
    int missing = 0;
    for (int a = 3; a < argc; a++) {
        std::string text;
        if (!utf8_to_cp860(argv[a], &text) || !found(p, text)) {
            std::printf("%s\n", argv[a]);
            missing++;
        }
    }
    return missing ? 1 : 0;
}
