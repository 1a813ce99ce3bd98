#include "editor/seccoes.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "editor/fich_substitui.h"
#include "editor/modulo2.h"
#include "kit/erro.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "model/estrutura.h"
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

// A class typed in its window and confirmed; null after Escape. The window
// stands above the status lines, which tell what a refused text should be.
const classe *le_classe(const leitura &l)
{
    int w = open_window(18, 12, 3, 50, 15, 1, l.titulo, 3, nullptr);
    const classe *c = nullptr;
    for (;;) {
        wcls(w);
        wgotoxy(w, 0, 0);
        wprintf(w, "%s", l.prompt);
        char texto[6];  // four characters, the Enter code and the terminator
        int dig;
        if (wgstring(w, 0, (int)std::strlen(l.prompt), texto, &dig, sizeof texto) != 0) break;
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
        if (verify() == 0) break;
        c = nullptr;
    }
    SendMess("");
    close_window(w);
    return c;
}

int get_seccao(int wj)
{
    cursor_off();
    int tipo = escolhe(13, 38, 5, 17, " SECÇÃO ", 3, FORMAS, 3);
    cursor_on();
    wcls(wj);
    wgotoxy(wj, 0, 1);
    wprintf(wj, "Tipo - %16.16s", FORMAS[tipo]);
    return tipo;
}

// Asks the shape's dimensions until they make a section: every one
// positive, the web no wider than the flange and the flange no deeper than
// the section. Escape asks them all again. s gets what the sections file
// keeps of them, A and I the area and second moment.
void dimensoes(int w, seccao &s, float *A, float *I)
{
    float *d = s.dim;
    for (;;) {
        bool ok;
        if (s.forma == RECTANGULAR) {
            ok = campo_real(w, 2, 1, " B (m) = ", positivo, true, &d[0]) &&
                 campo_real(w, 3, 1, " H (m) = ", positivo, true, &d[1]);
            if (ok) calc_AI_R(A, I, d[0], d[1]);
        } else if (s.forma == SECCAO_T) {
            ok = campo_real(w, 2, 1, " B (m) = ", positivo, true, &d[0]) &&
                 campo_real(w, 3, 1, "Bw=", positivo, true, &d[1]) &&
                 campo_real(w, 3, 17, "H=", positivo, true, &d[2]) &&
                 campo_real(w, 3, 32, "Hf=", positivo, true, &d[3]);
            ok = ok && d[1] <= d[0] && d[3] <= d[2];
            if (ok) calc_AI_T(A, I, d[0], d[1], d[2], d[3]);
        } else {
            ok = campo_real(w, 2, 1, " A (m2) = ", positivo, true, A) &&
                 campo_real(w, 3, 1, " I (m4) = ", positivo, true, I);
            if (ok) calc_BH_AI(*A, *I, &d[0], &d[1]);
        }
        if (ok && std::isfinite(*A) && std::isfinite(*I) && *A > 0 && *I > 0) return;
        wgotoxy(w, 2, 0);
        wprintf(w, "%48s", "");
        wgotoxy(w, 3, 0);
        wprintf(w, "%48s", "");
    }
}

// One section type into both files; 1 when it is to be asked again (the
// files cut back), 0 when confirmed, -1 to abandon.
int tipo_seccao(int w, int j, FILE *f, FILE *s, const char *dat, const char *sec, int nmats, int nelem,
                int nprop, std::vector<int> &conta)
{
    long inicio_f = std::ftell(f), inicio_s = std::ftell(s);
    wcls(w);
    wgotoxy(w, 0, 1);
    wprintf(w, " Nº Secção Tipo = %d", j);
    seccao sc;
    sc.indice = j - 1;
    sc.forma = get_seccao(w);
    const classe *betao = le_classe(BETAO);
    if (!betao) return -1;
    const classe *aco = le_classe(ACO);
    if (!aco) return -1;
    sc.fcd = betao->valor;
    sc.fsyd = aco->valor;
    wgotoxy(w, 1, 1);
    wprintf(w, " E (Kpa) = %10.2f ", betao->E);
    float props[4] = {betao->E};  // E, A, I, and the thermal coefficient
    dimensoes(w, sc, &props[1], &props[2]);
    // The cover lies inside the section.
    do campo_real(w, 4, 1, " Rec. (m) = ", nao_negativo, false, &sc.rec);
    while (sc.rec >= altura(sc));
    if (nprop == 4) campo_real(w, 5, 1, " Alfa (ºC) = ", qualquer, false, &props[3]);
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
        campo_int(w, 6, 1, label, 0, j == 1 ? nelem : nelem - listadas, false, &conta[j - 1]);
    }
    sc.nbarras = conta[j - 1];
    escreve_material(f, sc.indice, sc.forma, props, nprop, sc.nbarras);
    escreve_seccao(s, sc);
    if (falhou(f, dat) || falhou(s, sec)) return -1;
    if (verify() == 0) return 0;
    return rebobina(f, inicio_f, dat) && rebobina(s, inicio_s, sec) ? 1 : -1;
}

// The bars of section types 2 on, a line each; a bar already given to a
// section type is asked again.
int listas(FILE *f, const char *dat, int nmats, int nelem, const int *conta)
{
    std::vector<int> dono(nelem, 0);
    int w = open_window(12, 15, 3, 55, 15, 1, " SECÇÕES ", 3, nullptr);
    for (int j = 2; j <= nmats;) {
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
            campo_int(b, row, 0, label, 1, nelem, false, &barra);
            if (dono[barra - 1] != 0) {
                erro(4, "SECCOES");
                wgotoxy(b, (unsigned char)row, 0);
                wprintf(b, "%46s", "");
                continue;
            }
            if (verify() != 0) {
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
        if (verify() == 0) {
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

void calc_AI_R(float *A, float *In, float b, float h)
{
    *A = b * h;
    *In = b * h * h * h / 12;
}

void calc_AI_T(float *A, float *In, float b, float bw, float h, float hf)
{
    float a = h - hf;
    *A = b * hf + a * bw;
    float x = (b * hf * hf / 2 + bw * a * a / 2 + hf * bw * a) / *A;
    *In = b * hf * hf * hf / 12 + b * hf * (hf / 2 - x) * (hf / 2 - x) + bw * a * a * a / 12 +
          bw * a * (hf + a / 2 - x) * (hf + a / 2 - x);
}

void calc_BH_AI(float A, float In, float *b, float *h)
{
    *h = std::sqrt(12 * In / A);
    *b = A / *h;
}

int l_seccoes(FILE *f, FILE *s, int nmats, int nelem, int nprop, const char *dat, const char *sec)
{
    escreve_nseccoes(s, nmats);
    int w = open_window(12, 8, 9, 50, 15, 1, " SECÇÕES ", 3, nullptr);
    std::vector<int> conta(nmats, 0);
    for (int j = 1; j <= nmats;) {
        int r = tipo_seccao(w, j, f, s, dat, sec, nmats, nelem, nprop, conta);
        if (r < 0) {
            close_window(w);
            return -1;
        }
        if (r == 0) j++;
    }
    close_window(w);
    if (falhou(s, sec)) return -1;
    return nmats > 1 ? listas(f, dat, nmats, nelem, conta.data()) : 0;
}

}  // namespace quintaro
