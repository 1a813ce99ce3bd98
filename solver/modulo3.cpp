// The drawing-description file "%.8s.DES": geometry, materials and bar types,
// supports, then the displacements and end forces of every action. The
// records of the bars and nodes are formatted in threads ("%f" as printf
// writes it) and written in order.
#include "solver/modulo3.h"

#include "kit/erro.h"
#include "platform/files.h"
#include "solver/fios.h"
#include "solver/formato.h"

namespace vesnado {

namespace {

void nome_des(char *fich, size_t n, const char *nome) { std::snprintf(fich, n, "%.8s.DES", nome); }

}  // namespace

int geom_des(const float *coord, const int *lnods, int nelem, int npoin, int nandr, int ntram,
             const char *nomef)
{
    char fich[16];
    nome_des(fich, sizeof fich, nomef);
    FILE *f = dos_open(fich, "w");
    if (!f) {
        erro_fich(fich, "MGEOM-D");
        return -1;
    }
    std::fprintf(f, "%d %d %d %d\n", nelem, npoin, nandr, ntram);
    escreve_linhas(f, nelem, [&](char *p, int i) {
        return p + std::sprintf(p, "%d %d\n", lnods[2 * i], lnods[2 * i + 1]);
    });
    escreve_linhas(f, npoin, [&](char *p, int n) {
        p = fixo(p, coord[2 * n], 6);
        *p++ = ' ';
        p = fixo(p, coord[2 * n + 1], 6);
        *p++ = '\n';
        return p;
    });
    std::fclose(f);
    return 0;
}

FILE *Mseccao(const float *eleng, const int *tipo_barra, const int *matno, const float *props, int nelem,
              int nprop, int nmats, const char *nome)
{
    char fich[16];
    nome_des(fich, sizeof fich, nome);
    FILE *f = dos_open(fich, "a");
    if (!f) {
        erro_fich(fich, "MSECCAO");
        return nullptr;
    }
    std::fprintf(f, "%d %d\n", nmats, nprop);
    for (int m = 0; m < nmats; m++) {
        std::fprintf(f, "%d ", m + 1);
        for (int k = 0; k < nprop; k++) std::fprintf(f, "%f ", props[m * nprop + k]);
        std::fputs("\n", f);
    }
    escreve_linhas(f, nelem, [&](char *p, int i) { return p + std::sprintf(p, "%d ", matno[i]); });
    std::fputs("\n", f);
    escreve_linhas(f, nelem, [&](char *p, int i) {
        p += std::sprintf(p, "%d %d ", i, tipo_barra[i]);
        p = fixo(p, eleng[3 * i + 1], 6);
        *p++ = ' ';
        p = fixo(p, eleng[3 * i + 2], 6);
        *p++ = '\n';
        return p;
    });
    return f;
}

FILE *Apoio(FILE *f, int nboun, const int *ifpre, const int *nores)
{
    std::fprintf(f, "%d\n", nboun);
    for (int s = 0; s < nboun; s++) {
        std::fprintf(f, "%d ", nores[s]);
        for (int k = 0; k < 3; k++) std::fprintf(f, "%d ", ifpre[3 * nores[s] + k]);
        std::fputs("\n", f);
    }
    return f;
}

// Each record is one line of values written "%f " (the formatting is most of
// the time of a large structure's output), ended by "\n".
void Dcomsol(FILE *dess, int npoin, int nelem, const double *D, const double *S)
{
    auto registo = [](char *p, const double *v, int n) {
        for (int k = 0; k < n; k++) {
            p = fixo(p, v[k], 6);
            *p++ = ' ';
        }
        *p++ = '\n';
        return p;
    };
    escreve_linhas(dess, npoin, [&](char *p, int n) { return registo(p, D + 3 * n + 1, 2); });
    escreve_linhas(dess, nelem, [&](char *p, int b) { return registo(p, S + 6 * b, 6); });
}

}  // namespace vesnado
