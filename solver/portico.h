// The structure model read from the structure file, and the stored matrices
// of the assembly that every action is solved with.
#pragma once
#include <cstdio>

namespace vesnado {

// Counts. ntram and nandr are 0 for a typed geometry; nnode = 2, ndofn = 3,
// nevab = 6, nsvab = 3 x npoin.
extern int npoin, nelem, nboun, nmats, nprop, noutp, ntram, nandr, ntipos;
extern int nnode, ndofn, nevab, nsvab;
extern float poisson;
extern char title[42];  // the structure's title, blanks restored

// Arrays, row-major, one block each (null until read), those of the
// structure model as the reader returned it:
extern int *lnods;       // nelem x 2: nodes (1-based) at end e, end d
extern float *coord;     // npoin x 2: x, y
extern float *props;     // nmats x nprop: E, A, I [, thermal coefficient]
extern int *Tipo_sec;    // nmats: section type, as read
extern int *matno;       // nelem: material (1-based)
extern int *tipo_barra;  // nelem: bar type 0..4
extern float *eleng;     // nelem x 3: flexible length, Le, Ld
extern float *garea;     // nelem: shear area A' (G.A' for type 1 once its
                         // matrix is formed); null when ntipos = 0
extern int *ifpre;       // nsvab: restraint code, 0 free, 1 restrained
extern int *nores;       // nboun: node index (0-based) of each support

// Reads structure nomed ("%.8s.dat") into the model and echoes it to the open
// listing g; 0, or -1 after reporting the reader's refusal (the file is
// closed either way).
int daecon(const char *nomed, FILE *g);
// Releases the arrays as the driver's stages end: coord, matno, eleng,
// tipo_barra, garea, props / lnods, ifpre.
void fim_1();
void fim_2();
// Releases the whole model and the stored matrices, counts back to 0.
void liberta_modelo();

// Starts forming the pattern of the structure's matrix and the analysis of
// its factorisation, from the structure alone, in a thread of their own:
// the drawing description's model and the loads are written and read
// meanwhile. mariec waits for them (and forms them itself when they were not
// started).
void analisa_estrutura();
// Assembles the structure's matrix in double precision and stores it with
// each bar's T and K.T' (every entry of these rounded to six decimals, as a
// "%f" record holds it), after the analysis of its factorisation, whose
// size decides whether the structure fits in memory; 0 or -1.
int mariec(const char *fich);
// The stored matrices of bar (0-based).
void le_T(int bar, float T[6][6]);
void le_KT(int bar, float B[6][6]);
// Entry (r, c), r <= c, of the stored matrix (0 outside its pattern).
double rigidez(int r, int c);
// Releases the stored matrices and the factor.
void liberta_matrizes();
// Factorises the free components' part of the stored matrix, once for every
// action; 0, or -1 after its report: no matrix stored for structure nome, a
// pivot refused, or memory short. A free pivot is refused when it is below
// PIVOT_MINIMO, or not above PIVOT_RELATIVO times its component's diagonal
// before the factorisation: a mechanism leaves only round-off there.
constexpr double PIVOT_RELATIVO = 1e-9, PIVOT_MINIMO = 1e-10;
int gredoc(const char *nome);
// Releases the factor.
void liberta_factor();
// Substitutions of nrhs right-hand sides at once on the factor: aslod holds
// the load vectors and pefix the prescribed values (nsvab each, one after
// the other); xdisp and react get the displacements (the prescribed value
// at a restrained degree of freedom) and the reactions of the restrained
// ones. 0, or -1 after its report.
int bak_1(int nrhs, const double *aslod, const double *pefix, double *xdisp, double *react);

}  // namespace vesnado
