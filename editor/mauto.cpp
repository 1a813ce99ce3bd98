#include "editor/mauto.h"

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

int contagens(FILE *f, const char *ficheiro)
{
    int w = abre(4, " CRIAR ");
    do {
        wcls(w);
        if (!campo_int(w, 0, 1, "Nº Nós da Estrutura = ", 1, 32767, true, &npoin) ||
            !campo_int(w, 1, 1, "Nº de Barras        = ", 1, 32767, true, &nelem))
            return sai_janela(w);
    } while (verify() != 0);
    escreve_contagens(f, npoin, nelem);
    close_window(w);
    return falhou(f, ficheiro) ? -1 : 0;
}

// The bars in the order typed; a number given twice is refused as soon as it
// is typed, a bar whose two ends are one node once they are.
int barras(FILE *f, const char *ficheiro)
{
    lnods.assign(2 * nelem, 0);
    int w = abre(5, " BARRAS ");
    for (int k = 0; k < nelem;) {
        wcls(w);
        int b, e, d;
        if (!campo_int(w, 0, 1, "BARRA nº = ", 1, nelem, true, &b)) return sai_janela(w);
        if (lnods[2 * (b - 1)] != 0) {
            erro(4, "MAUTO");
            continue;
        }
        if (!campo_int(w, 1, 1, "Nó esq. = ", 1, npoin, true, &e) ||
            !campo_int(w, 1, 20, "Nó dir. = ", 1, npoin, true, &d))
            return sai_janela(w);
        if (e == d) {
            erro(7, "MAUTO");
            continue;
        }
        if (verify() != 0) continue;
        lnods[2 * (b - 1)] = e;
        lnods[2 * (b - 1) + 1] = d;
        escreve_barra(f, b, e, d);
        if (falhou(f, ficheiro)) return sai_janela(w);
        k++;
    }
    close_window(w);
    return 0;
}

// The nodes in the order typed; a number given twice is refused as soon as
// it is typed, a node on the place of another once its place is.
int nos(FILE *f, const char *ficheiro)
{
    coord.assign(2 * npoin, 0.0f);
    std::vector<bool> dado(npoin, false);
    int w = abre(5, " NóS ");
    for (int k = 0; k < npoin;) {
        wcls(w);
        int n;
        float x, y;
        if (!campo_int(w, 0, 1, "Nó nº  = ", 1, npoin, true, &n)) return sai_janela(w);
        if (dado[n - 1]) {
            erro(6, "MAUTO");
            continue;
        }
        if (!campo_real(w, 1, 1, "Coord. x.= ", qualquer, true, &x) ||
            !campo_real(w, 1, 24, "Coord. y.= ", qualquer, true, &y))
            return sai_janela(w);
        // Compared as the file will hold them.
        float xl = real_lido(x), yl = real_lido(y);
        bool coincide = false;
        for (int i = 0; i < npoin && !coincide; i++)
            coincide = dado[i] && coord[2 * i] == xl && coord[2 * i + 1] == yl;
        if (coincide) {
            erro(6, "MAUTO");
            continue;
        }
        if (verify() != 0) continue;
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

int mauto(FILE *f, const char *ficheiro)
{
    if (contagens(f, ficheiro) != 0 || barras(f, ficheiro) != 0 || nos(f, ficheiro) != 0) return -1;
    return 0;
}

}  // namespace quintaro
