// Structures typed or generated on the editor's screens: the files written,
// and the solver's run on them.
#include <cstdio>
#include <sstream>
#include <utility>

#include "editor_teste.h"

namespace {

using namespace teclas;

// A portal 4 m wide and 3 m high, fixed at both feet, typed node by node:
// the keys up to the preview offer, and from the global counts to the end.
std::string portal_geometria(const std::string &nome)
{
    return geometria(nome) + sim("Portal simples") + "N" + n("4") + sim("3") + n("1") + n("1") + sim("2") + n("2") +
           n("2") + sim("3") + n("3") + n("4") + sim("3") + n("1") + n("0") + sim("0") + n("2") + n("0") + sim("3") +
           n("3") + n("4") + sim("3") + n("4") + n("4") + sim("0");
}
std::string portal_resto()
{
    return n("2") + n("1") + NAO + "{Down}{Down}{Enter}" + n("0.2") + SIM + SIM + sim("B25") + sim("A400") + n("0.3") +
           n("0.5") + n("0.03") + SIM + sim("0") + n("1") + n("1") + n("1") + sim("1") + n("4") + n("1") + n("1") + sim("1");
}

const char *const PORTAL_DAT =
    "Portal_simples\n0\n4 3\n1\n1 2\n2\n2 3\n3\n4 3\n"
    "1\n0.000000 0.000000\n2\n0.000000 3.000000\n3\n4.000000 3.000000\n4\n4.000000 0.000000\n"
    "2 1 3 3 0.200000\n0 0\n29000000.000000 0.150000 0.003125 3\n0\n1 1 1 1\n4 1 1 1\n";
const char *const PORTAL_CFG = "Portal_simples\n0\n3 4\n2 1 3\n0\n";
const char *const PORTAL_SEC = "1\n0 0\n13.300000\n348.000000\n0.300000 0.500000 0.030000 3\n";
// A horizontal force of 10 kN at the top of the left column.
const char *const PORTAL_SOL = "1\nVENTO\n1\n7 1\n2 3 10.000000\n0\n0\n";

// Sums of the vertical and horizontal support reactions of the first action
// in a listing.
std::pair<double, double> soma_reaccoes(const std::string &res)
{
    size_t p = res.find("REACÇÕES NOS APOIOS");
    EXPECT_NE(p, std::string::npos);
    std::istringstream in(res.substr(p == std::string::npos ? 0 : p));
    double v = 0, h = 0;
    int linhas = 0;
    for (std::string l; std::getline(in, l) && linhas < 12; linhas++) {
        for (char &c : l)
            if ((unsigned char)c >= 128) c = ' ';
        int no;
        double m, fv, fh;
        if (std::sscanf(l.c_str(), "%d %lf %lf %lf", &no, &m, &fv, &fh) == 4) v += fv, h += fh;
    }
    return {v, h};
}

}  // namespace

TEST_F(Editor, TypedPortalIsWrittenAndSolved)
{
    ASSERT_EQ(corre(portal_geometria("PORTAL") + "N" + portal_resto() + SIM + SAIR), 0) << mensagem();
    EXPECT_EQ(le("PORTAL.dat"), PORTAL_DAT);
    EXPECT_EQ(le("PORTAL.cfg"), PORTAL_CFG);
    EXPECT_EQ(le("PORTAL.SEC"), PORTAL_SEC);
    poe("PORTAL.SOL", PORTAL_SOL);
    EXPECT_EQ(resolve("PORTAL"), 0);
    // The supports carry the 10 kN to the right and no net vertical force.
    auto [v, h] = soma_reaccoes(le("PORTAL.RES"));
    EXPECT_NEAR(h, -10.0, 0.002);
    EXPECT_NEAR(v, 0.0, 0.002);
}

// A 2 x 2 frame without the middle column of storey 1: the foot node of that
// column is left bare and the generator drops it, so the frame has 8 nodes
// (not 9) and 9 bars, and the supports are typed against the generator's
// numbers: nodes 1 and 2 (the former node 3) at the base.
TEST_F(Editor, RemovalThatLeavesABareNodeTakesTheGeneratorsCounts)
{
    std::string k = geometria("SEMCOL") + sim("Sem coluna") + "S" + n("2") + sim("2") + n("0") + sim("4") + sim("4") +
                    SIM + n("0") + sim("3") + sim("3") + SIM + "N" + n("1") + n("0") + sim("0") + n("1") + n("1") +
                    sim("2") + "N";
    k += n("2") + n("1") + NAO + "{Down}{Down}{Enter}" + n("0.2") + SIM + SIM + sim("B30") + sim("A500") + n("0.3") +
         n("0.3") + n("0.03") + SIM + sim("0");
    k += n("1") + n("1") + n("1") + sim("1") + n("2") + n("1") + n("1") + sim("1") + SIM + SAIR;
    ASSERT_EQ(corre(k), 0) << mensagem();
    EXPECT_EQ(le("SEMCOL.cfg"), "Sem_coluna\n1\n9 8\n2 1 3\n0\n");
    EXPECT_EQ(le("SEMCOL.dat"),
              "Sem_coluna\n1\n2 2 1 0 0\n2 0.000000\n4.000000 4.000000 \n2 0.000000\n3.000000 3.000000 \n1 0 0\n1 1 2\n"
              "2 1 3 3 0.200000\n0 0\n30500000.000000 0.090000 0.000675 9\n0\n1 1 1 1\n2 1 1 1\n");
    poe("SEMCOL.SOL", "1\nPESO\n1\n7 1\n4 2 10.000000\n0\n0\n");
    EXPECT_EQ(resolve("SEMCOL"), 0);
    // 10 kN down at node 4 (the middle of the first floor) reaches the two bases.
    auto [v, h] = soma_reaccoes(le("SEMCOL.RES"));
    EXPECT_NEAR(v, -10.0, 0.002);
    EXPECT_NEAR(h, 0.0, 0.002);
}
