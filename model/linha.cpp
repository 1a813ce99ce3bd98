#include "model/linha.h"

#include <string>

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

// "═", one byte in code page 860.
constexpr char DUPLA = "═"[0];

}  // namespace

// The line is put together first and written in one call: a listing's
// stream may take several times longer for each call than for each
// character.
void linha(FILE *f, int tipo)
{
    if (tipo < 1 || tipo > 9) return;
    const moldura &m = molduras[tipo - 1];
    std::string l = m.esquerda;
    for (int r = 0; r < m.runs; r++) {
        if (r > 0) l += m.juncao;
        l.append(size_t(m.comprimento), DUPLA);
    }
    l += m.direita;
    std::fwrite(l.data(), 1, l.size(), f);
}
