#include "kit/verify.h"

#include "kit/janelas.h"
#include "kit/programa.h"

namespace {

enum class cursor_verify {
    intacto,       // neither hidden nor shown
    antes_select,  // hidden before the choice, underline after
    antes_janela,  // hidden before the window opens, underline after
};

struct forma_verify {
    cursor_verify cursor;
    int sim;  // code returned for "Sim"; "Não" gives the other
};

const forma_verify &forma()
{
    static const forma_verify solver{cursor_verify::antes_select, 0};
    static const forma_verify editor{cursor_verify::antes_janela, 0};
    static const forma_verify menus{cursor_verify::intacto, 0};
    static const forma_verify seismic{cursor_verify::antes_select, 1};
    static const forma_verify structplot{cursor_verify::intacto, 1};
    switch (programa_atual()) {
    case programa::quintaro: return editor;
    case programa::fendal:
    case programa::korvan: return menus;
    case programa::orbexa: return seismic;
    case programa::esbovin: return structplot;
    default: return solver;
    }
}

}  // namespace

int verify()
{
    const forma_verify &f = forma();
    if (f.cursor == cursor_verify::antes_janela) cursor_off();
    // Above the status lines where a program has them, so that the Message
    // line stays whole while the question is asked; at the PC's place
    // (row 20, column 60) where there are none.
    bool linhas = formas().linhas;
    int w = open_window(linhas ? 17 : 20, linhas ? 64 : 60, 4, 13, 15, 4, " VERIFY ", 19, nullptr);
    wgotoxy(w, 0, 0);
    wprintf(w, "%s", "    Sim    ");
    wprintf(w, "%s", "    Não    ");
    if (f.cursor == cursor_verify::antes_select) cursor_off();
    int opcao;
    do opcao = select(w);
    while (opcao < 0);
    close_window(w);
    if (f.cursor != cursor_verify::intacto) cursor_on();
    return opcao == 0 ? f.sim : 1 - f.sim;
}
