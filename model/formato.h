// Numbers written as printf writes them, without its general machinery: the
// results tables of the listing and the drawing description are made of
// millions of them. Each routine writes at p, which has room for
// FORMATO_MAX characters, and gives the end of the text (not terminated).
#pragma once
#include <cstring>

// The longest text of either format, that of the largest double.
constexpr int FORMATO_MAX = 330;

// "%.<casas>f" of v (casas 0 to 6); with espaco, the " " flag (a blank
// before a value without a minus sign); right-aligned in largura characters
// when the text is shorter.
char *fixo(char *p, double v, int casas, bool espaco = false, int largura = 0);
// "%+.3E" of v (also what "%+2.3E" writes: the text is always wider).
char *cientifico(char *p, double v);
// "%*d" of v in largura.
char *inteiro(char *p, long long v, int largura = 0);
// The text s (without its terminator) at p.
inline char *junta(char *p, const char *s)
{
    size_t n = std::strlen(s);
    std::memcpy(p, s, n);
    return p + n;
}
