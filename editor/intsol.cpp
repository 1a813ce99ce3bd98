#include "editor/intsol.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/cfunc.h"
#include "editor/entrada_fich.h"
#include "editor/entradas.h"
#include "editor/estrutura.h"
#include "editor/existentes.h"
#include "editor/mod1.h"
#include "editor/modulo2.h"
#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "model/fich_sol.h"
#include "platform/cp860.h"
#include "platform/files.h"

namespace quintaro {

namespace {

constexpr int NOME_ACCAO = 24, NOME_COMB = 23;

// A name of at most max characters typed at (y, x) of w, its blanks stored
// as '_'; asked again while it is empty or blanks only. False after Escape.
// Offered: the stored name g (its blanks as '_'; null: none).
bool le_nome(int w, int y, int x, char *nome, int max, const std::string *g)
{
    std::string guardado = g ? *g : "";
    poe_esp(guardado.data());
    for (;;) {
        char buf[32];
        int dig;
        wlinha(w, y, x, max, max);
        if (pede_texto(w, y, x, buf, &dig, max + 2, true, g ? guardado.c_str() : nullptr) == -1) return false;
        buf[dig] = 0;
        if (std::strspn(buf, " ") < (size_t)dig) {
            std::strcpy(nome, buf);
            retira_esp(nome);
            return true;
        }
    }
}

// A block of lines entered by entrada and confirmed as a whole: Não cuts
// the file back to where the block began and asks it again. False when
// entrada was left with Escape or the file could not be cut (reported).
template <class F> bool bloco(FILE *f, const char *fich, F entrada)
{
    long inicio = std::ftell(f);
    for (;;) {
        if (!entrada()) return false;
        if (confirma_bloco()) return true;
        if (!rebobina(f, inicio, fich)) return false;
    }
}

// The action's name, in capitals; false after Escape.
bool nome_accao(FILE *f, const accao_sol *g)
{
    int w = open_window(15, 5, 3, 50, 15, 1, " ACCAO ", 3, nullptr);
    char nome[NOME_ACCAO + 1];
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Nome Acção :          ");
        if (!le_nome(w, 0, 14, nome, NOME_ACCAO, g ? &g->nome : nullptr)) {
            close_window(w);
            return false;
        }
        if (confirma()) break;
    }
    close_window(w);
    // Accented letters too: "peso próprio" is PESO_PRÓPRIO.
    for (char *c = nome; *c; c++) *c = (char)cp860_upper((unsigned char)*c);
    sol_nome(f, nome);
    return true;
}

// The number of load groups, 1 to 10; false after Escape.
bool grupos(FILE *f, int &ncarg, guarda_int g)
{
    int w = open_window(15, 5, 3, 45, 15, 1, " ACCAO ", 3, nullptr);
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Quantos tipos diferentes =     ");
        if (!le_int(w, 0, 28, 1, 10, ncarg, g)) {
            close_window(w);
            return false;
        }
        if (confirma()) break;
    }
    close_window(w);
    sol_contagem(f, ncarg);
    return true;
}

// What the loads are checked against, from the structure's own file.
limites_cargas limites(const estrutura &e)
{
    limites_cargas lim;
    lim.nelem = e.nelem;
    lim.npoin = e.npoin;
    lim.l = e.eleng;
    lim.nores = e.nores;
    lim.ifpre = e.ifpre;
    lim.temperatura = e.nprop == 4;
    return lim;
}

// The structure a loads entry is checked against: its bar types and what
// the model's reader checks.
struct alvo {
    const estrutura &e;
    limites_cargas lim;
};

// How many entries a group of type tipo may have: bars, nodes, or the
// restrained components of the supports.
int maximo(int tipo, const limites_cargas &lim)
{
    if (tipo == 7) return lim.npoin;
    if (tipo == 8) return 3 * int(lim.nores.size());
    return lim.nelem;
}

// Group g of an action: its type, its count and its entries, offered from
// the stored group s (null: none); false after Escape or "  ESC  ".
bool grupo(FILE *f, const alvo &a, int g, const grupo_cargas *s)
{
    int tipo;
    for (guarda_int gt = valor_de(s, &grupo_cargas::ntcar);; gt = {}) {
        if (cargas_tipo(&tipo, gt)) return false;
        if (tipo < 9 || a.lim.temperatura) break;
        SendMess(" Sem coeficiente de dilatação: não há cargas de temperatura");
    }
    SendMess("");
    // Its count and entries are stored for a group of the same type.
    if (s && s->ntcar != tipo) s = nullptr;
    int ke = 0;
    if (tipo != 10) {
        int w = open_window(15, 5, 3, 45, 15, 1, " ACCAO ", 3, nullptr);
        char texto[40];
        std::snprintf(texto, sizeof texto,
                      tipo == 7 ? "Nº de nós com tipo %d =" : "Nº de barras com tipo %d =", g);
        escreve(w, 0, 1, texto);
        bool ok = le_int(w, 0, 2 + (int)std::strlen(texto), 0, maximo(tipo, a.lim), ke,
                         valor_de(s, &grupo_cargas::kelem));
        close_window(w);
        if (!ok) return false;
    }
    sol_grupo(f, tipo, ke);
    const std::vector<entrada_carga> nenhuma, &guardadas = s ? s->entradas : nenhuma;
    if (tipo <= 4 || tipo == 6) c_func(f, ke, tipo, a.e, a.lim, guardadas);
    else c_func1(f, ke, tipo, a.lim, guardadas);
    return true;
}

// Action i, from its name, offered from the stored action s (null: none);
// false after Escape.
bool accao(FILE *f, const char *fich, const alvo &e, int i, int indicador, const accao_sol *s)
{
    wcls(indicador);
    wgotoxy(indicador, 0, 0);
    wprintf(indicador, " Acção nº %2d ", i);
    int ncarg;
    if (!nome_accao(f, s) || !grupos(f, ncarg, s ? guarda_int((int)s->grupos.size()) : guarda_int()))
        return false;
    int tipo = open_window(13, 60, 3, 16, 15, 7, " TIPO ", 3, nullptr);
    bool completo = true;
    for (int g = 1; g <= ncarg && completo; g++)
        completo = bloco(f, fich, [&] {
            wcls(tipo);
            wgotoxy(tipo, 0, 0);
            wprintf(tipo, " %2dº Tipo C ", g);
            return grupo(f, e, g, s && size_t(g) <= s->grupos.size() ? &s->grupos[g - 1] : nullptr);
        });
    close_window(tipo);
    return completo;
}

bool accoes(FILE *f, const char *fich, const alvo &e, int nacao, const cargas_sol *s)
{
    int indicador = open_window(9, 60, 3, 16, 15, 7, " ACCAO ", 3, nullptr);
    bool completo = true;
    for (int i = 1; i <= nacao && completo; i++)
        completo = bloco(f, fich, [&] {
            return accao(f, fich, e, i, indicador,
                         s && size_t(i) <= s->accoes.size() ? &s->accoes[i - 1] : nullptr);
        });
    close_window(indicador);
    return completo;
}

// A yes/no question whose answer is a line of the file, 1 or 0: 'S', 'N',
// or 27 after Escape (nothing written). Offered: the stored line (null: none).
char pergunta_linha(FILE *f, const char *texto, const int *g)
{
    char c = pergunta_sn(15, 5, 46, "", 0, texto, g ? guarda_sn(*g ? 'S' : 'N') : guarda_sn());
    if (c != 27) sol_contagem(f, c == 'S');
    return c;
}

// The characteristic selection, one S or N per action; false after Escape.
bool caracteristicos(FILE *f, const char *fich, int nacao, const cargas_sol *s)
{
    nova_lista();
    char c = pergunta_linha(f, " Resultados Característicos (S/N) ", s ? &s->ifcar : nullptr);
    if (c == 27) return false;
    if (c == 'N') return true;
    sol_contagem(f, nacao);
    std::vector<int> nenhuma;
    const std::vector<int> &flags = s && s->ifcar ? s->neetm : nenhuma;
    int w = open_window(11, 3, 3, 50, 15, 1, " ACÇÕES ", 3, nullptr);
    bool feito = bloco(f, fich, [&] {
        for (int i = 1; i <= nacao; i++) {
            guarda<int> flag = guardado_em(flags, size_t(i - 1));
            guarda_sn g = flag ? guarda_sn(*flag ? 'S' : 'N') : guarda_sn();
            for (;;) {
                wcls(w);
                wgotoxy(w, 0, 0);
                wprintf(w, " Acção  nº %d ,  R. Caracte. (S/N) ", i);
                if (g) wprintf(w, "%c", *g);
                do c = get_opccao(g);
                while (c == 27);
                wcls(w);
                wgotoxy(w, 0, 0);
                wprintf(w, " Acção  nº %d ,  R. Caracte. = %c ", i, c);
                if (confirma()) break;
            }
            sol_selecao(f, c == 'S');
        }
        sol_fim_linha(f);
        return true;
    });
    close_window(w);
    return feito;
}

float factor(int w, int j, guarda_real g)
{
    for (;;) {
        char texto[48];
        std::snprintf(texto, sizeof texto, "Acção %d    ->    factor de Comb. = ", j);
        wcls(w);
        escreve(w, 0, 0, texto);
        float v = pede_real(w, 0, (int)std::strlen(texto), qualquer, g);
        wcls(w);
        wgotoxy(w, 0, 0);
        wprintf(w, "Acção %d    ->    factor de Comb. = %2.3f", j, v);
        if (confirma()) return v;
    }
}

// Combination c, offered from the stored one s (null: none).
bool combinacao(FILE *f, const char *fich, int c, int nacao, const combinacao_sol *s)
{
    int w = open_window(11, 3, 5, 50, 15, 1, " COMBINAÇÃO ", 3, nullptr);
    bool feito = bloco(f, fich, [&] {
        wcls(w);
        wgotoxy(w, 0, 0);
        wprintf(w, "Combinação nº %d ", c);
        escreve(w, 1, 0, "Nome Combinação :      ");
        char nome[NOME_COMB + 1];
        while (!le_nome(w, 1, 18, nome, NOME_COMB, s ? &s->nome : nullptr)) {
        }
        sol_nome(f, nome);
        int fw = open_window(15, 3, 4, 55, 15, 1, " FACTORES ", 3, nullptr);
        for (int j = 1; j <= nacao; j++)
            sol_factor(f, factor(fw, j, s ? guardado_em(s->facom, size_t(j - 1)) : guarda_real()));
        close_window(fw);
        sol_fim_linha(f);
        return true;
    });
    close_window(w);
    return feito;
}

// The combinations; false after Escape at the question.
bool combinacoes(FILE *f, const char *fich, int nacao, const cargas_sol *s)
{
    nova_lista();
    char c = pergunta_linha(f, " Combinações de Acções (S/N) ", s ? &s->ifcom : nullptr);
    if (c == 27) return false;
    if (c == 'N') return true;
    const std::vector<combinacao_sol> nenhuma, &guardadas = s && s->ifcom ? s->combinacoes : nenhuma;
    int w = open_window(11, 3, 3, 50, 15, 1, "", 3, nullptr);
    int ncomb;
    do {
        wcls(w);
        escreve(w, 0, 0, " Nº de combinações =");
        // At least one: "N" to the question above gives a file without any.
        for (guarda_int g = s && s->ifcom ? guarda_int((int)guardadas.size()) : guarda_int();; g = {}) {
            if ((ncomb = pede_int(w, 0, 21, -32768, 32767, g)) >= 1) break;
            SendMess(" Nº de combinações: pelo menos 1 (nenhuma: N à pergunta anterior)");
        }
        SendMess("");
    } while (!confirma());
    close_window(w);
    sol_contagem(f, ncomb);
    for (int k = 1; k <= ncomb; k++)
        if (!combinacao(f, fich, k, nacao, size_t(k) <= guardadas.size() ? &guardadas[k - 1] : nullptr))
            return false;
    return true;
}

bool entrada(FILE *f, const char *fich, const estrutura &e, const cargas_sol *s)
{
    nova_lista();
    int nacao;
    if (get_nacao(&nacao, s ? guarda_int((int)s->accoes.size()) : guarda_int())) return false;
    sol_contagem(f, nacao);
    alvo a{e, limites(e)};
    return accoes(f, fich, a, nacao, s) && caracteristicos(f, fich, nacao, s) &&
           combinacoes(f, fich, nacao, s);
}

// The loads file as stored, checked against the structure it loads; false,
// after the refusal's report, for a file the reader refuses.
bool le_guardadas(const char *fich, const estrutura &e, cargas_sol &c)
{
    FILE *g = dos_open(fich, "r");
    if (!g) {
        erro_fich(fich, "C_INTSOL");
        return false;
    }
    recusa r = le_sol(g, limites(e), "C_INTSOL", c);
    std::fclose(g);
    if (r) erro(r.codigo, r.rotina);
    return !r;
}

}  // namespace

void c_intsol(const char *nome, estrutura &e, bool existentes)
{
    std::string nome_sol = nome_fich(nome, "SOL");
    const char *fich = nome_sol.c_str();
    fich_entrada fe;
    if (!entrada_tranca(fe, nome, "C_INTSOL")) return;
    // The structure as it stands now that no other program writes it: one
    // may have replaced it while this entry waited for the lock.
    if (le_estrutura(nome, e, "C_INTSOL") != 0) {
        entrada_fecha(fe, false, "C_INTSOL");
        return;
    }
    // Read under the structure's lock, before its new version begins.
    cargas_sol s;
    bool ha = existentes && le_guardadas(fich, e, s);
    FILE *f = entrada_abre(fe, fich, "C_INTSOL");
    if (!f) return;
    bool completa;
    {
        entrada_guardada oferta(ha);
        completa = entrada(f, fich, e, ha ? &s : nullptr);
    }
    entrada_fecha(fe, completa, "C_INTSOL");
}

// The structure is read before the replace question, so that loads are
// never asked for, nor an old loads file put aside, for a structure the
// solver would refuse.
void entrada_solicitacoes(char *nome)
{
    size_t n = std::strlen(nome);
    if (n > 0 && (nome[n - 1] == 13 || nome[n - 1] == 10)) nome[n - 1] = 0;
    estrutura e;
    if (le_estrutura(nome, e, "C_INTSOL") != 0) return;
    int r = substitui(nome, 2);
    if (r >= 0) c_intsol(nome, e, r == 1);
}

}  // namespace quintaro
