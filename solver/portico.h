// The structure model read from the structure file, and the stored matrices
// of the assembly that every action is solved with.
#pragma once
#include <cstdio>

namespace vesnado {

// Counts. ntram and nandr are 0 for a typed geometry; nnode = 2, ndofn = 3,
// nevab = 6, nsvab = 3 x npoin; LBAND is the half-bandwidth set by mariec.
extern int npoin, nelem, nboun, nmats, nprop, noutp, ntram, nandr, ntipos;
extern int nnode, ndofn, nevab, nsvab, LBAND;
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

// Assembles the band in double precision and stores it with each bar's T and
// K.T' (every entry of these rounded to six decimals, as a "%f" record holds
// it); 0 or -1.
int mariec(const char *fich);
// The stored matrices of bar (0-based).
void le_T(int bar, float T[6][6]);
void le_KT(int bar, float B[6][6]);
// Releases the stored matrices.
void liberta_matrizes();
// Copies the stored band (nsvab rows of LBAND) into p; 0, or -1 after its
// report when no band is stored for structure nome.
int le_astif(double *p, const char *nome);
// Hands over the stored band itself (the caller releases it with delete[]);
// no band after its report when none is stored for structure nome.
double *toma_astif(const char *nome);
void ini_astif(int lband, int nsvab, double *astif);
// Threads that share the row updates of the elimination of a band of 256
// columns or more; 0 (the default) takes one a processor available, up to
// eight.
extern int fios_eliminacao;
// Forward elimination of the band alone, the same for every right-hand side;
// 0, or -1 after the pivot error. A free pivot is refused when it is below
// 1e-10, or not above PIVOT_RELATIVO times its row's diagonal before the
// elimination: a mechanism leaves only round-off there.
constexpr double PIVOT_RELATIVO = 1e-9;
int elimina_banda(double *astif);
// One row's share of a step of the elimination: e[k] = e[k] - factor * r[k]
// for k < n, e and r apart.
void resta_linha(double *e, const double *r, double factor, int n);
// The same elimination applied to one right-hand side aslod, with the
// prescribed values pefix, on a band that elimina_banda has reduced.
void reduz_carga(const double *astif, double *aslod, const double *pefix);
// Forward elimination of the band and of aslod; 0, or -1 after the pivot error.
int gredoc(double *astif, double *aslod, double *pefix);
// Back substitution; xdisp and react (zeroed by the caller) get the
// displacements and the reactions of the restrained degrees of freedom.
void bak_1(double *xdisp, double *react, const double *astif, const double *aslod, const int *ifpre,
           const double *pefix);

}  // namespace vesnado
