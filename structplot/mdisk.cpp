#include "structplot/mdisk.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "kit/erro.h"
#include "kit/fich.h"
#include "model/gauto.h"
#include "platform/files.h"
#include "platform/progend.h"
#include "platform/tokens.h"
#include "structplot/consola.h"

namespace esbovin {

int npoin, nelem;
std::vector<float> coord;
std::vector<int> lnods, X, Y;

namespace {

// Far more than any frame the editor can describe; keeps the arrays in reach.
constexpr long long MAX_CONTA = 1 << 20;
constexpr size_t TAM_TITULO = 50;

using ficheiro = std::unique_ptr<FILE, int (*)(FILE *)>;

[[noreturn]] void termina(const char *linha = nullptr)
{
    dos_chdir("..");
    liberta();
    end_program(1, linha);
}

void aloca(long long nos, long long barras)
{
    try {
        coord.assign(size_t(2 * nos), 0.0f);
        lnods.assign(size_t(2 * barras), 0);
        X.assign(size_t(nos), 0);
        Y.assign(size_t(nos), 0);
    } catch (const std::bad_alloc &) {
        termina(consola("\nOut Of Memory"));
    }
}

// Records 3G: the frame's counts, then its description through the generator.
bool gerada(FILE *f, bool so_grelha)
{
    grelha g;
    if (!read_int(f, 0, MAX_CONTA, g.ntram) || !read_int(f, 0, MAX_CONTA, g.nandr) ||
        !read_int(f, 0, MAX_CONTA, g.neles) || !read_int(f, 0, MAX_CONTA, g.nnoin) ||
        !read_int(f, 0, MAX_CONTA, g.nelei) || !grelha_valida(g))
        return false;
    // The grid is built whole before any bar is removed: room for all of it.
    long long nos = grelha_nos(g), barras = grelha_barras(g);
    if (nos > MAX_CONTA || barras > MAX_CONTA) return false;
    aloca(nos, barras);
    auto expande = so_grelha ? gauto_grelha : gauto;
    return expande(f, coord.data(), lnods.data(), &nelem, &npoin, g) == 0;
}

// Records 3T: the counts, every bar by its number, every node by its number.
// A bar number given twice leaves another bar without ends: refused.
bool escrita(FILE *f)
{
    if (!read_int(f, 0, MAX_CONTA, npoin) || !read_int(f, 0, MAX_CONTA, nelem)) return false;
    aloca(npoin, nelem);
    for (int k = 0; k < nelem; k++) {
        int b;
        if (!read_int(f, 1, nelem, b) || lnods[2 * (b - 1)] != 0 ||
            !read_int(f, 1, npoin, lnods[2 * (b - 1)]) || !read_int(f, 1, npoin, lnods[2 * (b - 1) + 1]))
            return false;
    }
    for (int k = 0; k < npoin; k++) {
        int n;
        if (!read_int(f, 1, npoin, n) || !read_real(f, coord[2 * (n - 1)]) ||
            !read_real(f, coord[2 * (n - 1) + 1]))
            return false;
    }
    return true;
}

}  // namespace

void l_desenho(const char *tipo, const char *nfich)
{
    if (dos_chdir("DATA") != 0) end_program(1, consola("\nImpossível Aceder a Directoria DATA \n"));
    ficheiro f(abre_fich(nfich, "dat", "r", "QUINTARO"), std::fclose);
    if (!f) termina();
    char titulo[TAM_TITULO];
    int inget;
    bool bom = read_word(f.get(), titulo, sizeof titulo) && read_int(f.get(), -32768, 32767, inget) &&
               (inget == 1 ? gerada(f.get(), std::strcmp(tipo, "ini") == 0) : escrita(f.get()));
    if (!bom) termina();
    // Positions only for the nodes there are; the rest of the file is not read.
    X.resize(size_t(npoin));
    Y.resize(size_t(npoin));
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
