#include "editor/quintaro.h"

#include <cstdio>
#include <cstring>

#include "editor/daecon.h"
#include "editor/entradas.h"
#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/verify.h"
#include "platform/files.h"
#include "platform/tokens.h"

namespace quintaro {

int npoin, nelem;
std::vector<int> Tipo;
std::vector<float> coord;
std::vector<int> lnods;

namespace {

const char *const opcoes[] = {"      GEOMETRIA       ", "      SOLICITAÇÕES    ", "      SISMO/VENTO     ",
                              "      EXIT            "};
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

// The configuration's counts and bar types, read whole before any is kept.
struct configuracao {
    int nelem, npoin;
    std::vector<int> tipo;
};

bool le_configuracao(FILE *f, configuracao &c)
{
    int modo, nboun, nmats, nprop, ntipos;
    if (!read_int(f, 0, 1, modo) || !read_int(f, 1, 32767, c.nelem) || !read_int(f, 1, 32767, c.npoin))
        return false;
    if (!read_int(f, 1, c.npoin, nboun) || !read_int(f, 1, 20, nmats) || !read_int(f, 3, 4, nprop))
        return false;
    if (!read_int(f, 0, c.nelem, ntipos)) return false;
    c.tipo.assign(c.nelem, 0);
    for (int t = 0; t < ntipos; t++) {
        int tipo, n;
        if (!read_int(f, 0, 4, tipo) || !read_int(f, 0, c.nelem, n)) return false;
        for (int k = 0; k < n; k++) {
            int barra;
            float le, ld, area;
            if (!read_int(f, 1, c.nelem, barra) || !read_real(f, le) || !read_real(f, ld) ||
                !read_real(f, area))
                return false;
            if (le < 0 || ld < 0 || area < 0) return false;
            c.tipo[barra - 1] = tipo;
        }
    }
    return true;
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
    char ficheiro[16];
    std::snprintf(ficheiro, sizeof ficheiro, "%.8s.cfg", nome);
    FILE *f = dos_open(ficheiro, "r");
    if (!f) {
        // The structure asked for cannot be had: none is kept, so that the
        // loads are never checked against another structure's counts.
        sem_estrutura();
        erro_fich(ficheiro, "LOAD");
        return;
    }
    // A title of 41 characters after the label fits on the window's row.
    int w = open_window(12, 8, 3, 54, 15, 1, " TÍTULO ", 3, nullptr);
    char titulo[42];
    bool lido = read_word(f, titulo, sizeof titulo);
    if (lido) {
        poe_esp(titulo);
        wgotoxy(w, 0, 1);
        wprintf(w, "Título : %s", titulo);
    }
    if (lido && verify() != 0) {
        close_window(w);
        std::fclose(f);
        return;
    }
    configuracao c;
    bool bom = lido && le_configuracao(f, c);
    close_window(w);
    std::fclose(f);
    if (!bom) {
        sem_estrutura();
        erro(3, "LOAD");
        return;
    }
    nelem = c.nelem;
    npoin = c.npoin;
    Tipo = std::move(c.tipo);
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
        if (op == GEOMETRIA && com_nome) {
            if (verify_substitui(nome, 1) == 0) c_daecon(nome);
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
