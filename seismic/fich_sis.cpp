/*
 * Wraps the token reads of the data file so that a failed read or range test shows error 4 under
 * the caller's label and comes back as false. recusa returns false itself, so it can end each ||
 * chain and runs only when the test before it fails. le_positivos stops at the first bad value, so
 * one error is shown.
 */
#include "seismic/fich_sis.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <new>

#include "kit/erro.h"
#include "platform/tokens.h"

namespace orbexa {

namespace {

bool recusa(const char *rotulo)
{
    erro(4, rotulo);
    return false;
}

}  // namespace

bool le_int(FILE *f, int lo, int hi, int &v, const char *rotulo)
{
    return read_int(f, lo, hi, v) || recusa(rotulo);
}

bool le_positivo(FILE *f, float &v, const char *rotulo)
{
    return (read_real(f, v) && v > 0) || recusa(rotulo);
}

bool le_positivos(FILE *f, float *v, int n, const char *rotulo)
{
    for (int i = 0; i < n; i++)
        if (!le_positivo(f, v[i], rotulo)) return false;
    return true;
}

bool le_zona(FILE *f, const char *letras, char &zona, const char *rotulo)
{
    char s[3];
    if (!read_word(f, s, sizeof s) || s[0] == 0 || s[1] != 0) return recusa(rotulo);
    zona = (char)std::toupper((unsigned char)s[0]);
    // zona cannot be 0 here, which matters because strchr would match the terminator of letras.
    return std::strchr(letras, zona) != nullptr || recusa(rotulo);
}

bool finitos(const float *v, int n, const char *rotulo)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i])) return recusa(rotulo);
    return true;
}

bool aloca(std::vector<float> &a, int n, const char *rotulo)
{
    try {
        a.assign(size_t(n), 0.0f);
        return true;
    } catch (const std::bad_alloc &) {
        erro(3, rotulo);
        return false;
    }
}

}  // namespace orbexa
