// The whole plotter on the example, keys E, N and B: the picture it presents
// is the golden one, colour index for colour index. The golden picture is
// written again only by golden/regenera.sh, on purpose.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "structplot/tests/esbovin_teste.h"

using namespace esbovin;

namespace {

const char FONTE_SUITE[] = "/usr/share/consolefonts/Lat15-VGA8.psf.gz";

std::string le_gz(const char *caminho)
{
    std::string s;
    gzFile g = gzopen(caminho, "rb");
    if (!g) return s;
    char buf[4096];
    for (int n; (n = gzread(g, buf, sizeof buf)) > 0;) s.append(buf, size_t(n));
    gzclose(g);
    return s;
}

unsigned be32(const std::string &s, size_t at)
{
    return (unsigned char)s[at] << 24 | (unsigned char)s[at + 1] << 16 | (unsigned char)s[at + 2] << 8 |
           (unsigned char)s[at + 3];
}

// The colour indices of a 640 x 480 PNG of 4 bits a pixel with rows of
// filter 0, as the pictures are written; empty for anything else.
std::vector<unsigned char> indices(const std::string &png)
{
    std::string dados;
    for (size_t at = 8; at + 8 <= png.size();) {
        size_t n = be32(png, at);
        std::string tipo = png.substr(at + 4, 4);
        if (tipo == "IHDR" &&
            (be32(png, at + 8) != GFX_WIDTH || be32(png, at + 12) != GFX_HEIGHT || png[at + 16] != 4))
            return {};
        if (tipo == "IDAT") dados += png.substr(at + 8, n);
        at += 12 + n;
    }
    const size_t linha = 1 + GFX_WIDTH / 2;
    std::vector<unsigned char> cru(linha * GFX_HEIGHT), px;
    uLongf tam = cru.size();
    if (uncompress(cru.data(), &tam, (const Bytef *)dados.data(), dados.size()) != Z_OK || tam != cru.size())
        return {};
    for (int y = 0; y < GFX_HEIGHT; y++) {
        if (cru[y * linha] != 0) return {};
        for (int x = 0; x < GFX_WIDTH; x++) {
            unsigned char b = cru[y * linha + 1 + x / 2];
            px.push_back(x % 2 ? b & 0x0F : b >> 4);
        }
    }
    return px;
}

TEST_F(Esbovin, ExampleWithStructureNodesAndBarsIsTheGoldenPicture)
{
    std::string fonte = le_gz(FONTE_SUITE);
    if (fonte.empty()) GTEST_SKIP() << FONTE_SUITE << " not found";
    write_file(std::string("FONTES/") + GFX_FONT_FILE, fonte);
    std::ifstream in(EXEMPLO_DIR "/EXEMPLO.dat", std::ios::binary);
    poe("EXEMPLO.dat", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    setenv("KORVAN_PNG", (dir + "/png").c_str(), 1);
    ASSERT_EQ(plotter({"ttt", "EXEMPLO"}, "ENBF"), 0);
    unsetenv("KORVAN_PNG");
    std::vector<unsigned char> feito = indices(read_file(dir + "/png/korvan-0004.png"));
    std::vector<unsigned char> ouro = indices(read_file(GOLDEN_DIR "/exemplo_enb.png"));
    ASSERT_EQ(ouro.size(), size_t(GFX_WIDTH * GFX_HEIGHT)) << "golden picture unreadable";
    ASSERT_EQ(feito.size(), ouro.size()) << "picture unreadable";
    int diferentes = 0;
    for (size_t k = 0; k < ouro.size(); k++) diferentes += feito[k] != ouro[k];
    EXPECT_EQ(diferentes, 0);
    // The end: graphics closed, the suite's directory current.
    EXPECT_FALSE(gfx_is_open());
    EXPECT_EQ(std::filesystem::current_path(), dir);
}

}  // namespace
