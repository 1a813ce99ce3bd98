#include "model/real.h"

#include <cstdlib>

std::string real_texto(float v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%f", double(v));
    return b;
}

float real_lido(float v) { return std::strtof(real_texto(v).c_str(), nullptr); }

void escreve_real(FILE *f, float v, const char *sep) { std::fprintf(f, "%s%s", real_texto(v).c_str(), sep); }
