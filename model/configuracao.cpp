/*
 * Reads the configuration in file order, checking each count before a later one relies on it, and
 * turns a bad value or exhausted memory into a LOAD refusal.
 */
#include "model/configuracao.h"

#include <new>

#include "kit/func.h"
#include "platform/tokens.h"

namespace {

// The editor's 16-bit counts, and the 20 section types its screens hold.
constexpr int MAXIMO = 32767, MAX_SECCOES = 20;

bool le_linhas(FILE *f, configuracao &c)
{
    if (!read_int(f, 0, 1, c.inget) || !read_int(f, 1, MAXIMO, c.nelem) || !read_int(f, 1, MAXIMO, c.npoin))
        return false;
    // Needs npoin already read: with 12 nodes, 13 supports are refused.
    if (!read_int(f, 1, c.npoin, c.nboun) || !read_int(f, 1, MAX_SECCOES, c.nmats) ||
        !read_int(f, 3, 4, c.nprop))
        return false;
    return le_tipos(f, c.nelem, c.tipos);
}

}  // namespace

recusa le_configuracao(FILE *f, configuracao &c)
{
    c = configuracao{};
    if (!read_word(f, c.title, sizeof c.title)) return {3, "LOAD"};
    poe_esp(c.title);
    // le_tipos grows its vectors record by record, so allocation can fail midway.
    try {
        return le_linhas(f, c) ? recusa{} : recusa{3, "LOAD"};
    } catch (const std::bad_alloc &) {
        return {11, "LOAD"};
    }
}

// Bars first, the reverse of escreve_contagens, so the two cannot be swapped.
void escreve_cfg_contagens(FILE *f, int nelem, int npoin) { std::fprintf(f, "%d %d\n", nelem, npoin); }

void escreve_cfg_dados(FILE *f, int nboun, int nmats, int nprop)
{
    std::fprintf(f, "%d %d %d\n", nboun, nmats, nprop);
}
