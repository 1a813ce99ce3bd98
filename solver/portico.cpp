// The structure model: read by the model's reader, echoed to the listing
// from what it returned, and held for the solution stages under the classic
// names.
#include "solver/portico.h"

#include <cstdio>
#include <vector>

#include "kit/erro.h"
#include "kit/fich.h"
#include "model/estrutura.h"
#include "solver/modulo1.h"

namespace vesnado {

int npoin, nelem, nboun, nmats, nprop, noutp, ntram, nandr, ntipos;
int nnode, ndofn, nevab, nsvab;
float poisson;
char title[42];
int *lnods, *Tipo_sec, *matno, *tipo_barra, *ifpre, *nores;
float *coord, *props, *eleng, *garea;

namespace {

// The structure as read: the model's arrays are its own.
modelo lido;

template <class T> T *bloco(std::vector<T> &v) { return v.empty() ? nullptr : v.data(); }

template <class T> void liberta(T *&p, std::vector<T> &v)
{
    v = {};
    p = nullptr;
}

// The counts and arrays of the model from the structure read.
void toma_modelo()
{
    std::snprintf(title, sizeof title, "%s", lido.title);
    npoin = lido.npoin;
    nelem = lido.nelem;
    nboun = lido.nboun;
    nmats = lido.nmats;
    nprop = lido.nprop;
    noutp = lido.noutp;
    poisson = lido.poisson;
    ntipos = int(lido.tipos.size());
    ntram = lido.inget == 1 ? lido.gerador.g.ntram : 0;
    nandr = lido.inget == 1 ? lido.gerador.g.nandr : 0;
    nnode = 2;
    ndofn = 3;
    nevab = 6;
    nsvab = 3 * npoin;
    lnods = bloco(lido.lnods);
    coord = bloco(lido.coord);
    props = bloco(lido.props);
    Tipo_sec = bloco(lido.Tipo_sec);
    matno = bloco(lido.matno);
    tipo_barra = bloco(lido.tipo_barra);
    eleng = bloco(lido.eleng);
    garea = bloco(lido.garea);
    ifpre = bloco(lido.ifpre);
    nores = bloco(lido.nores);
}

// The structure data tables of the listing, in their order.
void eco(FILE *g, const modelo &m)
{
    quadro_titulo(g, m.title);
    quadro_contagens(g, m);
    quadro_mat(g, m);
    quadro_bar(g, m);
    quadro_coord(g, m);
    if (!m.tipos.empty()) quadro_extr(g, m);
    quadro_apoio(g, m);
}

}  // namespace

int daecon(const char *nomed, FILE *g)
{
    FILE *f = abre_fich(nomed, "dat", "r", "DAECON");
    if (!f) return -1;
    recusa r = le_estrutura(f, lido);
    std::fclose(f);
    if (r) {
        liberta_modelo();  // nothing of a file refused is kept
        erro(r.codigo, r.rotina);
        return -1;
    }
    liberta_matrizes();  // those of the structure read before, and its analysis
    toma_modelo();
    eco(g, lido);
    // The groups and the frame's description as read are not needed to solve.
    lido.tipos = {};
    lido.gerador = {};
    return 0;
}

void fim_1()
{
    liberta(coord, lido.coord);
    liberta(matno, lido.matno);
    liberta(eleng, lido.eleng);
    liberta(tipo_barra, lido.tipo_barra);
    liberta(garea, lido.garea);
    liberta(props, lido.props);
}

void fim_2()
{
    liberta(lnods, lido.lnods);
    liberta(ifpre, lido.ifpre);
}

void liberta_modelo()
{
    fim_1();
    fim_2();
    lido = modelo{};
    Tipo_sec = nores = nullptr;
    liberta_matrizes();
    npoin = nelem = nboun = nmats = nprop = noutp = ntram = nandr = ntipos = 0;
    nnode = ndofn = nevab = nsvab = 0;
    poisson = 0;
    title[0] = '\0';
}

}  // namespace vesnado
