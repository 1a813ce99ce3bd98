#include "model/linha.h"

namespace {

// A frame line: left corner, n runs of "═" of the given length separated by
// the junction, right end.
struct moldura {
    const char *esquerda;
    int runs, comprimento;
    const char *juncao, *direita;
};

const moldura molduras[9] = {
    {"╚", 1, 77, "", "╝\n\n"},  {"╠", 1, 77, "", "╣\n"},  {"╔", 1, 77, "", "╗\n"},
    {"╔", 2, 38, "╦", "╗\n"},   {"╔", 3, 25, "╦", "╗\n"}, {"╚", 2, 38, "╩", "╝\n\n"},
    {"╚", 3, 25, "╩", "╝\n\n"}, {"╠", 2, 38, "╬", "╣\n"}, {"╠", 3, 25, "╬", "╣\n"},
};

}  // namespace

void linha(FILE *f, int tipo)
{
    if (tipo < 1 || tipo > 9) return;
    const moldura &m = molduras[tipo - 1];
    std::fputs(m.esquerda, f);
    for (int r = 0; r < m.runs; r++) {
        if (r > 0) std::fputs(m.juncao, f);
        for (int k = 0; k < m.comprimento; k++) std::fputs("═", f);
    }
    std::fputs(m.direita, f);
}
