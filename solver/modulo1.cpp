// The tables of the structure data in the listing.
#include "solver/modulo1.h"

#include <algorithm>

#include "model/estrutura.h"
#include "model/formato.h"
#include "solver/fios.h"
#include "solver/portico.h"

namespace vesnado {

namespace {

// n entries three a line, each written by entrada(p, i, its column) in
// threads, an incomplete last line ended with the empty columns.
template <class E> void terco(FILE *f, int n, const char *apos_um, const char *apos_dois, E entrada)
{
    // The line count is n / 3 rounded up, and l counts from 0. With n = 7 there are (7 + 2) / 3 =
    // 3 lines, and the last, l = 2, has fim = min(7, 9) = 7 and so holds entry 6 alone. With n = 0
    // no line is asked for.
    escreve_linhas(f, (n + 2) / 3, [&](char *p, int l) {
        int fim = std::min(n, 3 * l + 3);
        for (int i = 3 * l; i < fim; i++) p = entrada(p, i, i - 3 * l);
        // A full line gets nothing here, because entrada itself ends the line when its column is
        // 2. A line cut short never reaches that column, so the filler must supply the empty
        // cells, the right border and the newline.
        if (fim - 3 * l == 1) p = junta(p, apos_um);
        else if (fim - 3 * l == 2) p = junta(p, apos_dois);
        return p;
    });
}

}  // namespace

// %42s is a minimum width: a shorter title is set to the right, and a longer one would push the
// border out, not be cut.
void quadro_titulo(FILE *f, const char *titulo)
{
    linha(f, 3);
    std::fprintf(f, "║  TÍTULO :              %42s           ║\n", titulo);
    linha(f, 1);
}

// Most counts come from m, but nnode and ndofn are the solver's globals, so toma_modelo must have
// set them first; daecon calls it before eco for this table's sake too. Called earlier, the table
// would show them as 0 or as a former structure left them.
void quadro_contagens(FILE *f, const modelo &m)
{
    std::fprintf(f, " Nº de Nós             =   %2d      Nº de Barras                   =   %2d\n", m.npoin,
                 m.nelem);
    std::fprintf(f, " Nº Nós por Barra      =   %2d      Nº de Graus de Libiberdade     =   %2d\n", nnode,
                 ndofn);
    std::fprintf(f, " Nº de Apoios          =   %2d      Nº de materiais                =   %2d\n", m.nboun,
                 m.nmats);
    std::fprintf(f, " Nº de propriedades    =   %2d      Tipo de Saída de Resultados    =   %2d\n", m.nprop,
                 m.noutp);
    std::fprintf(f, " Coeficiente de Poisson   ( Barras de Extremidades Rígidas )   =   %6.3f  \n\n",
                 m.poisson);
}

// props is row-major with nprop values a material: with nprop = 4, the second material (j = 1)
// reads props[4] to props[7]. The column heading exists for 3 or 4 properties, and any other count
// leaves the table without one.
void quadro_mat(FILE *f, const modelo &m)
{
    const int nprop = m.nprop;
    linha(f, 3);
    std::fputs("║    MATERIAL                          PROPRIEDADES                           ║\n", f);
    linha(f, 2);
    if (nprop == 3)
        std::fputs("║            E (Kpa)           A (m2)           I (m4)                        ║\n", f);
    else if (nprop == 4)
        std::fputs("║            E (Kpa)           A (m2)           I (m4)         C.Term (c)    ║\n", f);
    for (int j = 0; j < m.nmats; j++) {
        std::fprintf(f, "║  %2d   ", j + 1);
        for (int k = 0; k < nprop; k++) std::fprintf(f, "   %1.5E   ", m.props[j * nprop + k]);
        // A value such as 2.10000E+08 takes 17 columns with its margins. A row of three therefore
        // ends in 19 blanks, the 17 of the absent fourth column and the usual 2, which keeps the
        // right border in line.
        std::fputs(nprop == 4 ? "  ║\n" : "                   ║\n", f);
    }
    linha(f, 1);
}

void quadro_bar(FILE *f, const modelo &m)
{
    linha(f, 5);
    std::fputs("║   BARRA     NÓS    MAT. ║   BARRA     NÓS    MAT. ║   BARRA     NÓS    MAT. ║\n"
               "║           (e) (d)       ║           (e) (d)       ║           (e) (d)       ║\n",
               f);
    // Entries of the first two columns stop short of their right border, which the next entry
    // draws with its leading " ║". The fillers begin with the same " ║" to close the last cell
    // written, so the three strings must change together.
    terco(f, m.nelem, " ║                         ║                         ║\n",
          " ║                         ║\n", [&](char *p, int i, int coluna) {
              p = inteiro(junta(p, coluna == 0 ? "║    " : " ║    "), i + 1, 2);
              // The bar number is an index and needs + 1, while lnods and matno already hold
              // 1-based numbers and are listed as stored.
              p = inteiro(junta(p, "     "), m.lnods[2 * i], 2);
              p = inteiro(junta(p, "  "), m.lnods[2 * i + 1], 2);
              p = inteiro(junta(p, "   "), m.matno[i], 2);
              return junta(p, coluna == 2 ? "   ║\n" : "  ");
          });
    linha(f, 7);
}

void quadro_coord(FILE *f, const modelo &m)
{
    linha(f, 5);
    std::fputs("║  NÓS      COORDENADAS   ║  NÓS      COORDENADAS   ║  NÓS       COORDENADAS  ║\n"
               "║          X(m)      Y(m) ║          X(m)      Y(m) ║           X(m)     Y(m) ║\n",
               f);
    // Here a cell is complete without a trailing blank, so both the next entry and the fillers
    // start directly with the border, unlike the bars' table.
    terco(f, m.npoin, "║                         ║                         ║\n",
          "║                         ║\n", [&](char *p, int n, int coluna) {
              p = inteiro(junta(p, "║  "), n + 1, 2);
              p = fixo(junta(p, "     "), m.coord[2 * n], 3, false, 6);
              p = fixo(junta(p, "    "), m.coord[2 * n + 1], 3, false, 6);
              return coluna == 2 ? junta(p, "║\n") : p;
          });
    linha(f, 7);
}

// eco calls this when the structure has bar type groups; without them garea may have no elements
// to index. It also runs before mariec, which turns the garea of type 1 bars into G.A'.
void quadro_extr(FILE *f, const modelo &m)
{
    linha(f, 5);
    std::fputs("║   BARRA       TIPO      ║      EXTREMIDADES       ║       G*A'        L'    ║\n"
               "║                         ║    Le (m)     Ld (m)    ║     (KN/m2)      (m)    ║\n",
               f);
    linha(f, 9);
    for (int i = 0; i < m.nelem; i++) {
        // Bars of type 0 get no row, so the bar numbers listed may have gaps.
        if (m.tipo_barra[i] < 1 || m.tipo_barra[i] > 4) continue;
        const float *e = &m.eleng[3 * i];
        std::fprintf(f, "║    %2d     ", i + 1);
        std::fprintf(f, "    %2d        ║", m.tipo_barra[i]);
        // eleng keeps the flexible length first, then Le and Ld. The columns follow another order:
        // e[1] and e[2] here, e[0] last, after the shear area.
        std::fprintf(f, "   % 6.3f     % 6.3f     ║", e[1], e[2]);
        std::fprintf(f, "   % 7.3E     % 6.3f  ", m.garea[i], e[0]);
        std::fputs("║\n", f);
    }
    linha(f, 7);
}

void quadro_apoio(FILE *f, const modelo &m)
{
    linha(f, 4);
    std::fputs("║  NÓ DE APOIO            CÓDIGO       ║  NÓ DE APOIO            CÓDIGO       ║\n", f);
    for (int s = 0; s < m.nboun; s++) {
        // nores holds 0-based node indices and ifpre three codes a node: a support with nores[s] =
        // 4 reads ifpre[12] to ifpre[14] and is listed as node 5.
        const int *c = &m.ifpre[3 * m.nores[s]];
        // Two supports share a line: an even s opens it and leaves it unfinished, an odd s draws
        // the middle border and ends it.
        bool segundo = s % 2 == 1;
        std::fprintf(f, segundo ? "  ║      %2d              " : "║      %2d             ", m.nores[s] + 1);
        for (int k = 0; k < 3; k++) std::fprintf(f, "  %1d  ", c[k]);
        if (segundo) std::fputs(" ║\n", f);
    }
    // With an odd count, say 3, the last support (s = 2) has left its line open, so the empty
    // right half and the newline are added here.
    if (m.nboun % 2 == 1) std::fputs("  ║                                      ║\n", f);
    linha(f, 6);
}

}  // namespace vesnado
