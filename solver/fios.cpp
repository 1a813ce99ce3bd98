#include "solver/fios.h"

#include <memory>
#include <new>

#include "platform/recursos.h"

namespace vesnado {

int fios_resolucao = 0;

// Beyond eight the fronts at the top of the tree, one thread's each, and the
// writing's ordered output leave the others waiting (300 x 300 frame: the
// factorisation 0.23 s on 8 threads, 0.25 s on 15).
constexpr int MAX_FIOS = 8;

int fios_em_uso() { return fios_resolucao > 0 ? fios_resolucao : std::min(MAX_FIOS, nucleos_disponiveis()); }

namespace {

// Rows a piece, and pieces formatted before they are written.
constexpr int LINHAS_POR_PEDACO = 256, PEDACOS_POR_VEZ = 32;

}  // namespace

void escreve_linhas(FILE *f, int n, int maximo, const std::function<char *(char *, int)> &linha)
{
    size_t por_pedaco = size_t(LINHAS_POR_PEDACO) * maximo;
    std::unique_ptr<char[]> buf(new (std::nothrow) char[por_pedaco * PEDACOS_POR_VEZ]);
    if (!buf || n <= LINHAS_POR_PEDACO) {
        // Short of memory, or a short table: row by row.
        std::unique_ptr<char[]> uma(new char[maximo]);
        for (int i = 0; i < n; i++) std::fwrite(uma.get(), 1, linha(uma.get(), i) - uma.get(), f);
        return;
    }
    size_t fim[PEDACOS_POR_VEZ];
    const long long vez = (long long)LINHAS_POR_PEDACO * PEDACOS_POR_VEZ;
    for (long long inicio = 0; inicio < n; inicio += vez) {
        long long linhas = std::min<long long>(vez, n - inicio);
        em_pedacos(linhas, LINHAS_POR_PEDACO, [&](long long a, long long b) {
            int k = int(a / LINHAS_POR_PEDACO);
            char *p0 = buf.get() + k * por_pedaco, *p = p0;
            for (long long i = a; i < b; i++) p = linha(p, int(inicio + i));
            fim[k] = p - p0;
        });
        for (int k = 0; k * LINHAS_POR_PEDACO < linhas; k++)
            std::fwrite(buf.get() + k * por_pedaco, 1, fim[k], f);
    }
}

}  // namespace vesnado
