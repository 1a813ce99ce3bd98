#include "kit/winout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/cp860.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace {

// Which plain key bytes the text field takes. Extended keys never type: the
// arrows, Home, End and Delete edit the text, the others do nothing.
enum class filtro {
    letras,          // 33-126 and the accented letters of the code page
    letras_brancos,  // the same and the blank
    todos,           // every byte but those that end, leave or edit the field
};

struct forma_campos {
    filtro texto;
    int real_min;  // cells the real field blanks at least
    int real_max;  // longest real text accepted, ending code included
};

// The Message line when a key finds a text field full ("%d": its room).
constexpr const char *CHEIO = " Campo cheio: no máximo %d caracteres";
constexpr int INT_CELULAS = 6;  // cells the integer field blanks at least
constexpr int INT_TEXTO = 6;    // longest integer text: 5 characters and the ending code

const forma_campos &forma()
{
    static const forma_campos editor{filtro::letras, 12, 12};
    static const forma_campos solver{filtro::todos, 12, 12};
    static const forma_campos plotter{filtro::todos, 10, 10};
    switch (programa_atual()) {
    case programa::vesnado:
    case programa::orbexa:
    case programa::esbovin: return solver;
    case programa::lumbrax: return plotter;
    default: return editor;
    }
}

bool aceita(filtro f, int c)
{
    if (f == filtro::todos) return c != 0;
    if (c == ' ') return f == filtro::letras_brancos;
    return (c > ' ' && c <= 126) || cp860_accented_letter((unsigned char)c);
}

// The text being typed in place: cap characters at most, n of them typed,
// the next one going in at i; character k shows at (y, x + k).
struct linha {
    int num, y, x;
    char *str;
    int cap, n, i;
    bool avisou;  // the Message line tells that the field is full
};

// Shows the characters from k on, then apagar blanks where characters were,
// and puts both cursors where the next character goes.
void mostra(linha &l, int k, int apagar)
{
    for (; k < l.n + apagar; k++) {
        wgoto_XY(l.num, (unsigned char)l.y, (unsigned char)(l.x + k));
        wputch(l.num, k < l.n ? (unsigned char)l.str[k] : ' ');
    }
    wgoto_XY(l.num, (unsigned char)l.y, (unsigned char)(l.x + l.i));
}

void insere(linha &l, int c, const char *cheio)
{
    if (l.n >= l.cap) {
        speaker_bell();
        if (cheio && !l.avisou) SendMess(formata(cheio, l.cap).c_str());
        l.avisou = l.avisou || cheio;
        return;
    }
    std::memmove(l.str + l.i + 1, l.str + l.i, size_t(l.n - l.i));
    l.str[l.i] = (char)c;
    l.n++;
    l.i++;
    mostra(l, l.i - 1, 0);
}

// Takes out the character at k, when there is one.
void apaga(linha &l, int k)
{
    if (k < 0 || k >= l.n) return;
    std::memmove(l.str + k, l.str + k + 1, size_t(l.n - k - 1));
    l.n--;
    l.i = k;
    mostra(l, k, 1);
}

// False for a key that does not edit (it does nothing).
bool edita(linha &l, int scan)
{
    switch (scan) {
    case SCAN_LEFT:
        if (l.i > 0) l.i--;
        break;
    case SCAN_RIGHT:
        if (l.i < l.n) l.i++;
        break;
    case SCAN_HOME: l.i = 0; break;
    case SCAN_END: l.i = l.n; break;
    case SCAN_DEL: apaga(l, l.i); return true;
    default: return false;
    }
    wgoto_XY(l.num, (unsigned char)l.y, (unsigned char)(l.x + l.i));
    return true;
}

// The initial text goes as a whole when a character is typed over it.
void esvazia(linha &l)
{
    int havia = l.n;
    l.n = l.i = 0;
    mostra(l, 0, havia);
}

// Conversions of a number text: false when the text is not accepted.
using conversao = bool (*)(const char *texto, double *v);

// A value beyond 16 bits is asked again: its low 16 bits would be another
// number than the one typed (65537 would be 1, 99999 -31073).
bool inteiro(const char *texto, double *v)
{
    long lido = std::strtol(texto, nullptr, 10);
    if (lido < INT16_MIN || lido > INT16_MAX) return false;
    *v = double(lido);
    return lido != 0 || std::strcmp(texto, "0\r") == 0;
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

// Whether the real field reads text t as v exactly.
bool le_como(const std::string &t, float v)
{
    double lido;
    return real((t + "\r").c_str(), &lido) && (float)lido == v;
}

// The field as a line editor over str (size bytes: room for the ending code
// and the zero), starting as inicio says with the cursor past its text.
// cheio: the Message line's text when a key finds the field full, or null
// for the bell alone.
int le_texto(filtro f, int num, int y, int x, char *str, int *dig, int size, const char *cheio,
             const inicio_campo &inicio)
{
    linha l{num, y, x, str, size - 2, 0, 0, false};
    if (inicio.texto) {
        l.n = l.i = (int)std::min(std::strlen(inicio.texto), size_t(l.cap));
        std::memcpy(str, inicio.texto, size_t(l.n));
    }
    bool inicial = l.n > 0;
    mostra(l, 0, 0);
    for (;;) {
        int c = key_read(), scan = c == 0 ? key_read() : 0;
        bool resto = c == 0 && scan == SCAN_F10 && inicio.tecla_resto;
        if (c == 13 || c == 10 || c == 27 || resto) {
            str[l.n] = resto ? '\r' : (char)c;
            str[l.n + 1] = 0;
            if (l.avisou) SendMess("");
            if (c == 27) return -1;
            *dig = l.n;
            return resto ? CAMPO_RESTO : 0;
        }
        if (c == 0) inicial = !edita(l, scan) && inicial;
        else if (c == 8) inicial = false, apaga(l, l.i - 1);
        else if (aceita(f, c)) {
            if (inicial) esvazia(l);
            inicial = false;
            insere(l, c, cheio);
        }
    }
}

// Blanks the field and reads it again until converte accepts the text;
// false after Escape. The room for typing holds one character more than the
// longest accepted text, so an over-long entry is seen and rejected; an
// initial text left as it stands is taken whatever its length.
bool le_numero(int jan, int yy, int xx, int *erro, int minimo, int maximo, conversao converte, double *v,
               inicio_campo inicio)
{
    char buf[40];
    int l = 0;
    *erro = 0;
    for (;;) {
        wlinha(jan, yy, xx, l, minimo);
        size_t inicial = inicio.texto ? std::min(std::strlen(inicio.texto), sizeof buf - 2) : 0;
        int r = le_texto(forma().texto, jan, yy, xx, buf, &l, (int)std::max(size_t(maximo), inicial) + 2,
                         nullptr, inicio);
        if (r == -1) {
            *erro = -1;
            return false;
        }
        int n = (int)std::strlen(buf);
        bool como_estava =
            inicial > 0 && size_t(l) == inicial && std::memcmp(buf, inicio.texto, inicial) == 0;
        if (n != 0 && (n <= maximo || como_estava) && converte(buf, v)) {
            *erro = r;
            return true;
        }
        inicio.texto = nullptr;
        l = std::max(l, (int)inicial);
    }
}

}  // namespace

int wgstring(int num, int y, int x, char *str, int *dig, int size, const inicio_campo &inicio)
{
    return le_texto(forma().texto, num, y, x, str, dig, size, CHEIO, inicio);
}

int wgstring_esp(int num, int y, int x, char *str, int *dig, int size, const inicio_campo &inicio)
{
    return le_texto(filtro::letras_brancos, num, y, x, str, dig, size, CHEIO, inicio);
}

void wlinha(int jan, int y, int x, int dig, int min)
{
    wgoto_XY(jan, (unsigned char)y, (unsigned char)x);
    for (int k = 0; k < (dig > min ? dig : min); k++) wputch(jan, ' ');
    wgoto_XY(jan, (unsigned char)y, (unsigned char)x);
}

int wle_int(int jan, int yy, int xx, int *erro, const inicio_campo &inicio)
{
    double v;
    if (!le_numero(jan, yy, xx, erro, INT_CELULAS, INT_TEXTO, inteiro, &v, inicio)) return -1;
    return (int)v;
}

float wle_float(int jan, int yy, int xx, int *erro, const inicio_campo &inicio)
{
    const forma_campos &f = forma();
    double v;
    if (!le_numero(jan, yy, xx, erro, f.real_min, f.real_max, real, &v, inicio)) return -1.0f;
    return (float)v;
}

std::string texto_int(int v) { return formata("%d", v); }

// As an engineer types it: plain decimals, fewest first, while they fit the
// field (10 kN/m is "10", not "1e+01"); otherwise the fewest significant
// digits with an exponent (every finite float is told exactly by nine).
// Zero is "0", the one text of it the field takes.
std::string texto_real(float v)
{
    if (v == 0) return "0";
    size_t cabe = size_t(forma().real_max - 1);
    std::string t;
    for (int d = 0; (t = formata("%.*f", d, double(v))).size() <= cabe; d++)
        if (le_como(t, v)) return t;
    for (int p = 1; p <= 9; p++)
        if (le_como(t = formata("%.*g", p, double(v)), v)) break;
    return t;
}
