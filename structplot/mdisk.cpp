/*
 * Reads a structure into a local model and moves it into the shared globals only once the reader
 * accepts it. Failures after entering DATA go through termina, which empties the globals.
 */
#include "structplot/mdisk.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "kit/fich.h"
#include "model/estrutura.h"
#include "platform/files.h"
#include "platform/progend.h"
#include "structplot/consola.h"

namespace esbovin {

int npoin, nelem;
std::vector<float> coord;
std::vector<int> lnods, X, Y;

namespace {

using ficheiro = std::unique_ptr<FILE, int (*)(FILE *)>;

[[noreturn]] void termina(const char *linha = nullptr)
{
    // Both steps come first because end_program does not return here.
    dos_chdir("..");
    liberta();
    end_program(1, linha);
}

[[noreturn]] void sem_memoria() { termina(consola("\nOut Of Memory")); }

}  // namespace

void l_desenho(const char *tipo, const char *nfich)
{
    // Ends directly, not through termina, whose step up would leave the suite's directory when
    // DATA was never entered.
    if (dos_chdir("DATA") != 0) end_program(1, consola("\nImpossível Aceder a Directoria DATA \n"));
    ficheiro f(abre_fich(nfich, "dat", "r", "QUINTARO"), std::fclose);
    if (!f) termina();
    modelo m;
    recusa r = le_estrutura(f.get(), m, std::strcmp(tipo, "ini") == 0 ? parte::grelha : parte::geometria);
    // Code 11 is tested first, since other refusals end without a message.
    if (r.codigo == 11) sem_memoria();
    if (r) termina();
    npoin = m.npoin;
    nelem = m.nelem;
    coord = std::move(m.coord);
    lnods = std::move(m.lnods);
    try {
        X.assign(size_t(npoin), 0);
        Y.assign(size_t(npoin), 0);
    } catch (const std::bad_alloc &) {
        sem_memoria();
    }
    dos_chdir("..");
}

void liberta()
{
    coord = {};
    lnods = {};
    X = {};
    Y = {};
    npoin = nelem = 0;
}

}  // namespace esbovin
