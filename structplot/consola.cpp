#include "consola.h"

#include <string>

#include "cp860.h"

const char *consola(const char *cp860)
{
    static std::string linha;
    linha.clear();
    // Line ends and plain letters as they are; only the upper half needs the table.
    for (const unsigned char *c = (const unsigned char *)cp860; *c; c++)
        if (*c < 128) linha += char(*c);
        else linha += cp860_utf8[*c];
    return linha.c_str();
}
