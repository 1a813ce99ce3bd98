#include "editor/modulo2.h"

#include <cctype>
#include <cstring>

#include "kit/janelas.h"
#include "kit/winout.h"
#include "model/real.h"
#include "platform/keyboard.h"

namespace quintaro {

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
    cursor_off();
    *nprop = escolhe(13, 45, 4, 18, " Delta T ", 3, opcoes, 2) == 0 ? 4 : 3;
    mostra(wj, 2, *nprop);
}

void M_noutp(int wj, int *noutp)
{
    static const char *const opcoes[] = {" Esforços + Reacções                 ",
                                         " Deslocamentos + Reacções            ",
                                         " Deslocamentos + Esforços + Reacções "};
    cursor_off();
    *noutp = escolhe(13, 38, 5, 39, " RESULTADOS ", 3, opcoes, 3) + 1;
    mostra(wj, 3, *noutp);
}

void escreve(int w, int y, int x, const char *text)
{
    wgotoxy(w, (unsigned char)y, (unsigned char)x);
    wprintf(w, "%s", text);
}

bool le_int(int w, int y, int x, int lo, int hi, int &v)
{
    for (;;) {
        int erro;
        int n = wle_int(w, y, x, &erro);
        if (erro) return false;
        if (n >= lo && n <= hi) {
            v = n;
            return true;
        }
    }
}

bool le_real(int w, int y, int x, bool (*aceita)(float), float &v)
{
    for (;;) {
        int erro;
        float n = wle_float(w, y, x, &erro);
        if (erro) return false;
        if (aceita(n)) {
            v = n;
            return true;
        }
    }
}

int pede_int(int w, int y, int x, int lo, int hi)
{
    int v;
    while (!le_int(w, y, x, lo, hi, v)) {
    }
    return v;
}

float pede_real(int w, int y, int x, bool (*aceita)(float))
{
    float v;
    while (!le_real(w, y, x, aceita, v)) {
    }
    return v;
}

namespace {

// Writes the label and gives the field's column: after it, one blank apart
// when the label does not end in one.
int rotulo(int w, int y, int x, const char *label)
{
    escreve(w, y, x, label);
    size_t n = std::strlen(label);
    return x + (int)n + (n > 0 && label[n - 1] != ' ');
}

}  // namespace

bool campo_int(int w, int y, int x, const char *label, int lo, int hi, bool sai, int *v)
{
    int cx = rotulo(w, y, x, label);
    while (!le_int(w, y, cx, lo, hi, *v))
        if (sai) return false;
    return true;
}

bool campo_real(int w, int y, int x, const char *label, bool (*aceita)(float), bool sai, float *v)
{
    int cx = rotulo(w, y, x, label);
    while (!le_real(w, y, cx, aceita, *v))
        if (sai) return false;
    return true;
}

// Judged as the file will hold the value: one too small for the form of a
// real in a file would be written as 0, which the readers would then refuse
// or misread.
bool qualquer(float) { return true; }
bool nao_zero(float v) { return real_lido(v) != 0; }
bool positivo(float v) { return real_lido(v) > 0; }
bool nao_negativo(float v) { return v >= 0; }

int escolhe(int y, int x, int h, int l, const char *title, int type, const char *const *opcoes, int n)
{
    int w = open_window((unsigned char)y, (unsigned char)x, (unsigned char)h, (unsigned char)l, 15, 1, title,
                        (unsigned char)type, nullptr);
    for (int k = 0; k < n; k++) escreve(w, k, 0, opcoes[k]);
    int i;
    while ((i = select(w)) < 0) {
    }
    close_window(w);
    return i;
}

char pergunta_sn(int y, int x, int largura, const char *title, int coluna, const char *pergunta)
{
    int w =
        open_window((unsigned char)y, (unsigned char)x, 3, (unsigned char)largura, 15, 1, title, 18, nullptr);
    escreve(w, 0, coluna, pergunta);
    char c = get_opccao();
    close_window(w);
    return c;
}

int sai_janela(int w)
{
    close_window(w);
    return -1;
}

}  // namespace quintaro
