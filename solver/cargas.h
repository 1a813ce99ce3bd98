// The actions of a structure: their loads as read from the loads file, their
// results once analysed (in the same arrays), and the combinations of actions.
#pragma once
#include <cstdio>
#include <memory>
#include <vector>

#include "model/fich_sol.h"

namespace vesnado {

// Sizes in elements; every array is one block, zero at start. The loads are
// 4-byte reals added up as such (acumula); the results that replace them are
// double.
extern int nacao;         // number of actions
extern double *ffact;     // nacao x nelem x 6: fixed-end forces (local order:
                          // moment e, transverse e, axial e, moment d,
                          // transverse d, axial d); after the analysis the end
                          // forces (moment e, moment d, transverse e,
                          // transverse d, axial e, axial d)
extern double *fqact;     // nacao x npoin x 3: node loads; then displacements
extern double *setno;     // nacao x nboun x 3: settlements; then reactions
extern char *nome_accao;  // nacao x 25: action names
extern int ifcar, nrsol;  // characteristic selection present; its length
extern int *neetm;        // nacao flags (at least): list the action as characteristic
extern int ifcom, ncomb;  // combinations present; their number
extern char *nome_comb;   // ncomb x 25: combination names
extern float *facom;      // ncomb x nacao: factor of action j in combination i

constexpr int TAM_NOME = 25;

// Adds the load v to the entry a of a load array in 4-byte arithmetic: the
// sum rounded once to float is the float sum itself.
inline void acumula(double &a, float v) { a = float(a + v); }

// An open file closed on every way out, an error report that ends the run
// included.
struct fecha_fich {
    void operator()(FILE *f) const { std::fclose(f); }
};
using fich_ptr = std::unique_ptr<FILE, fecha_fich>;  // slot of an action or combination name

// Reads the loads file "%.8s.SOL" of structure nome, checked against the
// model, into the arrays below, echoing it to the open listing g; 0, or -1
// after its own report.
int intsol(FILE *g, const char *nome);
// Allocates ffact, fqact and setno for n actions; 0 or -1.
int ini_f(int n);
// Echoes and applies the load group gr of action ii: func takes types 1, 2,
// 3, 4 and 6, func1 types 5, 7, 8, 9 and 10.
void func(FILE *g, int ii, const grupo_cargas &gr);
void func1(FILE *g, int ii, const grupo_cargas &gr);
// 1 when n is even, else 0.
int par_imp(int n);
// Releases every array above and sets the counts to 0.
void fim_cargas();

// A bar as its span loads see it: its type (0..4), flexible length, rigid
// zones, and the hinge factor beta of its flexible part (types 2 and 3).
struct vao {
    int tipo;
    float l, le, ld;
    float beta;
};
// Adds to f (local order of the fixed-end forces) the forces of a span load
// of type ntcar (1..5) with the values v as the file holds them after the bar
// number: 1 {p}, 2 {q, p, a, c}, 3 {p}, 4 {P, a}, 5 {M, a}. codigo is the
// code of a type 1 load (2 = flexible part only).
void forcas_vao(const vao &b, int ntcar, const float *v, int codigo, double f[6]);

// ---- analysis of the actions, combinations and envelopes ----

// Analyses every action of structure fich; the results replace the action's
// loads in ffact, fqact and setno. 0, or -1 after its own report.
int comput(const char *fich);
// The work arrays of the analysis, allocated once for the run: the load
// vectors aslod, prescribed values pefix, displacements xdisp and reactions
// react of every action (nsvab each, one action after the other), and one
// action's fixed-end forces fload, node loads qload and end forces sfelem.
struct accao_trab {
    std::vector<double> aslod, pefix, xdisp, react, fload, qload, sfelem;
};
// Sizes them for the model; false when memory is short.
bool reserva_accao(accao_trab &w);
// The loads of action i in w: its load vector and prescribed values.
void carga_accao(int i, accao_trab &w);
// From action i's displacements and reactions in w, its end forces; the
// results replace the action's loads. 0, or -1 after its report (a result
// that is not a finite number within the range of a 4-byte real is
// refused).
int recupera_accao(int i, accao_trab &w);
// Load vector aslod = qload - the assembled fixed-end forces fload (6 x nelem,
// component-major) carried to global axes, each bar's in prload (nelem x 6)
// first, in threads; they are added in bar order.
void resfor(const double *fload, double *aslod, const double *qload, double *prload);
// End forces s (nelem x 6, local order) of the displacements xdisp: each
// bar's fixed-end forces ff (nelem x 6) plus its K.T' times its global
// displacements; the bars are shared by threads.
void baksuc(double *s, const double *xdisp, const double *ff);
// The six global displacements of bar ii: node e components 0..2, then node d.
void calc_k(int ii, double *disp, const int *lnods, const double *xdisp);
// Each bar's (moment e, transverse e, axial e, moment d, transverse d, axial d)
// becomes (moment e, moment d, transverse e, transverse d, axial e, axial d).
void troca_f(int nelem, double *p);
// Lists the results in the open listing g, after what it holds, writes them
// to the open drawing-description file dess, forms the combinations and the
// envelopes; 0, or -1 after its own report. The caller closes both.
int comsol(FILE *g, FILE *dess);

}  // namespace vesnado
