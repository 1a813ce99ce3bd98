// Frame lines of the listings as their table gives them, for the tests of
// the listings that hold them.
#pragma once
#include <string>

inline std::string vezes(int n, const char *s)
{
    std::string r;
    for (int k = 0; k < n; k++) r += s;
    return r;
}

// Frame lines as their table gives them: left, runs of "═", junction, end.
inline std::string moldura(const char *esq, int runs, int comp, const char *juncao, const char *fim)
{
    std::string r = esq;
    for (int k = 0; k < runs; k++) r += (k ? std::string(juncao) : "") + vezes(comp, "═");
    return r + fim;
}
