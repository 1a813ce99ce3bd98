// The structure file read for the loads entry through the model's reader, so
// that a structure the solver would refuse is refused here too; only what
// the loads are checked against is kept.
#include "editor/estrutura.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "kit/erro.h"
#include "kit/fich.h"
#include "model/estrutura.h"

namespace quintaro {

void relata(const recusa &r, const char *label, int codigo_mau)
{
    if (do_gerador(r)) erro(r.codigo, r.rotina);
    else erro(r.codigo == 11 ? 11 : codigo_mau, label);
}

bool barra_aceite(float x1, float y1, float x2, float y2)
{
    const float c[4] = {x1, y1, x2, y2};
    const int nos[2] = {1, 2};
    float l = comprimento_nos(c, nos, 0);
    return std::isfinite(l) && l > 0;
}

int le_estrutura(const char *nome, estrutura &e, const char *label)
{
    FILE *f = abre_fich(nome, "dat", "r", label);
    if (!f) return -1;
    modelo m;
    recusa r = ::le_estrutura(f, m);
    std::fclose(f);
    if (r) {
        relata(r, label, 3);
        return -1;
    }
    e.npoin = m.npoin;
    e.nelem = m.nelem;
    e.nboun = m.nboun;
    e.nprop = m.nprop;
    e.tipo_barra = std::move(m.tipo_barra);
    e.eleng.resize(m.nelem);
    for (int i = 0; i < m.nelem; i++) e.eleng[i] = m.eleng[3 * i];
    e.ifpre = std::move(m.ifpre);
    e.nores = std::move(m.nores);
    return 0;
}

}  // namespace quintaro
