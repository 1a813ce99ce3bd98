#include "modulo2.h"

#include <cctype>
#include <cstring>

#include "janelas.h"
#include "keyboard.h"
#include "winout.h"

namespace {

// A number field after its label, read until accepted (see pede_int).
template <class T, class Ler, class Aceita>
bool pede(int w, int row, int col, const char *label, bool sai, T *v, Ler ler, Aceita aceita)
{
    wgotoxy(w, (unsigned char)row, (unsigned char)col);
    wprintf(w, "%s", label);
    int x = col + (int)std::strlen(label);
    for (;;) {
        int erro;
        T r = ler(w, row, x, &erro);
        if (erro != 0) {
            if (sai) return false;
        } else if (aceita(r)) {
            *v = r;
            return true;
        }
    }
}

}  // namespace

int escolhe(unsigned char y, unsigned char x, unsigned char h, unsigned char w, const char *title,
            const char *const *opcoes, int n)
{
    int j = open_window(y, x, h, w, 15, 1, title, 3, nullptr);
    for (int i = 0; i < n; i++) {
        wgotoxy(j, (unsigned char)i, 0);
        wprintf(j, "%s", opcoes[i]);
    }
    cursor_off();
    int op;
    while ((op = select(j)) < 0) {
    }
    close_window(j);
    return op;
}

namespace {

void mostra(int wj, int row, int v)
{
    wgotoxy(wj, (unsigned char)row, 35);
    wprintf(wj, "%d", v);
}

}  // namespace

char get_opccao()
{
    cursor_off();
    int c;
    for (;;) {
        c = key_read();
        if (c == 0) {
            key_read();  // an extended key answers nothing
            continue;
        }
        c = std::toupper(c);
        if (c == 'S' || c == 'N' || c == 27) break;
    }
    cursor_on();
    return (char)c;
}

void M_nprop(int wj, int *nprop)
{
    static const char *const opcoes[] = {"     EXISTE     ", "   NÃO EXISTE   "};
    *nprop = escolhe(13, 45, 4, 18, " Delta T ", opcoes, 2) == 0 ? 4 : 3;
    mostra(wj, 2, *nprop);
}

void M_noutp(int wj, int *noutp)
{
    static const char *const opcoes[] = {" Esforços + Reacções                 ", " Deslocamentos + Reacções            ",
                                         " Deslocamentos + Esforços + Reacções "};
    *noutp = escolhe(13, 38, 5, 39, " RESULTADOS ", opcoes, 3) + 1;
    mostra(wj, 3, *noutp);
}

bool pede_int(int w, int row, int col, const char *label, int lo, int hi, bool sai, int *v)
{
    return pede(w, row, col, label, sai, v, wle_int, [lo, hi](int n) { return n >= lo && n <= hi; });
}

bool pede_real(int w, int row, int col, const char *label, bool (*aceita)(float), bool sai, float *v)
{
    return pede(w, row, col, label, sai, v, wle_float, aceita);
}

int sai_janela(int w)
{
    close_window(w);
    return -1;
}

char pergunta_sn(unsigned char largura, const char *title, int coluna, const char *pergunta)
{
    int w = open_window(12, 8, 3, largura, 15, 1, title, 18, nullptr);
    wgotoxy(w, 0, (unsigned char)coluna);
    wprintf(w, "%s", pergunta);
    char c = get_opccao();
    close_window(w);
    return c;
}
