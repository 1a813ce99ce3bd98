#include <gtest/gtest.h>

#include <cmath>

#include "solver/band.h"

using namespace vesnado;

namespace {

// One bar of length l (flexible length for types 1 to 4) with rigid zones
// le, ld and shear area A', of a material E = 1000, A = 0.5, I = 0.1, so
// EI = 100 and EA = 500.
struct barra {
    int tipo;
    float l, le, ld, area;
};

constexpr float E = 1000, A = 0.5f, I = 0.1f, NU = 0.25f, EI = E * I, EA = E * A;

void rigidez(const barra &b, float k[6][6], float *garea_depois = nullptr)
{
    const int matno[1] = {1}, tipo[1] = {b.tipo};
    const float props[3] = {E, A, I}, eleng[3] = {b.l, b.le, b.ld};
    float garea[1] = {b.area};
    m_smarie(0, matno, 3, k, eleng, props, tipo, NU, garea);
    if (garea_depois) *garea_depois = garea[0];
}

// The flexible part's stiffness carried to the bar's ends through its rigid
// zones, in double: the flexible ends move by v_e + le.theta_e and
// v_d - ld.theta_d. hinge 0: none, 2: at the end-d side, 3: at the end-e side.
void esperada(int hinge, double l, double le, double ld, double K[6][6])
{
    double k[6][6] = {};
    double ei = EI;
    if (hinge == 0) {
        double m[4][4] = {
            {4 * ei / l, 6 * ei / (l * l), 2 * ei / l, -6 * ei / (l * l)},
            {6 * ei / (l * l), 12 * ei / (l * l * l), 6 * ei / (l * l), -12 * ei / (l * l * l)},
            {2 * ei / l, 6 * ei / (l * l), 4 * ei / l, -6 * ei / (l * l)},
            {-6 * ei / (l * l), -12 * ei / (l * l * l), -6 * ei / (l * l), 12 * ei / (l * l * l)}};
        int at[4] = {0, 1, 3, 4};
        for (int r = 0; r < 4; r++)
            for (int c = 0; c < 4; c++) k[at[r]][at[c]] = m[r][c];
    } else {
        // A propped bar: the rotation of the fixed end th, none at the hinge.
        int th = hinge == 2 ? 0 : 3;
        double kv = 3 * ei / (l * l * l), kt = 3 * ei / (l * l);
        k[th][th] = 3 * ei / l;
        k[th][1] = k[1][th] = kt;
        k[th][4] = k[4][th] = -kt;
        k[1][1] = k[4][4] = kv;
        k[1][4] = k[4][1] = -kv;
    }
    k[2][2] = k[5][5] = EA / l;
    k[2][5] = k[5][2] = -EA / l;
    double H[6][6] = {};
    for (int i = 0; i < 6; i++) H[i][i] = 1;
    H[1][0] = le;
    H[4][3] = -ld;
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) {
            double s = 0;
            for (int a = 0; a < 6; a++)
                for (int b = 0; b < 6; b++) s += H[a][r] * k[a][b] * H[b][c];
            K[r][c] = s;
        }
}

void compara(const float k[6][6], const double K[6][6], double tol)
{
    double escala = 0;
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) escala = std::fmax(escala, std::fabs(K[r][c]));
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) EXPECT_NEAR(k[r][c], K[r][c], tol * escala) << "entry " << r << "," << c;
}

TEST(Rigidez, PlainBarIsTheClassicMatrix)
{
    float k[6][6];
    rigidez({0, 2, 0, 0, 0}, k);
    // EI = 100, l = 2: 4EI/l = 200, 2EI/l = 100, 6EI/l^2 = 150, 12EI/l^3 = 150, EA/l = 250.
    const float K[6][6] = {{200, 150, 0, 100, -150, 0},   {150, 150, 0, 150, -150, 0},
                           {0, 0, 250, 0, 0, -250},       {100, 150, 0, 200, -150, 0},
                           {-150, -150, 0, -150, 150, 0}, {0, 0, -250, 0, 0, 250}};
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) EXPECT_FLOAT_EQ(k[r][c], K[r][c]) << r << "," << c;
}

TEST(Rigidez, RigidZonesWithoutShearMatchTheTransformedFlexiblePart)
{
    struct {
        int tipo, hinge;
        float le, ld;
    } casos[] = {
        {1, 0, 0, 0}, {1, 0, 0.3f, 0.5f}, {2, 2, 0, 0}, {2, 2, 0.3f, 0.5f}, {3, 3, 0, 0}, {3, 3, 0.3f, 0.5f},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << " le " << c.le << " ld " << c.ld);
        float k[6][6];
        rigidez({c.tipo, 2, c.le, c.ld, 1e12f}, k);  // a shear area this large leaves no shear
        double K[6][6];
        esperada(c.hinge, 2, c.le, c.ld, K);
        compara(k, K, 1e-5);
    }
}

TEST(Rigidez, ShearReducesTheBendingTermsByTheClosedFormFactors)
{
    // G = E / 2.5 = 400, A' = 0.75: G.A' = 300; alpha = 6EI/(l^2 G A') = 0.5,
    // so phi = 1/2, beta1 = 1.25, beta2 = 0.5 (Timoshenko: Phi = 2 alpha = 1).
    float k[6][6], garea;
    rigidez({1, 2, 0, 0, 0.75f}, k, &garea);
    EXPECT_FLOAT_EQ(garea, 300);    // kept as G.A' once the matrix is formed
    EXPECT_FLOAT_EQ(k[1][1], 75);   // 12EI/l^3 / (1 + Phi)
    EXPECT_FLOAT_EQ(k[1][0], 75);   // 6EI/l^2 / (1 + Phi)
    EXPECT_FLOAT_EQ(k[0][0], 125);  // (4 + Phi) EI / (l (1 + Phi))
    EXPECT_FLOAT_EQ(k[3][0], 25);   // (2 - Phi) EI / (l (1 + Phi))
    EXPECT_FLOAT_EQ(k[2][2], 250);
}

TEST(Rigidez, HingeWithoutRigidZoneLeavesNoRotationalStiffnessThere)
{
    float k[6][6];
    rigidez({2, 2, 0.4f, 0, 0.75f}, k);
    for (int c = 0; c < 6; c++) {
        EXPECT_EQ(k[3][c], 0) << c;
        EXPECT_EQ(k[c][3], 0) << c;
    }
    EXPECT_GT(k[0][0], 0);
    rigidez({3, 2, 0, 0.4f, 0.75f}, k);
    for (int c = 0; c < 6; c++) EXPECT_EQ(k[0][c], 0) << c;
    EXPECT_GT(k[3][3], 0);
}

TEST(Rigidez, BothEndsHingedIsAxialOnlyAndUnknownTypesAreZero)
{
    float k[6][6];
    rigidez({4, 2, 0.3f, 0.2f, 0}, k);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) {
            bool axial = (r == 2 || r == 5) && (c == 2 || c == 5);
            EXPECT_FLOAT_EQ(k[r][c], axial ? (r == c ? 250 : -250) : 0) << r << "," << c;
        }
    rigidez({5, 2, 0, 0, 1}, k);
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) EXPECT_EQ(k[r][c], 0);
}

TEST(Rigidez, DirectionCosinesAndAxialStiffness)
{
    const int lnods[6] = {1, 2, 2, 3, 3, 1};
    const float coord[6] = {0, 0, 3, 4, 3, -1};
    float c, s;
    C_cosen(0, c, s, lnods, coord);
    EXPECT_FLOAT_EQ(c, 0.6f);
    EXPECT_FLOAT_EQ(s, 0.8f);
    C_cosen(1, c, s, lnods, coord);
    EXPECT_FLOAT_EQ(c, 0);
    EXPECT_FLOAT_EQ(s, -1);
    const int matno[2] = {2, 1};
    const float props[8] = {1000, 0.5f, 0.1f, 0, 2e8f, 0.02f, 0.1f, 0};
    EXPECT_FLOAT_EQ(calc_EA(0, 4, props, matno), 4e6f);
    EXPECT_FLOAT_EQ(calc_EA(1, 4, props, matno), 500);
}

}  // namespace
