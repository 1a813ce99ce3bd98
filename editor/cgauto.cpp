#include "editor/cgauto.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "editor/estrutura.h"
#include "editor/existentes.h"
#include "editor/fich_substitui.h"
#include "editor/modulo2.h"
#include "editor/quintaro.h"
#include "editor/vizualiz.h"
#include "kit/erro.h"
#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "model/estrutura.h"
#include "model/gauto.h"
#include "model/real.h"
#include "platform/files.h"

namespace quintaro {

namespace {

constexpr int MAXIMO = 32767;  // the editor's 16-bit counts

// The description as typed, kept so that its first lines can be written again.
struct portico : descricao {
    long inicio = 0;  // offset of its first line in the file
};

long nos_grelha(const grelha &g) { return (g.ntram + 1L) * (g.nandr + 1L); }
long barras_grelha(const grelha &g) { return (2L * g.ntram + 1) * g.nandr; }

int janela(unsigned char x, unsigned char h)
{
    return open_window(15, x, h, 50, 15, 1, " C. GAUGE ", 3, nullptr);
}

int tramos_andares(portico &p, const descricao *g)
{
    nova_lista();
    int w = janela(5, 4);
    for (;;) {
        wcls(w);
        if (!campo_int(w, 0, 1, "Nº de Tramos  =", 1, MAXIMO, true, &p.g.ntram,
                       g ? guarda_int(g->g.ntram) : guarda_int()) ||
            !campo_int(w, 1, 1, "Nº de Andares =", 1, MAXIMO, true, &p.g.nandr,
                       g ? guarda_int(g->g.nandr) : guarda_int()))
            return sai_janela(w);
        if (nos_grelha(p.g) > MAXIMO || barras_grelha(p.g) > MAXIMO) {
            recusa_registo(3, "C_GAUTO");
            continue;
        }
        if (confirma()) break;
    }
    return w;
}

// One block of lengths (the spans, or the heights): the count and the
// origin, then each length, confirmed one by one and then as a whole; a
// block rejected is cut off and asked again.
struct bloco {
    const char *titulo, *origem, *cabeca, *campo;
};
const bloco TRAMOS = {" Dados dos TRAMOS  :", "Coord. x0 (origem) =", " VÃO DO TRAMO :", " L ( %d ) = "};
const bloco ANDARES = {" Dados dos ANDARES  :", " Coord. y0 (origem) =", " ALTURA DO VÃO :", " H ( %d ) = "};

// Stored: the origin and the lengths of a stored frame (null: none). A
// length whose bar the solver could not take (its ends, as the generator
// places them from the origin on, too near or too far apart) is refused.
int comprimentos(int w, FILE *f, const char *ficheiro, const bloco &b, int n, float *origem,
                 std::vector<float> &v, const float *origem_guardada, const std::vector<float> &guardados)
{
    nova_lista();
    long inicio = std::ftell(f);
    v.assign(n, 0.0f);
    for (;;) {
        wcls(w);
        wgotoxy(w, 0, 1);
        wprintf(w, "%s", b.titulo);
        if (!campo_real(w, 1, 1, b.origem, qualquer, true, origem,
                        origem_guardada ? guarda_real(*origem_guardada) : guarda_real()))
            return -1;
        int u = open_window(20, 8, 4, 50, 15, 1, "", 3, nullptr);
        float pos = real_lido(*origem);
        for (int i = 0; i < n;) {
            wcls(u);
            wgotoxy(u, 0, 1);
            wprintf(u, "%s", b.cabeca);
            char label[32];
            std::snprintf(label, sizeof label, b.campo, i + 1);
            if (!campo_real(u, 1, 1, label, positivo, true, &v[i], guardado_em(guardados, size_t(i))))
                return sai_janela(u);
            float fim = pos + real_lido(v[i]);
            if (!barra_aceite(pos, 0, fim, 0)) {
                recusa_registo(4, "C_GAUTO");
                continue;
            }
            if (!confirma()) continue;
            pos = fim;
            i++;
        }
        close_window(u);
        escreve_vaos(f, n, *origem, v);
        if (falhou(f, ficheiro)) return -1;
        if (confirma_bloco()) return 0;
        if (!rebobina(f, inicio, ficheiro)) return -1;
    }
}

// Lines 1 to 6 from memory over what the file holds from the description's
// start, the file cut after them: the same bytes as a single pass.
int escreve_cabeca(FILE *f, const char *ficheiro, const portico &p)
{
    if (std::fseek(f, p.inicio, SEEK_SET) != 0) return falhou(f, ficheiro), -1;
    escreve_grelha(f, p.g);
    escreve_vaos(f, p.g.ntram, p.x0, p.vaos);
    escreve_vaos(f, p.g.nandr, p.y0, p.alturas);
    escreve_alteracoes(f, p.g);
    if (falhou(f, ficheiro) || !rebobina(f, std::ftell(f), ficheiro)) return -1;
    return 0;
}

void contagens(portico &p, const descricao *d)
{
    grelha &g = p.g;
    int w = open_window(15, 3, 5, 50, 15, 1, " C. GAUGE ", 3, nullptr);
    for (;;) {
        wcls(w);
        campo_int(w, 0, 1, "Nº Barras a retirar     = ", 0, (int)barras_grelha(g), false, &g.neles,
                  d ? guarda_int(d->g.neles) : guarda_int());
        campo_int(w, 1, 1, "Nº de Nós exteriores    = ", 0, MAXIMO, false, &g.nnoin,
                  d ? guarda_int(d->g.nnoin) : guarda_int());
        campo_int(w, 2, 1, "Nº de Barras exteriores = ", 0, MAXIMO, false, &g.nelei,
                  d ? guarda_int(d->g.nelei) : guarda_int());
        if (grelha_nos(g) > MAXIMO || grelha_barras(g) > MAXIMO) {
            recusa_registo(3, "C_GAUTO");
            continue;
        }
        if (confirma()) break;
    }
    close_window(w);
}

void titulo_registo(int w, const char *texto)
{
    wcls(w);
    wgotoxy(w, 0, 1);
    wprintf(w, "%s", texto);
}

// The grid bar a cell side names, the same whichever of its two cells names it.
std::pair<int, long> barra_do_lado(const grelha &g, int b, int s, int iside)
{
    switch (iside) {
    case 1: return {1, (long)s * (g.ntram + 1) + b};
    case 3: return {1, (long)(s - 1) * (g.ntram + 1) + b};
    case 2: return {2, (long)s * (g.ntram + 1) + b};
    default: return {2, (long)s * (g.ntram + 1) + b - 1};
    }
}

int lado()
{
    int j = open_window(15, 55, 7, 14, 15, 1, " ISIDE ", 3, nullptr);
    const char *desenho[] = {"     1", "   ┌────┐", " 4 │    │ 2", "   └────┘", "     3"};
    for (int i = 0; i < 5; i++) {
        wgotoxy(j, (unsigned char)i, 0);
        wprintf(j, "%s", desenho[i]);
    }
    return j;
}

// Stored: the removals of a stored frame, in their order.
void retiradas(int w, FILE *f, const grelha &g, std::vector<retirada> &feitas_por_ordem,
               const std::vector<retirada> &guardadas)
{
    std::set<std::pair<int, long>> feitas;
    for (int k = 0; k < g.neles;) {
        guarda<retirada> r = guardado_em(guardadas, size_t(k));
        titulo_registo(w, "Dados da Barra a retirar :");
        int b, s, iside;
        campo_int(w, 1, 1, "Nº do Tramo :", 1, g.ntram, false, &b, valor_de(r, &retirada::tramo));
        campo_int(w, 2, 1, "Nº do Andar :", 1, g.nandr, false, &s, valor_de(r, &retirada::andar));
        int j = lado();
        campo_int(w, 3, 1, "Lado (Iside) = ", 1, 4, false, &iside, valor_de(r, &retirada::lado));
        close_window(j);
        // The base has no beam; a bar is removed once.
        if ((s == 1 && iside == 3) || feitas.count(barra_do_lado(g, b, s, iside))) {
            recusa_registo(5, "C_GAUTO");
            continue;
        }
        if (!confirma()) continue;
        feitas.insert(barra_do_lado(g, b, s, iside));
        feitas_por_ordem.push_back({b, s, iside});
        escreve_retirada(f, feitas_por_ordem.back());
        k++;
    }
}

// The nodes and bars the generator keeps of the grid once the bars are
// removed (nodes left bare go, bars in line are joined): the numbers the
// added nodes and bars are put among. False after the generator's refusal.
bool depois_retiradas(const portico &p, const std::vector<retirada> &feitas, int *nos, int *barras)
{
    char *texto = nullptr;
    size_t tamanho = 0;
    FILE *m = open_memstream(&texto, &tamanho);
    if (!m) return erro(11, "C_GAUTO"), false;
    descricao d;
    d.g = {p.g.ntram, p.g.nandr, p.g.neles, 0, 0};
    escreve_vaos(m, d.g.ntram, p.x0, p.vaos);
    escreve_vaos(m, d.g.nandr, p.y0, p.alturas);
    escreve_alteracoes(m, d.g);
    for (const retirada &r : feitas) escreve_retirada(m, r);
    std::fclose(m);
    std::unique_ptr<char, decltype(&std::free)> guarda(texto, &std::free);
    FILE *l = fmemopen(texto, tamanho, "r");
    if (!l) return erro(11, "C_GAUTO"), false;
    std::vector<float> c(2 * grelha_nos(d.g));
    std::vector<int> b(2 * grelha_barras(d.g));
    recusa falha = gauto(l, d, c.data(), b.data(), barras, nos);
    std::fclose(l);
    if (falha) relata(falha, "C_GAUTO", 4);
    return !falha;
}

// A number of an added node or bar, from lo to hi, which the Message line
// tells while it is asked.
void numero(int w, int y, const char *label, const char *nome, int lo, int hi, int *v, guarda_int g)
{
    SendMess(lo == hi ? formata(" %s : %d", nome, lo).c_str()
                      : formata(" %s : de %d a %d", nome, lo, hi).c_str());
    campo_int(w, y, 1, label, lo, hi, false, v, g);
    SendMess("");
}

// Added nodes and bars in increasing order of their numbers, so that each
// takes the number typed: the k-th (from 0) goes after the nodes (bars) of
// the grid the generator keeps and the k added before it, so at most one
// past them, and above the one added before.
// Offered: those of the stored frame gd (null: none), in their order.
void exteriores(int w, FILE *f, const grelha &g, int nos, int barras, const descricao *gd)
{
    for (int k = 0, ultimo = 0; k < g.nnoin;) {
        guarda<no_inserido> s = gd ? guardado_em(gd->nos, size_t(k)) : guarda<no_inserido>();
        titulo_registo(w, "Nó exterior a introduzir :");
        int n;
        float x, y;
        numero(w, 1, "Nº do Nó :", "Nº do Nó", ultimo + 1, nos + k + 1, &n,
               s ? guarda_int(s->j + 1) : guarda_int());
        campo_real(w, 2, 1, "Coord. x =", qualquer, false, &x, valor_de(s, &no_inserido::x));
        campo_real(w, 3, 1, "Coord y =", qualquer, false, &y, valor_de(s, &no_inserido::y));
        if (!confirma()) continue;
        escreve_no_inserido(f, {n - 1, x, y});
        ultimo = n;
        k++;
    }
    int todos = nos + g.nnoin;
    for (int k = 0, ultimo = 0; k < g.nelei;) {
        guarda<barra_inserida> s = gd ? guardado_em(gd->barras, size_t(k)) : guarda<barra_inserida>();
        titulo_registo(w, "Barra exterior a introduzir :");
        int n, e, d;
        numero(w, 1, "Nº da barra :", "Nº da barra", ultimo + 1, barras + k + 1, &n,
               s ? guarda_int(s->k + 1) : guarda_int());
        numero(w, 2, "Nó esq. :", "Nó esq.", 1, todos, &e, valor_de(s, &barra_inserida::e));
        numero(w, 3, "Nó dir :", "Nó dir", 1, todos, &d, valor_de(s, &barra_inserida::d));
        if (e == d) {
            recusa_registo(7, "C_GAUTO");
            continue;
        }
        if (!confirma()) continue;
        escreve_barra_inserida(f, {n - 1, e, d});
        ultimo = n;
        k++;
    }
}

// Expands the description as the solver will: npoin, nelem, coord and
// lnods from the structure file's reader. -1 after its refusal (the
// generator's own, or a bar the solver would refuse); -2 when the file
// cannot be read back.
int expande(const char *ficheiro)
{
    FILE *r = dos_open(ficheiro, "r");
    if (!r) {
        erro_fich(ficheiro, "C_GAUTO");
        return -2;
    }
    modelo m;
    recusa falha = ::le_estrutura(r, m, parte::geometria);
    std::fclose(r);
    if (falha) {
        relata(falha, "C_GAUTO", 4);
        return -1;
    }
    npoin = m.npoin;
    nelem = m.nelem;
    coord = std::move(m.coord);
    lnods = std::move(m.lnods);
    return 0;
}

// The change counts and records, asked again from the counts while the
// generator refuses them (fewer removals may be the only way out).
int alteracoes(FILE *f, const char *ficheiro, portico &p, const descricao *g)
{
    for (;;) {
        nova_lista();
        contagens(p, g);
        if (escreve_cabeca(f, ficheiro, p) != 0) return -1;
        int w = open_window(15, 3, 6, 50, 15, 1, " C. GAUGE ", 3, nullptr);
        std::vector<retirada> feitas;
        retiradas(w, f, p.g, feitas, g ? g->retiradas : std::vector<retirada>());
        int nos, barras;
        if (depois_retiradas(p, feitas, &nos, &barras)) exteriores(w, f, p.g, nos, barras, g);
        close_window(w);
        if (falhou(f, ficheiro)) return -1;
        int r = expande(ficheiro);
        if (r != -1) return r == 0 ? 0 : -1;
    }
}

}  // namespace

int c_gauto(const char *nome, FILE *f, const char *ficheiro, const descricao *g)
{
    portico p;
    cursor_on();
    int w = tramos_andares(p, g);
    if (w < 0) return -1;
    p.inicio = std::ftell(f);
    escreve_grelha(f, p.g);  // the change counts 0 until they are known
    npoin = (int)nos_grelha(p.g);
    nelem = (int)barras_grelha(p.g);
    const std::vector<float> nenhum;
    if (comprimentos(w, f, ficheiro, TRAMOS, p.g.ntram, &p.x0, p.vaos, g ? &g->x0 : nullptr,
                     g ? g->vaos : nenhum) != 0 ||
        comprimentos(w, f, ficheiro, ANDARES, p.g.nandr, &p.y0, p.alturas, g ? &g->y0 : nullptr,
                     g ? g->alturas : nenhum) != 0)
        return sai_janela(w);
    close_window(w);
    cursor_off();
    if (falhou(f, ficheiro) || vizualiza(1, nome, f) != 0) return -1;
    cursor_on();
    return alteracoes(f, ficheiro, p, g);
}

}  // namespace quintaro
