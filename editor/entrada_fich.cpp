/*
 * Carries an entry from lock to commit in one fich_entrada. Each successful entrada_abre raises
 * e.n, and entrada_fecha commits that many versions together. Failures at any step end in
 * abandona, which also gives up the lock.
 */
#include "editor/entrada_fich.h"

#include <string>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/mess.h"
#include "platform/files.h"

namespace quintaro {

namespace {

void abandona(fich_entrada &e)
{
    // Covers the whole array, since a version whose replace_begin failed is not counted in e.n.
    for (file_replace &r : e.novo) replace_abandon(r);
    e.n = 0;
    dos_lock_release(e.tranca);
    e.trancada = false;
    SendMess(e.havia ? " Entrada abandonada : ficheiros anteriores intactos"
                     : " Entrada abandonada : nada gravado");
}

}  // namespace

bool entrada_tranca(fich_entrada &e, const char *nome, const char *label)
{
    if (!(e.trancada = tranca_estrutura(e.tranca, nome, label))) abandona(e);
    return e.trancada;
}

FILE *entrada_abre(fich_entrada &e, const char *fich, const char *label)
{
    std::string nome = fich;
    // "PONTE.dat" locks "PONTE"; without a dot, rfind gives npos and the whole name is used.
    if (!e.trancada && !entrada_tranca(e, nome.substr(0, nome.rfind('.')).c_str(), label)) return nullptr;
    e.havia = e.havia || dos_exists(fich);
    FILE *f = replace_begin(e.novo[e.n], fich);
    if (!f) {
        erro_fich(fich, label);
        abandona(e);
        return nullptr;
    }
    e.n++;
    return f;
}

int entrada_fecha(fich_entrada &e, bool completo, const char *label)
{
    file_replace *novos[ENTRADA_MAX];
    for (int i = 0; i < e.n; i++) novos[i] = &e.novo[i];
    int falha = completo ? replace_commit_all(novos, e.n) : -1;
    // A positive falha counts files from 1; -1, an incomplete entry, has no file to report.
    if (falha > 0) erro_fich(e.novo[falha - 1].name.c_str(), label);
    if (falha != 0) {
        abandona(e);
        return -1;
    }
    std::string primeiro = e.novo[0].name;
    e.n = 0;
    dos_lock_release(e.tranca);
    e.trancada = false;
    suces(primeiro.c_str());
    return 0;
}

}  // namespace quintaro
