#include "editor/quintaro.h"

#include <cstdio>

#include "editor/daecon.h"
#include "editor/entradas.h"
#include "editor/existentes.h"
#include "editor/fich_substitui.h"
#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/verify.h"
#include "model/configuracao.h"

namespace quintaro {

int npoin, nelem;
std::vector<int> Tipo;
std::vector<float> coord;
std::vector<int> lnods;

namespace {

const char *const opcoes[] = {"      GEOMETRIA       ", "      SOLICITAÇÕES    ", "      SISMO/VENTO     ",
                              "      EXIT            "};
// These are row indexes in opcoes and must follow its order; any row above SISMO is treated as
// EXIT.
constexpr int GEOMETRIA = 0, SOLICITACOES = 1, SISMO = 2;
constexpr int NOME_MAX = 14;  // 12 characters, the Enter code and the terminator

// The menu until a line is chosen with Enter; with options 0 to 2 also the
// structure name (false when its prompt was left with Escape).
int menu(char *nome, bool *com_nome)
{
    cursor_off();
    int w = open_window(12, 19, 6, 24, 15, 1, " QUINTARO ", 3, nullptr);
    for (int i = 0; i < 4; i++) {
        wgotoxy(w, (unsigned char)i, 0);
        wprintf(w, "%s", opcoes[i]);
    }
    int op;
    while ((op = select(w)) < 0) {
    }
    SendMess("");  // what the last entry told stays until the next choice
    *com_nome = false;
    if (op <= SISMO) {
        cursor_on();
        nome[0] = 0;
        wtcolor(w, 4, 1);
        wgotoxy(w, (unsigned char)op, 0);
        wprintf(w, "%s", opcoes[op]);
        *com_nome = ler_fich(20, 10, nome, opcoes[op], NOME_MAX) == 0;
    }
    close_window(w);
    return op;
}

}  // namespace

void sem_estrutura()
{
    npoin = nelem = 0;
    Tipo.clear();
    coord.clear();
    lnods.clear();
}

void load_daecon(const char *nome)
{
    FILE *f = abre_fich(nome, "cfg", "r", "LOAD");
    if (!f) {
        // The structure asked for cannot be had: none is kept, so that the
        // loads are never checked against another structure's counts.
        sem_estrutura();
        return;
    }
    configuracao c;
    recusa r = le_configuracao(f, c);
    std::fclose(f);
    // The title is asked about when there is one, even in a file refused.
    if (c.title[0]) {
        // A title of 41 characters after the label fits on the window's row.
        int w = open_window(12, 8, 3, 54, 15, 1, " TÍTULO ", 3, nullptr);
        wgotoxy(w, 0, 1);
        wprintf(w, "Título : %s", c.title);
        bool sim = verify() == 0;
        close_window(w);
        if (!sim) return;
    }
    if (r) {
        sem_estrutura();
        erro(r.codigo, r.rotina);
        return;
    }
    nelem = c.nelem;
    npoin = c.npoin;
    Tipo.assign(nelem, 0);
    for (const grupo_tipo &g : c.tipos)
        for (const barra_tipo &b : g.barras) Tipo[b.barra - 1] = g.tipo;
}

int quintaro(int, char **)
{
    programa_set(programa::quintaro);
    sem_estrutura();
    ini_text();
    DrawScreen();
    if (!entra_data("QUINTARO")) return 1;
    for (;;) {
        char nome[NOME_MAX];
        bool com_nome;
        int op = menu(nome, &com_nome);
        if (com_nome) aponta_copias(nome);
        if (op == GEOMETRIA && com_nome) {
            int r = substitui(nome, 1);
            if (r >= 0) c_daecon(nome, r == 1);
            else load_daecon(nome);
        } else if (op == SOLICITACOES && com_nome) {
            entrada_solicitacoes(nome);
        } else if (op == SISMO && com_nome) {
            entrada_sismo(nome);
        } else if (op > SISMO && verify() == 0) {
            break;
        }
    }
    CloseScreen();
    sem_estrutura();
    fim_tudo();
    return 0;
}

}  // namespace quintaro
