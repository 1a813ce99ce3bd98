// The structure file "%.8s.dat": its one reader, which checks everything any
// program relies on (counts, ranges, whole tokens, lengths), and the writers
// of its records. Every program reads a structure through here, so that
// each accepts exactly the structures the solver accepts.
#pragma once
#include <cstdio>
#include <vector>

#include "model/gauto.h"
#include "model/recusa.h"

// One bar of a bar-type group (record 7.3): rigid lengths at end e and end d
// (m), shear area A' (m2).
struct barra_tipo {
    int barra;  // 1-based
    float Le, Ld, area;
};
// A bar-type group (records 7.2 and 7.3) as read.
struct grupo_tipo {
    int tipo;  // 0..4
    std::vector<barra_tipo> barras;
};

// The structure model as the file gives it, under the classic names; arrays
// row-major, numbers of nodes and bars 1-based as in the file.
struct modelo {
    char title[42] = "";  // blanks restored
    int inget = 0;        // 1: a generated geometry, described in gerador
    descricao gerador;
    int npoin = 0, nelem = 0, nboun = 0, nmats = 0, nprop = 0, noutp = 0;
    float poisson = 0;
    std::vector<float> coord;                  // npoin x 2: x, y
    std::vector<int> lnods;                    // nelem x 2: nodes at end e, end d
    std::vector<int> barras_lidas;             // a typed geometry: the bar numbers in the file's order
    std::vector<int> nos_lidos;                // and the node numbers
    std::vector<float> props;                  // nmats x nprop: E, A, I [, thermal coefficient]
    std::vector<int> Tipo_sec;                 // nmats: section type, as read
    std::vector<int> neetm;                    // nmats: bar count of each material, as read
    std::vector<int> matno;                    // nelem: material (1-based)
    std::vector<std::vector<int>> barras_mat;  // nmats: the bars listed for each (record 6), as read
    std::vector<grupo_tipo> tipos;             // the bar-type groups, as read (ntipos of them)
    std::vector<int> tipo_barra;               // nelem: bar type 0..4 (a bar in two groups: the last)
    std::vector<float> eleng;                  // nelem x 3: length (the flexible part for types 1..4), Le, Ld
    std::vector<float> garea;                  // nelem: shear area A' as read; empty without groups
    std::vector<int> ifpre;                    // 3 x npoin: restraint code 0 or 1 of each degree of freedom
    std::vector<int> nores;                    // nboun: supported node (0-based), in file order
};

// How much of the file a program reads. grelha: of a generated geometry its
// regular grid alone, nothing after it (what the editor has written before
// the changes: the structure plotter's "ini"); of a typed one the geometry.
// geometria: the geometry (records 1 to 3), and all of the file when more
// follows it, so that a structure being entered can be drawn and a whole
// one is checked as the solver checks it. tudo: the whole file.
enum class parte { grelha, geometria, tudo };

// Reads the structure file f into m. A refusal carries the numbered error
// of the routine that found the fault: DAECON 3 for a record that is not
// what the format says (a token that is not one whole number of its kind,
// a count, number or code out of range, E, A or I not above 0, a negative
// rigid length or shear area, Poisson's ratio outside (-1, 0.5], a support
// code other than 0 or 1); DAECON 11 for a structure that does not fit in
// memory; GLENGH 3 for a bar whose length is not a finite 4-byte real or a
// plain bar whose rigid zones are longer than it, GLENGH 2 for a bar of no
// length or of types 1 to 4 without flexible part, or of types 1 to 3
// without shear area; the generator's own errors (do_gerador).
recusa le_estrutura(FILE *f, modelo &m, parte p = parte::tudo);

// Records 7.1 to 7.3 (which the editor's configuration repeats): groups of
// types 0..4 with their bars (1..nelem), rigid lengths and shear areas not
// negative. False for a fault.
bool le_tipos(FILE *f, int nelem, std::vector<grupo_tipo> &tipos);

// The node-to-node length of bar i (0-based) of lnods over coord.
float comprimento_nos(const float *coord, const int *lnods, int i);
// The length of a bar kept in the model from its node-to-node length l:
// the flexible part for types 1 to 4; and whether the rigid zones Le, Ld
// fit it (a flexible part left for types 1 to 4; within the bar for a plain
// one). The editor checks a bar type with them as it is typed.
float comprimento_barra(int tipo, float l, float Le, float Ld);
bool zonas_cabem(int tipo, float l, float Le, float Ld);

// The records, one writer each, as the editor writes them (every real
// through escreve_real): 1 the title (blanks already as "_"), 2 inget,
// 3T.1 to 3T.3 the typed counts, a bar, a node; 3G.1 the frame's counts;
// 4 the counts and Poisson's ratio; 5.1 and 5.2 a material; 6 the bars of
// a material; 7.1 to 7.3 the bar types; 8 a support.
void escreve_titulo(FILE *f, const char *titulo);
void escreve_inget(FILE *f, int inget);
void escreve_contagens(FILE *f, int npoin, int nelem);
void escreve_barra(FILE *f, int barra, int e, int d);
void escreve_no(FILE *f, int no, float x, float y);
void escreve_grelha(FILE *f, const grelha &g);
void escreve_dados(FILE *f, int nboun, int nmats, int nprop, int noutp, float poisson);
void escreve_material(FILE *f, int jmats, int tipo_sec, const float *props, int nprop, int conta);
void escreve_barras_mat(FILE *f, const std::vector<int> &barras);
void escreve_ntipos(FILE *f, int ntipos);
void escreve_grupo(FILE *f, int tipo, int nbarras);
void escreve_barra_tipo(FILE *f, const barra_tipo &b);
void escreve_apoio(FILE *f, int no, const int codigo[3]);
