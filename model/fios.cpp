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
        int npedacos = (linhas + LINHAS_POR_PEDACO - 1) / LINHAS_POR_PEDACO;
        auto primeira = [&](int k) { return inicio + k * LINHAS_POR_PEDACO; };
        auto ultima = [&](int k) { return std::min(inicio + linhas, primeira(k + 1)); };
        // Each piece's text, and whether it is formatted (FEITO) or could not
        // be for want of memory (FALHOU).
        enum : char { A_FAZER, FEITO, FALHOU };
        std::vector<std::string> texto(static_cast<size_t>(npedacos));
        std::vector<std::atomic<char>> estado(static_cast<size_t>(npedacos));
        std::atomic<int> seguinte{0};
        // Formats the next piece nobody has taken; false when none is left.
        auto formata = [&] {
            int k = seguinte.fetch_add(1, std::memory_order_relaxed);
            if (k >= npedacos) return false;
            char fim = FEITO;
            try {
                // Formatted apart from the others' texts, whose ends share
                // cache lines with its own.
                std::string t;
                char l[LINHA_MAX];
                for (int i = primeira(k); i < ultima(k); i++) t.append(l, linha(l, i) - l);
                texto[k] = std::move(t);
            } catch (const std::bad_alloc &) {
                fim = FALHOU;
            }
            estado[k].store(fim, std::memory_order_release);
            estado[k].notify_one();
            return true;
        };
        auto escreve = [&](int k) {
            if (estado[k].load(std::memory_order_acquire) == FEITO) {
                std::fwrite(texto[k].data(), 1, texto[k].size(), f);
                texto[k] = std::string();
                return;
            }
            // Short of memory: the piece row by row.
            char l[LINHA_MAX];
            for (int i = primeira(k); i < ultima(k); i++) std::fwrite(l, 1, linha(l, i) - l, f);
        };
        // The caller writes the pieces in order; while the next is not done
        // it formats one that nobody has taken, or waits when none is left.
        auto chamador = [&] {
            for (int k = 0; k < npedacos;) {
                if (estado[k].load(std::memory_order_acquire) != A_FAZER) escreve(k++);
                else if (!formata()) estado[k].wait(A_FAZER, std::memory_order_acquire);
            }
        };
        auto trabalha = [&] {
            while (formata()) {
            }
        };
        em_fios(std::min(nfios, npedacos), trabalha, chamador);
    }
}
