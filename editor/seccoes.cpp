#include "editor/seccoes.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "editor/existentes.h"
#include "editor/fich_substitui.h"
#include "editor/modulo2.h"
#include "kit/erro.h"
#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "model/estrutura.h"
#include "model/real.h"
#include "model/seccoes.h"

namespace quintaro {

namespace {

// The shapes in the order of their codes.
const char *const FORMAS[] = {"  Rectangular  ", "  Secção em T  ", "     A e I     "};

struct classe {
    const char *nome;
    float valor, E;  // design strength (MPa); modulus (kPa), concrete only
};
const classe BETOES[] = {{"B15", 8.0f, 2.60e7f},  {"B20", 10.7f, 2.75e7f}, {"B25", 13.3f, 2.90e7f},
                         {"B30", 16.7f, 3.05e7f}, {"B35", 20.0f, 3.20e7f}, {"B40", 23.3f, 3.35e7f},
                         {"B45", 26.7f, 3.50e7f}, {"B50", 30.0f, 3.60e7f}, {"B55", 33.3f, 3.70e7f}};
const classe ACOS[] = {{"A235", 204.0f, 0}, {"A400", 348.0f, 0}, {"A500", 435.0f, 0}};

// The class a text names, read as the engineer may type it: its first letter
// in either case (B concrete, A steel), then the digits from the second
// character, or from the third after a blank. Concrete: 1 is B15 whatever
// follows; 2 to 5 the class ending in 0 when a 0 follows, otherwise the one
// ending in 5. Steel: 2, 4 and 5 are A235, A400 and A500, the rest unread.
// Null for any other text.
const classe *classe_betao(const char *texto)
{
    if (std::toupper((unsigned char)texto[0]) != 'B') return nullptr;
    const char *d = texto + (texto[1] == ' ' ? 2 : 1);
    if (d[0] == '1') return &BETOES[0];
    if (d[0] < '2' || d[0] > '5') return nullptr;
    return &BETOES[2 * (d[0] - '2') + (d[1] == '0' ? 1 : 2)];
}

const classe *classe_aco(const char *texto)
{
    if (std::toupper((unsigned char)texto[0]) != 'A') return nullptr;
    const char *d = texto + (texto[1] == ' ' ? 2 : 1);
    const char *primeiros = "245";
    const char *at = d[0] ? std::strchr(primeiros, d[0]) : nullptr;
    return at ? &ACOS[at - primeiros] : nullptr;
}

// The class windows and what each reads; the Message line says what a
// refused text should look like.
struct leitura {
    const char *titulo, *prompt, *recusa;
    const classe *(*le)(const char *texto);
    bool betao;
};
const leitura BETAO = {" Betão ", " Classe de Betão : ",
                       " Classe de betão: B15, B20, B25, B30, B35, B40, B45, B50 ou B55", classe_betao, true};
const leitura ACO = {" Aço ", " Classe de Aço : ", " Classe de aço: A235, A400 ou A500", classe_aco, false};

// A class typed in its window and confirmed, the stored one g offered (null:
// none); null after Escape. The window stands above the status lines, which
// tell what a refused text should be.
const classe *le_classe(const leitura &l, const classe *g)
{
    int w = open_window(18, 12, 3, 50, 15, 1, l.titulo, 3, nullptr);
    const classe *c = nullptr;
    for (;;) {
        wcls(w);
        wgotoxy(w, 0, 0);
        wprintf(w, "%s", l.prompt);
        char texto[6];  // four characters, the Enter code and the terminator
        int dig;
        if (pede_texto(w, 0, (int)std::strlen(l.prompt), texto, &dig, sizeof texto, false,
                       g ? g->nome : nullptr))
            break;
        texto[dig] = 0;
        if (dig == 0) continue;
        if (!(c = l.le(texto))) {
            SendMess(l.recusa);
            continue;
        }
        SendMess("");
        wcls(w);
        wgotoxy(w, 0, 0);
        if (l.betao) wprintf(w, "%s%s   E=%3.1e", l.prompt, c->nome, c->E);
        else wprintf(w, "%s%s   Fsyd=%4.1f", l.prompt, c->nome, c->valor);
        if (confirma()) break;
        c = nullptr;
    }
    SendMess("");
    close_window(w);
    return c;
}

// The class of a table whose design strength is valor, as a sections file
// holds it; null for none.
template <size_t N> const classe *classe_de(const classe (&tabela)[N], float valor)
{
    for (const classe &c : tabela)
        if (real_lido(c.valor) == valor) return &c;
    return nullptr;
}

int get_seccao(int wj, guarda_int g)
{
    cursor_off();
    int tipo = escolhe(13, 38, 5, 17, " SECÇÃO ", 3, FORMAS, 3, g);
    cursor_on();
    wcls(wj);
    wgotoxy(wj, 0, 1);
    wprintf(wj, "Tipo - %16.16s", FORMAS[tipo]);
    return tipo;
}

// What is stored of a section type: its record of the sections file (null:
// none) and its material row E, A, I [, thermal coefficient] with its bar
// count (props null: none).
struct seccao_guardada {
    const seccao *s = nullptr;
    const float *props = nullptr;
    int nprop = 0, nbarras = 0;
};

// Asks the shape's dimensions until they make a section: every one
// positive, the web no wider than the flange and the flange no deeper than
// the section. Escape asks them all again. s gets what the sections file
// keeps of them, A and I the area and second moment. Offered: the stored
// dimensions of the same shape, A and I for the shape A e I; dimensions
// kept as stored keep what the files hold of what was computed from them.
void dimensoes(int w, seccao &s, float *A, float *I, const seccao_guardada &g)
{
    float *d = s.dim;
    const float *gd = g.s && g.s->forma == s.forma ? g.s->dim : nullptr;
    auto dim = [&](int k) { return gd ? guarda_real(gd[k]) : guarda_real(); };
    auto prop = [&](int k) { return g.props ? guarda_real(g.props[k]) : guarda_real(); };
    for (;;) {
        bool ok, mantidas = false;
        if (s.forma == RECTANGULAR) {
            ok = campo_real(w, 2, 1, " B (m) = ", positivo, true, &d[0], dim(0)) &&
                 campo_real(w, 3, 1, " H (m) = ", positivo, true, &d[1], dim(1));
            mantidas = dim(0) == d[0] && dim(1) == d[1];
            if (ok) calc_AI_R(A, I, d[0], d[1]);
        } else if (s.forma == SECCAO_T) {
            ok = campo_real(w, 2, 1, " B (m) = ", positivo, true, &d[0], dim(0)) &&
                 campo_real(w, 3, 1, "Bw=", positivo, true, &d[1], dim(1)) &&
                 campo_real(w, 3, 17, "H=", positivo, true, &d[2], dim(2)) &&
                 campo_real(w, 3, 32, "Hf=", positivo, true, &d[3], dim(3));
            ok = ok && d[1] <= d[0] && d[3] <= d[2];
            mantidas = dim(0) == d[0] && dim(1) == d[1] && dim(2) == d[2] && dim(3) == d[3];
            if (ok) calc_AI_T(A, I, d[0], d[1], d[2], d[3]);
        } else {
            ok = campo_real(w, 2, 1, " A (m2) = ", positivo, true, A, prop(1)) &&
                 campo_real(w, 3, 1, " I (m4) = ", positivo, true, I, prop(2));
            if (ok) calc_BH_AI(*A, *I, &d[0], &d[1]);
            if (ok && gd && prop(1) == *A && prop(2) == *I) d[0] = gd[0], d[1] = gd[1];
        }
        if (ok && mantidas && g.props) *A = g.props[1], *I = g.props[2];
        if (ok && std::isfinite(*A) && std::isfinite(*I) && *A > 0 && *I > 0) return;
        // Asked, even where F10 would keep the stored dimensions.
        guardados.resto = false;
        wgotoxy(w, 2, 0);
        wprintf(w, "%48s", "");
        wgotoxy(w, 3, 0);
        wprintf(w, "%48s", "");
    }
}

// One section type into both files; 1 when it is to be asked again (the
// files cut back), 0 when confirmed, -1 to abandon.
int tipo_seccao(int w, int j, FILE *f, FILE *s, const char *dat, const char *sec, int nmats, int nelem,
                int nprop, std::vector<int> &conta, const seccao_guardada &g)
{
    long inicio_f = std::ftell(f), inicio_s = std::ftell(s);
    wcls(w);
    wgotoxy(w, 0, 1);
    wprintf(w, " Nº Secção Tipo = %d", j);
    seccao sc;
    sc.indice = j - 1;
    sc.forma = get_seccao(w, g.s ? guarda_int(g.s->forma) : guarda_int());
    const classe *betao = le_classe(BETAO, g.s ? classe_de(BETOES, g.s->fcd) : nullptr);
    if (!betao) return -1;
    const classe *aco = le_classe(ACO, g.s ? classe_de(ACOS, g.s->fsyd) : nullptr);
    if (!aco) return -1;
    sc.fcd = betao->valor;
    sc.fsyd = aco->valor;
    wgotoxy(w, 1, 1);
    wprintf(w, " E (Kpa) = %10.2f ", betao->E);
    float props[4] = {betao->E};  // E, A, I, and the thermal coefficient
    dimensoes(w, sc, &props[1], &props[2], g);
    // The cover lies inside the section: one that does not, stored or typed,
    // is asked with the section's depth on the Message line.
    for (guarda_real rec = g.s ? guarda_real(g.s->rec) : guarda_real();; rec = {}) {
        campo_real(w, 4, 1, " Rec. (m) = ", nao_negativo, false, &sc.rec, rec);
        if (sc.rec < altura(sc)) break;
        SendMess(formata(" Rec. (m): menor que a altura da secção, %g m", altura(sc)).c_str());
    }
    SendMess("");
    if (nprop == 4)
        campo_real(w, 5, 1, " Alfa (ºC) = ", qualquer, false, &props[3],
                   g.props && g.nprop == 4 ? guarda_real(g.props[3]) : guarda_real());
    char label[48];
    std::snprintf(label, sizeof label, "Nº de Barras com Secção Tipo %d = ", j);
    if (nmats == 1) {
        wgotoxy(w, 6, 1);
        wprintf(w, "%s%d", label, nelem);
        conta[0] = nelem;
    } else {
        // Types 2 on list their bars, each bar once: their counts share the bars.
        int listadas = 0;
        for (int k = 1; k < j - 1; k++) listadas += conta[k];
        campo_int(w, 6, 1, label, 0, j == 1 ? nelem : nelem - listadas, false, &conta[j - 1],
                  g.props ? guarda_int(g.nbarras) : guarda_int());
    }
    sc.nbarras = conta[j - 1];
    escreve_material(f, sc.indice, sc.forma, props, nprop, sc.nbarras);
    escreve_seccao(s, sc);
    if (falhou(f, dat) || falhou(s, sec)) return -1;
    if (confirma()) return 0;
    return rebobina(f, inicio_f, dat) && rebobina(s, inicio_s, sec) ? 1 : -1;
}

// The bars of section types 2 on, a line each; a bar already given to a
// section type is asked again. Offered: the stored lists (guardadas, by
// section type; empty: none).
int listas(FILE *f, const char *dat, int nmats, int nelem, const int *conta,
           const std::vector<std::vector<int>> &guardadas)
{
    nova_lista();
    std::vector<int> dono(nelem, 0);
    int w = open_window(12, 15, 3, 55, 15, 1, " SECÇÕES ", 3, nullptr);
    for (int j = 2; j <= nmats;) {
        const std::vector<int> lista = guardado_em(guardadas, size_t(j - 1)).v;
        long inicio = std::ftell(f);
        std::vector<int> barras;
        wcls(w);
        wgotoxy(w, 0, 1);
        wprintf(w, "Barras Secção Tipo %d  - (%d)", j, conta[j - 1]);
        int b = open_window(16, 15, 6, 50, 15, 1, " BARRAS ", 1, nullptr);
        for (int k = 1; k <= conta[j - 1];) {
            char label[32];
            std::snprintf(label, sizeof label, "%dª - Barra = ", k);
            int row = wgety(b), barra;
            campo_int(b, row, 0, label, 1, nelem, false, &barra, guardado_em(lista, size_t(k - 1)));
            if (dono[barra - 1] != 0) {
                recusa_registo(4, "SECCOES");
                wgotoxy(b, (unsigned char)row, 0);
                wprintf(b, "%46s", "");
                continue;
            }
            if (!confirma()) {
                wgotoxy(b, (unsigned char)row, 0);
                wprintf(b, "%46s", "");
                continue;
            }
            dono[barra - 1] = j;
            barras.push_back(barra);
            wgotoxy(b, (unsigned char)row, 46);
            wprintf(b, "\n");
            k++;
        }
        close_window(b);
        escreve_barras_mat(f, barras);
        if (falhou(f, dat)) return sai_janela(w);
        if (confirma_bloco()) {
            j++;
            continue;
        }
        for (int &d : dono)
            if (d == j) d = 0;
        if (!rebobina(f, inicio, dat)) return sai_janela(w);
    }
    close_window(w);
    return 0;
}

}  // namespace

// Bending is about the axis parallel to b, so h is cubed: b = 0.3 and h = 0.4 give A = 0.12 and In
// = 0.0016.
void calc_AI_R(float *A, float *In, float b, float h)
{
    *A = b * h;
    *In = b * h * h * h / 12;
}

void calc_AI_T(float *A, float *In, float b, float bw, float h, float hf)
{
    float a = h - hf;
    *A = b * hf + a * bw;
    // x is the depth of the centroid below the top of the flange, and In adds to each part's own
    // inertia its area times the squared distance to x. With b = 1, bw = 0.2, h = 0.6 and hf =
    // 0.1, a is 0.5, A is 0.2, x is 0.2 and In is about 0.00667.
    float x = (b * hf * hf / 2 + bw * a * a / 2 + hf * bw * a) / *A;
    *In = b * hf * hf * hf / 12 + b * hf * (hf / 2 - x) * (hf / 2 - x) + bw * a * a * a / 12 +
          bw * a * (hf + a / 2 - x) * (hf + a / 2 - x);
}

// The inverse of calc_AI_R: since In / A is h * h / 12, A = 0.12 and In = 0.0016 give h = 0.4 and
// then b = 0.3. A must not be zero.
void calc_BH_AI(float A, float In, float *b, float *h)
{
    *h = std::sqrt(12 * In / A);
    *b = A / *h;
}

int l_seccoes(FILE *f, FILE *s, int nmats, int nelem, int nprop, const char *dat, const char *sec,
              const modelo *g, const std::vector<seccao> *gs)
{
    nova_lista();
    escreve_nseccoes(s, nmats);
    int w = open_window(12, 8, 9, 50, 15, 1, " SECÇÕES ", 3, nullptr);
    std::vector<int> conta(nmats, 0);
    for (int j = 1; j <= nmats;) {
        seccao_guardada sg;
        if (gs && size_t(j) <= gs->size()) sg.s = &(*gs)[j - 1];
        if (g && j <= g->nmats) {
            sg.props = &g->props[size_t(j - 1) * g->nprop];
            sg.nprop = g->nprop;
            sg.nbarras = g->neetm[j - 1];
        }
        int r = tipo_seccao(w, j, f, s, dat, sec, nmats, nelem, nprop, conta, sg);
        if (r < 0) {
            close_window(w);
            return -1;
        }
        if (r == 0) j++;
    }
    close_window(w);
    if (falhou(s, sec)) return -1;
    return nmats > 1 ? listas(f, dat, nmats, nelem, conta.data(),
                              g ? g->barras_mat : std::vector<std::vector<int>>())
                     : 0;
}

}  // namespace quintaro
