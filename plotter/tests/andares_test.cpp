// Storeys found from the geometry: generated frames numbered either way and
// typed frames.
#include <gtest/gtest.h>

#include <vector>

#include "plotter/mod5.h"

using namespace lumbrax;

namespace {

struct porticos {
    std::vector<float> coord;
    std::vector<int> lnods;
};

// A regular frame of ntram bays of 5 m and nandr storeys of 3 m numbered as
// the generator numbers it: with more bays than storeys node by node up each
// column line and bar by bar along the lines (columns of a line, then the
// beams of the bay to its right); otherwise level by level.
porticos gerado(int ntram, int nandr)
{
    porticos p;
    bool largo = ntram > nandr;
    auto no = [&](int c, int r) { return largo ? c * (nandr + 1) + r + 1 : r * (ntram + 1) + c + 1; };
    int npoin = (ntram + 1) * (nandr + 1), nelem = (2 * ntram + 1) * nandr;
    p.coord.resize(2 * size_t(npoin));
    for (int c = 0; c <= ntram; c++)
        for (int r = 0; r <= nandr; r++) {
            p.coord[2 * size_t(no(c, r) - 1)] = 5.0f * c;
            p.coord[2 * size_t(no(c, r) - 1) + 1] = 3.0f * r;
        }
    p.lnods.resize(2 * size_t(nelem));
    auto barra = [&](int numero, int n1, int n2) {
        p.lnods[2 * size_t(numero - 1)] = n1;
        p.lnods[2 * size_t(numero - 1) + 1] = n2;
    };
    for (int s = 1; s <= nandr; s++) {
        for (int c = 0; c <= ntram; c++)
            barra(largo ? 2 * c * nandr + s : (s - 1) * (2 * ntram + 1) + c + 1, no(c, s - 1), no(c, s));
        for (int b = 1; b <= ntram; b++)
            barra(largo ? (2 * b - 1) * nandr + s : (s - 1) * (2 * ntram + 1) + ntram + 1 + b, no(b - 1, s),
                  no(b, s));
    }
    return p;
}

std::vector<std::vector<int>> andares(const porticos &p, int nandr, int ntram)
{
    return calc_andar(nandr, ntram, int(p.lnods.size() / 2), int(p.coord.size() / 2), p.lnods.data(),
                      p.coord.data());
}

using linhas = std::vector<std::vector<int>>;

TEST(Andares, ATallGeneratedFrameHasItsBeamsStoreyByStorey)
{
    // 2 bays, 3 storeys: bars 1-3 columns, 4-5 beams, and so on (0-based below)
    porticos p = gerado(2, 3);
    EXPECT_EQ(andares(p, 3, 2), (linhas{{3, 4}, {8, 9}, {13, 14}}));
    EXPECT_NEAR(c_elengA({3, 4}, p.lnods.data(), p.coord.data()), 10.0, 1e-6);
}

TEST(Andares, AWideGeneratedFrameHasBeamsInEveryStorey)
{
    // 3 bays, 2 storeys, numbered column line by column line: the beams of
    // level 1 are bars 3, 7 and 11, of level 2 bars 4, 8 and 12
    porticos p = gerado(3, 2);
    EXPECT_EQ(andares(p, 2, 3), (linhas{{2, 6, 10}, {3, 7, 11}}));
}

TEST(Andares, TypedBarsAreOrderedByTheirLeftEnd)
{
    // the beams of the level typed out of order, one from right to left; an
    // inclined bar and a column rise above it
    porticos p;
    p.coord = {0, 0, 4, 0, 9, 0, 0, 3, 4, 3, 9, 3, 4, 5};
    p.lnods = {1, 4, 2, 5, 3, 6, 6, 5, 4, 5, 4, 7, 5, 7};
    // bars: 0-2 columns, 3 beam 9->4, 4 beam 0->4, 5 inclined, 6 column 4 up
    EXPECT_EQ(andares(p, 2, 3), (linhas{{4, 3}, {}}));
    // a storey holds at most ntram beams
    EXPECT_EQ(andares(p, 1, 1), (linhas{{4}}));
    EXPECT_NEAR(c_elengA({4, 3}, p.lnods.data(), p.coord.data()), 9.0, 1e-6);
}

TEST(Andares, LevelsAreTheNodesHigherThanAllBefore)
{
    const float coord[] = {0, 0, 5, 0, 0, 3, 5, 3, 0, 2, 0, 6, 5, 9};
    EXPECT_EQ(calc_no(coord, 7, 5), (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(calc_no(coord, 7, 2), (std::vector<int>{2, 5}));
    EXPECT_TRUE(calc_no(coord, 7, 0).empty());
}

// A frame typed node by node (no storeys in its description) has a storey
// at every level of its horizontal bars, as its generated twin has: the
// same frame numbered anyhow gives the same beams, and a beam at the lowest
// level (a continuous beam) is a storey too.
TEST(Andares, ATypedFrameHasAStoreyAtEveryLevelOfItsBeams)
{
    porticos p = gerado(2, 3);
    linhas geradas = andares(p, 3, 2);
    EXPECT_EQ(andares(p, 0, 0), geradas);
    // its bars typed in reverse order, each beam from its right end
    porticos q = p;
    int nelem = int(p.lnods.size() / 2);
    for (int b = 0; b < nelem; b++) {
        int n1 = p.lnods[2 * size_t(b)], n2 = p.lnods[2 * size_t(b) + 1];
        bool viga = p.coord[2 * size_t(n1 - 1) + 1] == p.coord[2 * size_t(n2 - 1) + 1];
        q.lnods[2 * size_t(nelem - 1 - b)] = viga ? n2 : n1;
        q.lnods[2 * size_t(nelem - 1 - b) + 1] = viga ? n1 : n2;
    }
    linhas invertidas;
    for (const auto &l : geradas) {
        invertidas.emplace_back();
        for (int b : l) invertidas.back().push_back(nelem - 1 - b);
    }
    EXPECT_EQ(andares(q, 0, 0), invertidas);
    // three beams in line at the foot and an inclined bar: one storey
    porticos viga;
    viga.coord = {0, 0, 4, 0, 9, 0, 12, 2};
    viga.lnods = {2, 3, 1, 2, 3, 4};
    EXPECT_EQ(andares(viga, 0, 0), (linhas{{1, 0}}));
}

}  // namespace
