// Local stiffness of the five bar types in the bar's axes (rotation,
// transverse, axial at end e, then at end d) and direction cosines.
#include "solver/band.h"

#include <cmath>

namespace vesnado {

namespace {

// The axial terms every type shares.
void axial(float k[6][6], float EA, float l)
{
    // l is the flexible length alone, so the rigid zones add no axial flexibility.
    k[2][2] = EA / l;
    k[5][5] = EA / l;
    k[5][2] = -EA / l;
}

// Fills the lower triangle only; m_smarie mirrors it. With EI 8 and l 2 the end rotations get 16,
// the term between them 8, and the transverse terms 12.
void plana(float k[6][6], float EI, float l)
{
    k[0][0] = 4 * EI / l;
    k[3][3] = 4 * EI / l;
    k[1][1] = 12 * EI / (l * l * l);
    k[4][4] = 12 * EI / (l * l * l);
    k[1][0] = 6 * EI / (l * l);
    k[3][1] = 6 * EI / (l * l);
    k[4][0] = -6 * EI / (l * l);
    k[4][3] = -6 * EI / (l * l);
    k[4][1] = -12 * EI / (l * l * l);
    k[3][0] = 2 * EI / l;
}

// Rigid zones le, ld and shear through G.A'; garea becomes G.A'.
void rigida(float k[6][6], float EI, float E, float l, float le, float ld, float poisson, float &garea)
{
    float G = E / ((poisson + 1) * 2);
    float A = garea;
    // Overwrites the caller's entry, so a second call for the same bar would multiply by G again;
    // A keeps the area as read for alfa.
    garea = A * G;
    // alfa weighs bending against shear stiffness. As G.A' grows it tends to 0 and phi, beta1 and
    // beta2 to 1, so with le and ld zero the terms become those of plana.
    float alfa = 6 * EI / (l * l * G * A);
    float phi = 1 / (alfa * 2 + 1);
    float beta1 = alfa / 2 + 1;
    float beta2 = 1 - alfa;
    float l2 = l * l, l3 = l * l * l;
    k[0][0] = EI * (4 * phi * beta1 / l + 12 * le * phi / l2 + 12 * (le * le) * phi / l3);
    k[3][3] = EI * (4 * phi * beta1 / l + 12 * ld * phi / l2 + 12 * (ld * ld) * phi / l3);
    k[1][1] = 12 * EI * phi / l3;
    k[4][4] = 12 * EI * phi / l3;
    k[4][1] = -12 * EI * phi / l3;
    k[1][0] = 6 * EI * phi / l2 + 12 * EI * phi * le / l3;
    k[4][0] = -k[1][0];
    k[4][3] = -(6 * EI * phi / l2 + 12 * EI * phi * ld / l3);
    k[3][1] = -k[4][3];
    k[3][0] = EI * (2 * phi * beta2 / l + 6 * le * phi / l2 + 6 * ld * phi / l2 + 12 * le * ld * phi / l3);
}

// A hinge on the flexible part: at its end-d side (type 2) or its end-e
// side (type 3); beta takes the shear area as read.
void rotulada(float k[6][6], int tipo, float EI, float I, float l, float le, float ld, float poisson,
              float garea)
{
    // E cancels out of the ratio of bending to shear stiffness, leaving I, poisson and the area;
    // beta nears 1 as the area grows.
    float beta = 1 / (6 * I * (poisson + 1) / (l * l * garea) + 1);
    float l2 = l * l, l3 = l * l * l;
    float c = 3 * EI * beta / l3;
    k[1][1] = c;
    k[4][4] = c;
    k[4][1] = -c;
    if (tipo == 2) {
        // The hinge carries no moment, so a node's moment is the shear times its distance from the
        // hinge: l + le at end e, ld at end d. With ld zero, row 3 vanishes.
        k[1][0] = c * (l + le);
        k[4][0] = -c * (l + le);
        k[0][0] = 3 * EI * beta * (l + le) / l2 + 3 * EI * beta * (l + le) * le / l3;
        k[3][0] = c * (l + le) * ld;
        k[3][3] = c * (ld * ld);
        k[4][3] = -c * ld;
        k[3][1] = c * ld;
    } else {
        // The hinge now lies next to end e, so the arms are le and l + ld.
        k[1][0] = c * le;
        k[4][0] = -c * le;
        k[0][0] = c * (le * le);
        k[3][0] = c * (l + ld) * le;
        k[3][3] = 3 * EI * beta * (l + ld) / l2 + 3 * EI * beta * (l + ld) * ld / l3;
        k[4][3] = -c * (l + ld);
        k[3][1] = c * (l + ld);
    }
}

}  // namespace

void m_smarie(int i, const int *matno, int nprop, float smarie[6][6], const float *eleng, const float *props,
              const int *tipo, float poisson, float *garea)
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) smarie[r][c] = 0;
    // matno counts materials from 1; a row of nprop values starts with E, A and I.
    const float *p = props + (matno[i] - 1) * nprop;
    float E = p[0], A = p[1], I = p[2];
    float EA = E * A, EI = E * I;
    float l = eleng[3 * i], le = eleng[3 * i + 1], ld = eleng[3 * i + 2];
    switch (tipo[i]) {
    case 0: plana(smarie, EI, l); break;
    case 1: rigida(smarie, EI, E, l, le, ld, poisson, garea[i]); break;
    case 2:
    case 3: rotulada(smarie, tipo[i], EI, I, l, le, ld, poisson, garea[i]); break;
    // Only axial stiffness: the single off-diagonal term is mirrored here and all the bending
    // terms stay zero.
    case 4:
        axial(smarie, EA, l);
        smarie[2][5] = smarie[5][2];
        return;
    default: return;
    }
    axial(smarie, EA, l);
    for (int r = 0; r < 6; r++)
        for (int c = r + 1; c < 6; c++) smarie[r][c] = smarie[c][r];
}

void C_cosen(int i, float &cosen, float &sen, const int *lnods, const float *coord)
{
    // Node numbers count from 1, and the direction runs from e to d: (1, 1) to (4, 5) gives 0.6
    // and 0.8. The nodes must be apart, since L divides.
    const float *e = coord + 2 * (lnods[2 * i] - 1), *d = coord + 2 * (lnods[2 * i + 1] - 1);
    float dx = d[0] - e[0], dy = d[1] - e[1];
    float L = std::sqrt(dx * dx + dy * dy);
    cosen = dx / L;
    sen = dy / L;
}

float calc_EA(int i, int nprop, const float *props, const int *matno)
{
    const float *p = props + (matno[i] - 1) * nprop;
    return p[0] * p[1];
}

}  // namespace vesnado
