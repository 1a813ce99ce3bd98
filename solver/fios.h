// The solver's threads: how many, and its work shared among them.
#pragma once
#include "model/fios.h"

namespace vesnado {

// Threads of the solution, the assembly and the writing of the results; 0
// (the default) takes one a processor available, up to eight.
extern int fios_resolucao;
// The threads to use now.
int fios_em_uso();

// em_pedacos and escreve_linhas on the threads in use.
template <class F> void em_pedacos(long long n, long long pedaco, F f)
{
    ::em_pedacos(fios_em_uso(), n, pedaco, f);
}
inline void escreve_linhas(FILE *f, int n, const std::function<char *(char *, int)> &linha)
{
    ::escreve_linhas(f, fios_em_uso(), n, linha);
}

}  // namespace vesnado
