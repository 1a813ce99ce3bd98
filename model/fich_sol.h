// The loads file "%.8s.SOL": the actions of a structure with their load
// groups, the characteristic selection and the combinations. One reader
// checks every value as every program relies on it and gives the file as it
// stands; the writers give each record its format.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "model/recusa.h"

// Load types: 1 uniform, 2 trapezoidal, 3 triangular, 4 point force and
// 5 moment on a bar, 6 fixed-end forces given directly, 7 force on a node,
// 8 settlement of a support, 9 temperature change of a bar, 10 of every bar.
constexpr int TIPOS_CARGA = 10;

// What the loads are checked against, filled by each program from its own
// structure.
struct limites_cargas {
    int nelem = 0, npoin = 0;
    std::vector<float> l;      // nelem: flexible length of each bar
    std::vector<int> nores;    // node (0-based) of each support
    std::vector<int> ifpre;    // 3 x npoin: restraint code of each degree of freedom
    bool temperatura = false;  // the materials have a thermal coefficient
    // What l may fall short of the solver's own lengths by (0 when they are
    // its own): a position up to l + folga lies on the flexible length.
    float folga = 0;
    double memoria_accao = 0;  // bytes the program needs for each action
};

// One entry of a load group, as the file holds it.
struct entrada_carga {
    int numero = 0;   // the bar, or the node of types 7 and 8 (1-based); 0 for type 10
    int codigo = 0;   // the extent code of type 1; the component 1..3 of types 7 and 8
    float v[6] = {};  // the reals that follow, in the file's order
};
struct grupo_cargas {
    int ntcar = 0, kelem = 0;  // type and count as read; type 10 has one entry whatever its count
    std::vector<entrada_carga> entradas;
};
struct accao_sol {
    std::string nome;  // the name token (blanks as '_'), at most 24 characters
    std::vector<grupo_cargas> grupos;
};
struct combinacao_sol {
    std::string nome;
    std::vector<float> facom;  // the factor of each action
};
struct cargas_sol {
    std::vector<accao_sol> accoes;
    int ifcar = 0;
    std::vector<int> neetm;  // the nrsol selection flags, when ifcar is not 0
    int ifcom = 0;
    std::vector<combinacao_sol> combinacoes;  // ncomb of them, when ifcom is not 0
};

// How many reals an entry of type ntcar holds.
int reais_carga(int ntcar);
// True when a position a along a flexible length l lies on it; the margin
// takes the rounding of a length formed from the coordinates.
bool na_barra(float a, float l);

// Reads the whole loads file f into c. A refusal, under the label rotina:
// 3 a value missing or not a whole token of its kind, a count the file
// cannot hold; 8 a type outside 1 to 10, a bar or node that does not exist,
// a position off the flexible length, a trapezoid without length or
// resultant, a settlement off the supports, a temperature change without the
// thermal coefficient; 9 a settlement in a free direction; 11 more actions
// than the memory holds.
recusa le_sol(FILE *f, const limites_cargas &lim, const char *rotina, cargas_sol &c);

// The records as the editor writes them: a count "%d\n" (records 1, 3, 6, 7,
// 9 and 10), a name "%s\n" (2 and 11), a group "%d %d\n" (4), an entry of
// its type (5), one flag "%d " of record 8 and one factor of record 12, and
// the line end of those two records.
void sol_contagem(FILE *f, int n);
void sol_nome(FILE *f, const char *nome);
void sol_grupo(FILE *f, int ntcar, int kelem);
void sol_entrada(FILE *f, int ntcar, const entrada_carga &e);
void sol_selecao(FILE *f, int flag);
void sol_factor(FILE *f, float v);
void sol_fim_linha(FILE *f);
