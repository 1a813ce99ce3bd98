/*
 * Reads a table of section types and writes the same records back. le_seccoes takes the count,
 * then le_seccao checks each type in turn, and the first value out of range refuses the file. The
 * shape decides through n_dimensoes how many dimensions are read and written.
 */
#include "model/seccoes.h"

#include "model/real.h"
#include "platform/tokens.h"

namespace {

constexpr int MAX_SECCOES = 20, MAXIMO = 32767;

bool positivo(FILE *f, float &v) { return read_real(f, v) && v > 0; }

bool le_seccao(FILE *f, int k, seccao &s)
{
    // A range of k to k admits one value, so the indices must run 0, 1, 2 in order.
    if (!read_int(f, k, k, s.indice) || !read_int(f, RECTANGULAR, A_E_I, s.forma) || !positivo(f, s.fcd) ||
        !positivo(f, s.fsyd))
        return false;
    for (int d = 0; d < n_dimensoes(s.forma); d++)
        if (!positivo(f, s.dim[d])) return false;
    if (s.forma == SECCAO_T && (s.dim[1] > s.dim[0] || s.dim[3] > s.dim[2])) return false;
    // Comes last because altura takes the depth from dim, filled above; a cover equal to it is
    // refused.
    return read_real(f, s.rec) && s.rec >= 0 && s.rec < altura(s) && read_int(f, 0, MAXIMO, s.nbarras);
}

}  // namespace

int n_dimensoes(int forma) { return forma == SECCAO_T ? 4 : 2; }

float altura(const seccao &s) { return s.forma == SECCAO_T ? s.dim[2] : s.dim[1]; }

recusa le_seccoes(FILE *f, std::vector<seccao> &s)
{
    int nmats;
    s.clear();
    if (!read_int(f, 1, MAX_SECCOES, nmats)) return {3, "SECCOES"};
    s.assign(nmats, {});
    for (int k = 0; k < nmats; k++)
        if (!le_seccao(f, k, s[k])) return {3, "SECCOES"};
    return {};
}

void escreve_nseccoes(FILE *f, int nmats) { std::fprintf(f, "%d\n", nmats); }

void escreve_seccao(FILE *f, const seccao &s)
{
    std::fprintf(f, "%d %d\n", s.indice, s.forma);
    escreve_real(f, s.fcd, "\n");
    escreve_real(f, s.fsyd, "\n");
    for (int d = 0; d < n_dimensoes(s.forma); d++) escreve_real(f, s.dim[d], " ");
    escreve_real(f, s.rec, " ");
    std::fprintf(f, "%d\n", s.nbarras);
}
