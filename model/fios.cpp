#include "model/fios.h"

#include <new>
#include <string>

namespace {

// Rows a piece, and rows formatted before they are written: a few megabytes
// of text, and one set of threads for a table of a large frame.
constexpr int LINHAS_POR_PEDACO = 2048, LINHAS_POR_VEZ = 1 << 17;

}  // namespace

void escreve_linhas(FILE *f, int nfios, int n, const std::function<char *(char *, int)> &linha)
{
    for (int inicio = 0; inicio < n; inicio += LINHAS_POR_VEZ) {
        int linhas = std::min(LINHAS_POR_VEZ, n - inicio);
        std::vector<std::string> texto((linhas + LINHAS_POR_PEDACO - 1) / LINHAS_POR_PEDACO);
        std::vector<char> falhou(texto.size(), 0);
        em_pedacos(nfios, linhas, LINHAS_POR_PEDACO, [&](long long a, long long b) {
            int k = int(a / LINHAS_POR_PEDACO);
            try {
                // Formatted apart from the others' texts, whose ends share
                // cache lines with its own.
                std::string t;
                char l[LINHA_MAX];
                for (long long i = a; i < b; i++) t.append(l, linha(l, int(inicio + i)) - l);
                texto[k] = std::move(t);
            } catch (const std::bad_alloc &) {
                falhou[k] = 1;
            }
        });
        for (size_t k = 0; k < texto.size(); k++) {
            if (!falhou[k]) {
                std::fwrite(texto[k].data(), 1, texto[k].size(), f);
                continue;
            }
            // Short of memory: the piece row by row.
            char l[LINHA_MAX];
            int a = inicio + int(k) * LINHAS_POR_PEDACO, b = std::min(n, a + LINHAS_POR_PEDACO);
            for (int i = a; i < b; i++) std::fwrite(l, 1, linha(l, i) - l, f);
        }
    }
}
