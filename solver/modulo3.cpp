// The drawing-description file "%.8s.DES": geometry, materials and bar types,
// supports, then the displacements and end forces of every action.
#include "solver/modulo3.h"

#include "kit/erro.h"
#include "model/fich_des.h"
#include "platform/files.h"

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
    des_geometria(f, coord, lnods, nelem, npoin, nandr, ntram);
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
    des_materiais(f, eleng, tipo_barra, matno, props, nelem, nprop, nmats);
    return f;
}

FILE *Apoio(FILE *f, int nboun, const int *ifpre, const int *nores)
{
    des_apoios(f, nboun, ifpre, nores);
    return f;
}

void Dcomsol(FILE *dess, int npoin, int nelem, const double *D, const double *S)
{
    des_accao(dess, npoin, nelem, D, S);
}

}  // namespace vesnado
