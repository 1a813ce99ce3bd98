#include "editor/mauto.h"

#include <vector>

#include "editor/estrutura.h"
#include "editor/existentes.h"
#include "editor/fich_substitui.h"
#include "editor/modulo2.h"
#include "editor/quintaro.h"
#include "kit/erro.h"
#include "kit/janelas.h"
#include "kit/verify.h"
#include "model/estrutura.h"
#include "model/real.h"

namespace quintaro {

namespace {

int abre(unsigned char h, const char *title) { return open_window(12, 3, h, 50, 15, 1, title, 3, nullptr); }

int contagens(FILE *f, const char *ficheiro, const modelo *g)
{
    nova_lista();
    int w = abre(4, " CRIAR ");
    do {
        wcls(w);
        if (!campo_int(w, 0, 1, "Nº Nós da Estrutura = ", 1, 32767, true, &npoin,
                       valor_de(g, &modelo::npoin)) ||
            !campo_int(w, 1, 1, "Nº de Barras        = ", 1, 32767, true, &nelem,
                       valor_de(g, &modelo::nelem)))
            return sai_janela(w);
    } while (!confirma());
    escreve_contagens(f, npoin, nelem);
    close_window(w);
    return falhou(f, ficheiro) ? -1 : 0;
}

// Item k of record n (from 1) of a stored array of two items a record, when
// it has that record.
template <class T> guarda<T> de(const std::vector<T> *v, int n, int k)
{
    return v && 2 * size_t(n) <= v->size() ? guarda<T>((*v)[2 * size_t(n - 1) + k]) : guarda<T>();
}

// The bars in the order typed; a number given twice is refused as soon as it
// is typed, a bar whose two ends are one node once they are. Offered: the
// stored bars of g in their order, or the stored one of the number typed.
int barras(FILE *f, const char *ficheiro, const modelo *g)
{
    nova_lista();
    lnods.assign(2 * nelem, 0);
    int w = abre(5, " BARRAS ");
    for (int k = 0; k < nelem;) {
        wcls(w);
        int b, e, d;
        guarda_int proxima =
            g ? primeiro_livre(g->barras_lidas, nelem, [&](int n) { return lnods[2 * (n - 1)] != 0; })
              : guarda_int();
        if (!campo_int(w, 0, 1, "BARRA nº = ", 1, nelem, true, &b, proxima)) return sai_janela(w);
        if (lnods[2 * (b - 1)] != 0) {
            recusa_registo(4, "MAUTO");
            continue;
        }
        const std::vector<int> *guardados = g ? &g->lnods : nullptr;
        if (!campo_int(w, 1, 1, "Nó esq. = ", 1, npoin, true, &e, de(guardados, b, 0)) ||
            !campo_int(w, 1, 20, "Nó dir. = ", 1, npoin, true, &d, de(guardados, b, 1)))
            return sai_janela(w);
        if (e == d) {
            recusa_registo(7, "MAUTO");
            continue;
        }
        if (!confirma()) continue;
        lnods[2 * (b - 1)] = e;
        lnods[2 * (b - 1) + 1] = d;
        escreve_barra(f, b, e, d);
        if (falhou(f, ficheiro)) return sai_janela(w);
        k++;
    }
    close_window(w);
    return 0;
}

// Whether node n at (x, y), as the file will hold them, makes a bar the
// solver could not take with a node given before.
bool barra_sem_comprimento(int n, float x, float y, const std::vector<bool> &dado)
{
    for (int i = 0; i < nelem; i++) {
        int e = lnods[2 * i], d = lnods[2 * i + 1], outro = e == n ? d : d == n ? e : 0;
        if (outro && dado[outro - 1] &&
            !barra_aceite(x, y, coord[2 * (outro - 1)], coord[2 * (outro - 1) + 1]))
            return true;
    }
    return false;
}

// The nodes in the order typed; a number given twice is refused as soon as
// it is typed, a node on the place of another, or too near or too far from
// one it is joined to, once its place is. Offered as the bars are.
int nos(FILE *f, const char *ficheiro, const modelo *g)
{
    nova_lista();
    coord.assign(2 * npoin, 0.0f);
    std::vector<bool> dado(npoin, false);
    int w = abre(5, " NóS ");
    for (int k = 0; k < npoin;) {
        wcls(w);
        int n;
        float x, y;
        guarda_int proximo =
            g ? primeiro_livre(g->nos_lidos, npoin, [&](int i) { return dado[i - 1]; }) : guarda_int();
        if (!campo_int(w, 0, 1, "Nó nº  = ", 1, npoin, true, &n, proximo)) return sai_janela(w);
        if (dado[n - 1]) {
            recusa_registo(6, "MAUTO");
            continue;
        }
        const std::vector<float> *guardadas = g ? &g->coord : nullptr;
        if (!campo_real(w, 1, 1, "Coord. x.= ", qualquer, true, &x, de(guardadas, n, 0)) ||
            !campo_real(w, 1, 24, "Coord. y.= ", qualquer, true, &y, de(guardadas, n, 1)))
            return sai_janela(w);
        // Compared as the file will hold them.
        float xl = real_lido(x), yl = real_lido(y);
        bool coincide = false;
        for (int i = 0; i < npoin && !coincide; i++)
            coincide = dado[i] && coord[2 * i] == xl && coord[2 * i + 1] == yl;
        if (coincide || barra_sem_comprimento(n, xl, yl, dado)) {
            recusa_registo(6, "MAUTO");
            continue;
        }
        if (!confirma()) continue;
        dado[n - 1] = true;
        coord[2 * (n - 1)] = xl;
        coord[2 * (n - 1) + 1] = yl;
        escreve_no(f, n, x, y);
        if (falhou(f, ficheiro)) return sai_janela(w);
        k++;
    }
    close_window(w);
    return 0;
}

}  // namespace

int mauto(FILE *f, const char *ficheiro, const modelo *g)
{
    if (contagens(f, ficheiro, g) != 0 || barras(f, ficheiro, g) != 0 || nos(f, ficheiro, g) != 0) return -1;
    return 0;
}

}  // namespace quintaro
