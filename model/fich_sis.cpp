/*
 * Reads and writes the seismic and wind data as a sequence of tokens. The readers share one file
 * position and chain their checks with &&, so reading stops at the first fault, with earlier
 * fields already stored. The storey count from le_sis_cabeca sizes the later lists, so it must
 * come first. The writers check nothing.
 */
#include "model/fich_sis.h"

#include <cctype>
#include <cstring>
#include <new>

#include "model/real.h"
#include "platform/tokens.h"

namespace {

using resultado = recusa;

constexpr int MAL = 3, MEMORIA = 11;

resultado mal(const char *rotina) { return resultado{MAL, rotina}; }

bool positivo(FILE *f, float &v) { return read_real(f, v) && v > 0; }

// n must not be negative, as the cast to size_t would turn it into a huge size.
bool positivos(FILE *f, std::vector<float> &v, int n)
{
    v.assign(size_t(n), 0.0f);
    for (float &x : v)
        if (!positivo(f, x)) return false;
    return true;
}

// A zone: one of the capital letters in letras, given in either case.
bool zona(FILE *f, const char *letras, char &z)
{
    char s[3];
    // The empty word is refused here because strchr would find its 0 at the end of letras.
    if (!read_word(f, s, sizeof s) || s[0] == 0 || s[1] != 0) return false;
    z = (char)std::toupper((unsigned char)s[0]);
    return std::strchr(letras, z) != nullptr;
}

// Turns the outcome of leitura into a refusal: false gives MAL, a failed allocation MEMORIA, both
// under rotina.
template <class F> resultado le(const char *rotina, F leitura)
{
    try {
        return leitura() ? resultado{} : mal(rotina);
    } catch (const std::bad_alloc &) {
        return resultado{MEMORIA, rotina};
    }
}

// Lines 6 to 8 up to the terrain type, as both methods have them.
bool pesos_zona_terreno(FILE *f, int nandr, sismo_sis &s)
{
    return positivos(f, s.g, nandr) && zona(f, "ABCD", s.zona) && read_int(f, 1, 3, s.terreno);
}

}  // namespace

recusa le_sis_cabeca(FILE *f, andares_sis &a)
{
    return le("ORBEXA", [&] { return read_int(f, 1, 32767, a.nandr) && positivo(f, a.htotal); });
}

recusa le_sis_andares(FILE *f, andares_sis &a)
{
    return le("ORBEXA", [&] { return positivos(f, a.hp, a.nandr) && read_int(f, 0, 1, a.analise); });
}

// The editor keeps Lx not below Ly: the wind table is read that way.
recusa le_sis_vento(FILE *f, vento_sis &v)
{
    return le("VENTO", [&] {
        return positivo(f, v.lx) && positivo(f, v.ly) && zona(f, "AB", v.zona) &&
               read_int(f, 1, 2, v.rugosidade) && v.lx >= v.ly;
    });
}

recusa le_sis_metodo(FILE *f, sismo_sis &s)
{
    return le("SISMO", [&] { return read_int(f, 0, 1, s.metodo); });
}

recusa le_sis_estatico(FILE *f, int nandr, sismo_sis &s)
{
    return le("SISMO", [&] {
        // The width is read for type 3 alone; for types 1 and 2 lado keeps its earlier value.
        return pesos_zona_terreno(f, nandr, s) && read_int(f, 1, 3, s.tipo) &&
               (s.tipo != 3 || positivo(f, s.lado));
    });
}

recusa le_sis_rayleigh(FILE *f, int nandr, sismo_sis &s)
{
    return le("SISMO", [&] {
        int &a = s.amortecimento;
        // The range alone would let 7 through, so the three accepted values are compared as well.
        return pesos_zona_terreno(f, nandr, s) && read_int(f, 2, 10, a) && (a == 2 || a == 5 || a == 10) &&
               positivo(f, s.sa);
    });
}

void sis_cabeca(FILE *f, int nandr, float htotal)
{
    std::fprintf(f, "%d\n", nandr);
    escreve_real(f, htotal, "\n");
}

void sis_por_andar(FILE *f, const std::vector<float> &v)
{
    for (float x : v) escreve_real(f, x, " ");
    std::fputs("\n", f);
}

void sis_codigo(FILE *f, int codigo) { std::fprintf(f, "%d\n", codigo); }

void sis_dimensoes(FILE *f, float lx, float ly)
{
    escreve_real(f, lx, " ");
    escreve_real(f, ly, "\n");
}

void sis_zona(FILE *f, char zona) { std::fprintf(f, "%c\n", zona); }

// segundo must suit the method: le_sis_estatico takes 1 to 3, le_sis_rayleigh 2, 5 or 10.
void sis_terreno(FILE *f, int terreno, int segundo) { std::fprintf(f, "%d %d\n", terreno, segundo); }

void sis_valor(FILE *f, float v) { escreve_real(f, v, "\n"); }
