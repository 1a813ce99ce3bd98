#include "editor/entrada_fich.h"

#include "kit/erro.h"
#include "kit/func.h"
#include "platform/files.h"

namespace quintaro {

FILE *entrada_abre(fich_entrada &e, const char *fich, const char *label)
{
    std::snprintf(e.nome, sizeof e.nome, "%s", fich);
    const char *nomes[1] = {e.nome};
    e.f = nullptr;
    if (substitui_inicio(e.s, nomes, 1, label)) return nullptr;
    e.f = dos_open(e.nome, "w");
    if (!e.f) {
        erro_fich(e.nome, label);
        substitui_desfaz(e.s, label);
    }
    return e.f;
}

int entrada_fecha(fich_entrada &e, bool completo, const char *label)
{
    bool escrito = fecha(e.f, e.nome);
    e.f = nullptr;
    if (!completo || !escrito) {
        substitui_desfaz(e.s, label);
        return -1;
    }
    substitui_fim(e.s);
    suces(e.nome);
    return 0;
}

}  // namespace quintaro
