#include "editor/modulo2.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/existentes.h"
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

char get_opccao(guarda_sn g)
{
    if (g && guardados.resto) return *g;
    cursor_off();
    int c;
    for (;;) {
        c = key_read();
        // An extended key answers nothing, but F10 keeps the stored answer
        // and the rest of the screen.
        bool resto = c == 0 && key_read() == SCAN_F10 && g && guardados.activa;
        if (resto) guardados.resto = true;
        if (g && (c == 13 || resto)) c = *g;
        c = std::toupper(c);
        if (c == 'S' || c == 'N' || c == 27) break;
    }
    cursor_on();
    if (c != 27) marca(g == c);
    return (char)c;
}

void M_nprop(int wj, int *nprop, guarda_int g)
{
    static const char *const opcoes[] = {"     EXISTE     ", "   NÃO EXISTE   "};
    cursor_off();
    guarda_int i = g ? guarda_int(*g == 4 ? 0 : *g == 3 ? 1 : -1) : guarda_int();
    *nprop = escolhe(13, 45, 4, 18, " Delta T ", 3, opcoes, 2, i) == 0 ? 4 : 3;
    mostra(wj, 2, *nprop);
}

void M_noutp(int wj, int *noutp, guarda_int g)
{
    static const char *const opcoes[] = {" Esforços + Reacções                 ",
                                         " Deslocamentos + Reacções            ",
                                         " Deslocamentos + Esforços + Reacções "};
    cursor_off();
    *noutp = escolhe(13, 38, 5, 39, " RESULTADOS ", 3, opcoes, 3, g ? guarda_int(*g - 1) : guarda_int()) + 1;
    mostra(wj, 3, *noutp);
}

void escreve(int w, int y, int x, const char *text)
{
    wgotoxy(w, (unsigned char)y, (unsigned char)x);
    wprintf(w, "%s", text);
}

namespace {

// Shows a value kept as stored in its field.
void mostra_guardado(int w, int y, int x, const std::string &texto)
{
    wgotoxy(w, (unsigned char)y, (unsigned char)x);
    wprintf(w, "%s", texto.c_str());
}

template <class T> using campo = T (*)(int, int, int, int *, const inicio_campo &);

// A number field at (y, x) offering g: taken as it stands after F10, else
// asked starting from its text (only the first time: a value refused is
// asked afresh). F10 in the field keeps the rest of the screen.
template <class T, class Aceita>
bool le_numero(int w, int y, int x, Aceita aceita, T &v, guarda<T> g, campo<T> ler, std::string (*texto)(T))
{
    if (g && !aceita(*g)) g = {};
    std::string inicial = g ? texto(*g) : "";
    if (g && guardados.resto) {
        mostra_guardado(w, y, x, inicial);
        v = *g;
        return true;
    }
    inicio_campo inicio{g ? inicial.c_str() : nullptr, guardados.activa};
    for (;;) {
        int erro;
        T n = ler(w, y, x, &erro, inicio);
        if (erro < 0) return false;
        if (erro == CAMPO_RESTO) guardados.resto = true;
        inicio.texto = nullptr;
        if (aceita(n)) {
            v = n;
            marca(g == n);
            return true;
        }
    }
}

}  // namespace

bool le_int(int w, int y, int x, int lo, int hi, int &v, guarda_int g)
{
    return le_numero<int>(
        w, y, x, [&](int n) { return n >= lo && n <= hi; }, v, g, wle_int, texto_int);
}

bool le_real(int w, int y, int x, bool (*aceita)(float), float &v, guarda_real g)
{
    return le_numero<float>(w, y, x, aceita, v, g, wle_float, texto_real);
}

int pede_int(int w, int y, int x, int lo, int hi, guarda_int g)
{
    int v;
    while (!le_int(w, y, x, lo, hi, v, g)) {
    }
    return v;
}

float pede_real(int w, int y, int x, bool (*aceita)(float), guarda_real g)
{
    float v;
    while (!le_real(w, y, x, aceita, v, g)) {
    }
    return v;
}

int pede_texto(int w, int y, int x, char *str, int *dig, int size, bool brancos, const char *g)
{
    if (g && guardados.resto) {
        std::string t(g, std::min(std::strlen(g), size_t(size - 2)));
        mostra_guardado(w, y, x, t);
        *dig = (int)t.size();
        std::snprintf(str, size_t(size), "%s\r", t.c_str());
        return 0;
    }
    int r = (brancos ? wgstring_esp : wgstring)(w, y, x, str, dig, size, {g, guardados.activa});
    if (r == CAMPO_RESTO) guardados.resto = true;
    if (r < 0) return r;
    marca(g && std::strlen(g) == size_t(*dig) && std::strncmp(str, g, size_t(*dig)) == 0);
    return 0;
}

namespace {

// Writes the label and gives the field's column: after it, one blank apart
// when the label does not end in one.
int rotulo(int w, int y, int x, const char *label)
{
    escreve(w, y, x, label);
    size_t n = std::strlen(label);
    // A label ending in "= " has its field right after it; one ending in "=" gets one more column,
    // so the number does not touch the sign.
    return x + (int)n + (n > 0 && label[n - 1] != ' ');
}

}  // namespace

bool campo_int(int w, int y, int x, const char *label, int lo, int hi, bool sai, int *v, guarda_int g)
{
    int cx = rotulo(w, y, x, label);
    while (!le_int(w, y, cx, lo, hi, *v, g))
        if (sai) return false;
    return true;
}

bool campo_real(int w, int y, int x, const char *label, bool (*aceita)(float), bool sai, float *v,
                guarda_real g)
{
    int cx = rotulo(w, y, x, label);
    while (!le_real(w, y, cx, aceita, *v, g))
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

int escolhe(int y, int x, int h, int l, const char *title, int type, const char *const *opcoes, int n,
            guarda_int g)
{
    if (g && (*g < 0 || *g >= n)) g = {};
    if (g && guardados.resto) return *g;
    int w = open_window((unsigned char)y, (unsigned char)x, (unsigned char)h, (unsigned char)l, 15, 1, title,
                        (unsigned char)type, nullptr);
    for (int k = 0; k < n; k++) escreve(w, k, 0, opcoes[k]);
    int i;
    while ((i = select(w, g.v, guardados.activa ? &guardados.resto : nullptr)) < 0) {
    }
    close_window(w);
    marca(g == i);
    return i;
}

char pergunta_sn(int y, int x, int largura, const char *title, int coluna, const char *pergunta, guarda_sn g)
{
    if (g && guardados.resto) return *g;
    int w =
        open_window((unsigned char)y, (unsigned char)x, 3, (unsigned char)largura, 15, 1, title, 18, nullptr);
    escreve(w, 0, coluna, pergunta);
    if (g) wprintf(w, " %c", *g);
    char c = get_opccao(g);
    close_window(w);
    return c;
}

// Returning -1 lets a caller close its window and report the abandoned entry in a single return
// statement.
int sai_janela(int w)
{
    close_window(w);
    return -1;
}

}  // namespace quintaro
