// The solved structure as the diagram plotter holds it: the model read from
// the drawing description, and the scratch files through which one action's
// loads, one action's results or one combination is fetched at a time.
#pragma once
#include <cstdio>
#include <vector>

namespace lumbrax {

extern int nelem, npoin, nandr, ntram, nmats, nprop, nboun, nacao, ncomb;
extern std::vector<int> lnods;    // 2 x nelem: nodes (1-based) at node 1, node 2
extern std::vector<float> coord;  // 2 x npoin: x, y
extern std::vector<float> props;  // nmats x nprop
extern std::vector<int> matno;    // nelem: material (1-based)
extern std::vector<float> led;    // 2 x nelem: rigid zone at node 1, node 2
extern std::vector<int> nores;    // nboun: support node (0-based)
extern std::vector<int> ifpre;    // 3 x nboun: restraint codes
// The action (or combination) drawn now: displacements and end forces with
// the second, third and sixth negated (M1, M2, T1, T2, N1, N2 of the diagram).
extern std::vector<float> deslx, desly, sfelem;
extern std::vector<int> newx, newy;
extern std::vector<float> facom;  // nacao: factors of the current combination
extern int sol, comb, titul;
extern char nome_accao[25], nome_comb[25];

// Longest structure name the plotter takes; names of files are formed from
// the bare name with "%.8s.DES" and "%.8s.SOL".
constexpr int TAM_ESTRUTURA = 8;

// Holds the scratch files for this run: a second plotter on the same DATA is
// refused (file error "AUX_S", "FILE_DS"). 0 or -1.
int tranca_aux();
// Lets the scratch files go at the end of the run.
void larga_aux();
// Reads nelem and npoin from the first record of "%.8s.DES"; 0, -1 after the
// file error "INI_FICH", 1 after the report of a damaged record.
int ini_fich(const char *nome);
// Loads structure nome: the model of "%.8s.DES", the loads of "%.8s.SOL"
// checked against it and copied to aux_D (the first action's name into
// nome_accao), the combinations to aux_CB (the first into nome_comb and
// facom), then the results of every action to aux_S, and the first action
// fetched. 0; -1 after the file error of "%.8s.DES" or "%.8s.SOL" that could
// not be opened, or of aux_D or aux_S that could not be created; 1 after the
// report of a file that does not hold what its records say, of too little
// memory, or of aux_CB that could not be created.
int l_desenho(const char *nome);
// The results of action i (0-based) into deslx, desly and sfelem; with flag 1
// from FONTES (DATA is entered for the read and left again). 0 or -1.
int get_accao(int flag, int i);
// The same into sf (6 x nelem), dx and dy (npoin each), leaving the action
// drawn now as it is.
int get_accao(int flag, int i, float *sf, float *dx, float *dy);
// The name and factors of combination i (0-based) into nome and fact (nacao
// values, from FONTES). 0 or -1.
int get_comb(int i, char *nome, float *fact);
// True when "%.8s.SOL" or "%.8s.dat" was changed after "%.8s.DES" was
// written: the results may not be those of the data.
bool resultados_antigos(const char *nome);
// Positions f, open on a scratch file of n records, after the header of
// record i, skipping the others by their stored sizes; false when there is
// no such record.
bool procura_registo(FILE *f, int i, int n);
// Releases what the stages up to etapa allocated (0 and 1: everything).
void liberta(int etapa);

}  // namespace lumbrax
