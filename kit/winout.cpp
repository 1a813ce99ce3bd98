#include "kit/winout.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kit/janelas.h"
#include "kit/programa.h"
#include "platform/keyboard.h"

namespace {

// Which key bytes the text field takes.
enum class filtro {
    imprimiveis,  // only 33-126; the second byte of an extended key types its letter
    com_brancos,  // the same and the blank
    navegacao,    // every byte, except the six navigation keys as a whole
    nenhum,       // every byte
};

struct forma_campos {
    filtro texto;
    int real_min;  // cells the real field blanks at least
    int real_max;  // longest real text accepted, ending code included
};

constexpr int INT_CELULAS = 6;  // cells the integer field blanks at least
constexpr int INT_TEXTO = 6;    // longest integer text: 5 characters and the ending code

const forma_campos &forma()
{
    static const forma_campos editor{filtro::imprimiveis, 12, 12};
    static const forma_campos solver{filtro::navegacao, 12, 12};
    static const forma_campos plotter{filtro::nenhum, 10, 10};
    static const forma_campos structplot{filtro::nenhum, 12, 12};
    switch (programa_atual()) {
    case programa::vesnado:
    case programa::orbexa: return solver;
    case programa::lumbrax: return plotter;
    case programa::esbovin: return structplot;
    default: return editor;
    }
}

bool navegacao(int scan)
{
    for (int k : {SCAN_HOME, SCAN_UP, SCAN_PGUP, SCAN_END, SCAN_DOWN, SCAN_PGDN})
        if (scan == k) return true;
    return false;
}

// Stores and echoes one byte while the buffer keeps room for the ending code
// and the zero.
void guarda(int num, int y, int *x, char *str, int *i, int size, int c)
{
    if (*i >= size - 2) return;
    str[(*i)++] = (char)c;
    wgoto_XY(num, (unsigned char)y, (unsigned char)*x);
    wputch(num, c);
    ++*x;
}

// Conversions of a number text: false when the text is not accepted.
using conversao = bool (*)(const char *texto, double *v);

bool inteiro(const char *texto, double *v)
{
    int16_t baixo = (int16_t)(uint16_t)std::strtol(texto, nullptr, 10);
    *v = baixo;
    return baixo != 0 || std::strcmp(texto, "0\r") == 0;
}

size_t digitos(const char *s)
{
    size_t n = 0;
    while (s[n] >= '0' && s[n] <= '9') n++;
    return n;
}

// Length of the decimal number that begins t: blanks, a sign, digits with an
// optional point, an optional exponent. Nothing else (no inf, nan or hex).
size_t prefixo_real(const char *t)
{
    size_t n = 0;
    while (std::isspace((unsigned char)t[n])) n++;
    if (t[n] == '+' || t[n] == '-') n++;
    size_t inteiros = digitos(t + n), decimais = 0;
    n += inteiros;
    if (t[n] == '.') decimais = digitos(t + n + 1), n += 1 + decimais;
    if (inteiros + decimais == 0) return 0;
    size_t e = n;
    if (t[e] == 'e' || t[e] == 'E') {
        e++;
        if (t[e] == '+' || t[e] == '-') e++;
        if (size_t d = digitos(t + e)) n = e + d;
    }
    return n;
}

bool real(const char *texto, double *v)
{
    char numero[32];
    size_t n = prefixo_real(texto);
    std::memcpy(numero, texto, n);
    numero[n] = 0;
    float f = n ? (float)std::strtod(numero, nullptr) : 0.0f;
    // A value beyond single precision would be written as "inf" and could not
    // be read back.
    if (!std::isfinite(f)) return false;
    *v = f;
    return f != 0 || std::strcmp(texto, "0\r") == 0 || std::strcmp(texto, "0.0\r") == 0;
}

// Blanks the field and reads it again until converte accepts the text;
// false after Escape. buf holds one character more than the longest accepted
// text, so an over-long entry is seen and rejected.
bool le_numero(int jan, int yy, int xx, int *erro, int minimo, int maximo, conversao converte, double *v)
{
    char buf[16];
    int l = 0;
    *erro = 0;
    for (;;) {
        wlinha(jan, yy, xx, l, minimo);
        if (wgstring(jan, yy, xx, buf, &l, maximo + 2) == -1) {
            *erro = -1;
            return false;
        }
        int n = (int)std::strlen(buf);
        if (n != 0 && n <= maximo && converte(buf, v)) return true;
    }
}

int le_texto(filtro f, int num, int y, int x, char *str, int *dig, int size)
{
    int i = 0;
    str[0] = 0;
    wgoto_XY(num, (unsigned char)y, (unsigned char)x);
    for (;;) {
        int c = key_read();
        if (c == 13 || c == 10 || c == 27) {
            str[i] = (char)c;
            str[i + 1] = 0;
            if (c == 27) return -1;
            *dig = i;
            return 0;
        }
        if (c == 8) {
            if (i == 0) continue;
            str[--i] = ' ';
            x--;
            wgoto_XY(num, (unsigned char)y, (unsigned char)x);
            wputch(num, ' ');
            wgoto_XY(num, (unsigned char)y, (unsigned char)x);
        } else if (f == filtro::imprimiveis || f == filtro::com_brancos) {
            int menor = f == filtro::com_brancos ? 32 : 33;
            if (c >= menor && c <= 126) guarda(num, y, &x, str, &i, size, c);
        } else if (c == 0 && f == filtro::navegacao) {
            int scan = key_read();
            if (navegacao(scan)) continue;
            guarda(num, y, &x, str, &i, size, 0);
            guarda(num, y, &x, str, &i, size, scan);
        } else {
            guarda(num, y, &x, str, &i, size, c);
        }
    }
}

}  // namespace

int wgstring(int num, int y, int x, char *str, int *dig, int size)
{
    return le_texto(forma().texto, num, y, x, str, dig, size);
}

int wgstring_esp(int num, int y, int x, char *str, int *dig, int size)
{
    return le_texto(filtro::com_brancos, num, y, x, str, dig, size);
}

void wlinha(int jan, int y, int x, int dig, int min)
{
    wgoto_XY(jan, (unsigned char)y, (unsigned char)x);
    for (int k = 0; k < (dig > min ? dig : min); k++) wputch(jan, ' ');
    wgoto_XY(jan, (unsigned char)y, (unsigned char)x);
}

int wle_int(int jan, int yy, int xx, int *erro)
{
    double v;
    if (!le_numero(jan, yy, xx, erro, INT_CELULAS, INT_TEXTO, inteiro, &v)) return -1;
    return (int)v;
}

float wle_float(int jan, int yy, int xx, int *erro)
{
    const forma_campos &f = forma();
    double v;
    if (!le_numero(jan, yy, xx, erro, f.real_min, f.real_max, real, &v)) return -1.0f;
    return (float)v;
}
