// Loads file: the actions as the model's reader gives them, checked against
// the structure; then, action by action and group by group in the file's
// order, every load turned into fixed-end forces, node loads and settlements
// and echoed to the listing.
#include "solver/cargas.h"

#include <cstring>
#include <new>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "model/fich_sol.h"
#include "model/formato.h"
#include "solver/band.h"
#include "solver/fios.h"
#include "solver/modulo1_result.h"
#include "solver/portico.h"

namespace vesnado {

int nacao, ifcar, nrsol, ifcom, ncomb;
double *ffact, *fqact, *setno;
float *facom;
char *nome_accao, *nome_comb;
int *neetm;

namespace {

template <class T> T *aloca(size_t n) { return new (std::nothrow) T[n](); }

int sem_memoria()
{
    erro(11, "INTSOL");
    return -1;
}

char *nomes_vazios(int n)
{
    char *p = aloca<char>(size_t(n) * TAM_NOME + 1);
    if (p) std::memset(p, ' ', size_t(n) * TAM_NOME);
    return p;
}

// A name in its slot, blanks restored, the rest of the slot blank.
void poe_nome(char *slot, const std::string &nome)
{
    char s[TAM_NOME];
    std::snprintf(s, sizeof s, "%s", nome.c_str());
    poe_esp(s);
    std::memset(slot, ' ', TAM_NOME);
    std::strcpy(slot, s);
}

double *forcas(int ii, int bar) { return ffact + (size_t(ii) * nelem + bar) * 6; }

// ---- fixed-end forces of span loads ----

// Trapezoidal load from intensity q at a to p at a + c, clamped ends.
void trapezio(const float *v, float l, float f[6])
{
    float q = v[0], p = v[1], a = v[2], c = v[3];
    float r = q - (p - q) * a / c;
    float w = a + c;
    float x = w / l;
    float y = a / l;
    float me = w * w * r * (6 - 8 * x + 3 * x * x) / 12 + w * w * (p - r) * (10 - 15 * x + 6 * x * x) / 30 -
               a * a * r * (6 - 8 * y + 3 * y * y) / 12 - a * a * (q - r) * (10 - 15 * y + 6 * y * y) / 30;
    float md = w * w * w * r * (4 - 3 * x) / (12 * l) + w * w * w * (p - r) * (5 - 4 * x) / (20 * l) -
               a * a * a * r * (4 - 3 * y) / (12 * l) - a * a * a * (q - r) * (5 - 4 * y) / (20 * l);
    float W = (q + p) * c / 2;
    float vb = (2 * p + q) * c / (3 * (q + p));
    float rd = (W * (a + vb) - me + md) / l;
    float re = W - rd;
    f[0] = -me;
    f[3] = md;
    f[1] = -re;
    f[4] = -rd;
}

// Forces of the clamped ends of a flexible length l.
void encastre(int ntcar, const float *v, float l, float f[6])
{
    switch (ntcar) {
    case 1: {
        float p = v[0];
        f[0] = -p * l * l / 12;
        f[3] = p * l * l / 12;
        f[1] = -p * l / 2;
        f[4] = -p * l / 2;
        break;
    }
    case 2: trapezio(v, l, f); break;
    case 3: {
        float p = v[0];
        f[0] = -5 * p * l * l / 96;
        f[3] = 5 * p * l * l / 96;
        f[1] = -p * l / 4;
        f[4] = -p * l / 4;
        break;
    }
    case 4: {
        float P = v[0], a = v[1], b = l - a;
        f[1] = -P * b * b * (2 * a + l) / (l * l * l);
        f[4] = -P * a * a * (2 * b + l) / (l * l * l);
        f[0] = -P * a * b * b / (l * l);
        f[3] = P * a * a * b / (l * l);
        break;
    }
    case 5: {
        float M = v[0], a = v[1], b = l - a;
        f[0] = M * b * (2 - 3 * b / l) / l;
        f[3] = M * a * (2 - 3 * a / l) / l;
        f[1] = 6 * M * a * b / (l * l * l);
        f[4] = -6 * M * a * b / (l * l * l);
        break;
    }
    }
}

// Frees the moment of a hinged end by condensing its rotation out of the
// flexible part's stiffness: the moment m of end `solta` goes to the other end
// with the carry-over of the bar, and its balance to the transverse forces.
void liberta(float f[6], int solta, float beta, float l)
{
    int outra = 3 - solta;
    float m = f[solta];
    float t = m * (1.5f * beta) / l;
    f[outra] -= m * (1.5f * beta - 1);
    f[1] -= t;
    f[4] += t;
    f[solta] = 0;
}

void rotulas(const vao &b, float f[6])
{
    switch (b.tipo) {
    case 2: liberta(f, 3, b.beta, b.l); break;
    case 3: liberta(f, 0, b.beta, b.l); break;
    case 4: {
        // Both ends free to turn: the simply supported reactions.
        float t = (f[0] + f[3]) / b.l;
        f[1] -= t;
        f[4] += t;
        f[0] = 0;
        f[3] = 0;
        break;
    }
    }
}

// A uniform or a point load on a bar with rigid zones and no hinge: the
// closed forms with the rigid zones in them, evaluated in their own order.
void encastre_rigido(const vao &b, int ntcar, const float *v, int codigo, float f[6])
{
    float l = b.l, le = b.le, ld = b.ld;
    if (ntcar == 1) {
        float p = v[0];
        if (codigo == 2) {
            f[0] = -p * l * (l + 6 * le) / 12;
            f[3] = p * l * (l + 6 * ld) / 12;
            f[1] = -p * l / 2;
            f[4] = -p * l / 2;
        } else {
            f[0] = -p * (l * l + 6 * l * le + 6 * le * le) / 12;
            f[3] = p * (l * l + 6 * l * ld + 6 * ld * ld) / 12;
            f[1] = -p * (l + 2 * le) / 2;
            f[4] = -p * (l + 2 * ld) / 2;
        }
        return;
    }
    float P = v[0], a = v[1], bb = l - a;
    f[1] = -P * bb * bb * (2 * a + l) / (l * l * l);
    f[4] = -P * a * a * (2 * bb + l) / (l * l * l);
    f[0] = -P * bb * bb * (3 * le * a + a * l + le * bb) / (l * l * l);
    f[3] = P * a * a * (3 * ld * bb + bb * l + ld * a) / (l * l * l);
}

}  // namespace

void forcas_vao(const vao &b, int ntcar, const float *v, int codigo, double f[6])
{
    float e[6] = {};
    if (b.tipo == 1 && (ntcar == 1 || ntcar == 4)) {
        encastre_rigido(b, ntcar, v, codigo, e);
    } else {
        encastre(ntcar, v, b.l, e);
    }
    if (b.tipo > 1 || (b.tipo == 1 && ntcar != 1 && ntcar != 4)) {
        rotulas(b, e);
        // The rigid zones carry the forces of the flexible part to the nodes.
        e[0] += e[1] * b.le;
        e[3] -= e[4] * b.ld;
        if (ntcar == 1 && codigo != 2) {
            // The load lying on the rigid zones goes straight to the nodes.
            float p = v[0];
            e[0] -= p * b.le * b.le / 2;
            e[1] -= p * b.le;
            e[3] += p * b.ld * b.ld / 2;
            e[4] -= p * b.ld;
        }
    }
    for (int k = 0; k < 6; k++) acumula(f[k], e[k]);
}

int par_imp(int n) { return n % 2 == 0 ? 1 : 0; }

namespace {

const char *const cabecalho_vao[6] = {
    "",
    "  Carga Uniformemente Distribuída\n\n"
    "       BARRA (Tipo)       P(KN/m)          BARRA (Tipo)       P(KN/m)\n\n",
    "BARRA    Q (KN)    P (KN)      BARRA   Q (KN)   P (KN)\n\n",
    "BARRA            Q (KN)          BARRA           Q (KN)\n\n",
    "  Cargas Concentradas nas Barras\n\n"
    "       BARRA     P (KN)      l1 (m)       BARRA     P (KN)      l1 (m)\n\n",
    "BARRA    M (KN.m)   l1(m)     BARRA   M (KN.M)   l1 (m)\n",
};

vao vao_da_barra(int bar)
{
    vao b{tipo_barra[bar], eleng[3 * bar], eleng[3 * bar + 1], eleng[3 * bar + 2], 1};
    if (b.tipo == 2 || b.tipo == 3) {
        float I = props[(matno[bar] - 1) * nprop + 2];
        b.beta = 1 / (6 * I * (poisson + 1) / (b.l * b.l * garea[bar]) + 1);
    }
    return b;
}

// The echo of a span load of type ntcar on bar (0-based) at p.
char *eco_vao(char *p, int ntcar, int bar, int codigo, const float *v)
{
    auto numero = [&](const char *antes, int n) { return inteiro(junta(p, antes), n, 2); };
    auto real = [&](const char *antes, float x, bool espaco, int largura) {
        return fixo(junta(p, antes), x, 3, espaco, largura);
    };
    int nb = bar + 1;
    switch (ntcar) {
    case 1:
        p = numero("         ", nb);
        p = numero("    ", tipo_barra[bar]);
        if (tipo_barra[bar] == 0) return junta(real("         ", v[0], true, 6), "   ");
        p = real("        ", v[0], true, 6);
        return junta(inteiro(junta(p, " ("), codigo), ")");
    case 2:
        p = numero("  ", nb);
        p = real("    ", v[0], false, 5);
        return junta(real("     ", v[1], false, 5), " ");
    case 3: p = numero("  ", nb); return junta(real("         ", v[0], true, 6), " ");
    case 4:
        p = numero("         ", nb);
        p = real("      ", v[0], true, 6);
        return real("     ", v[1], false, 5);
    case 5:
        p = numero(" ", nb);
        p = real("   ", v[0], false, 6);
        return junta(real("     ", v[1], false, 6), "  ");
    }
    return p;
}

// Span loads, types 1 to 5: echoed two to a line, the lines formatted in
// threads, and applied in the file's order.
void cargas_vao(FILE *g, int ii, const grupo_cargas &gr)
{
    std::fputs(cabecalho_vao[gr.ntcar], g);
    int ke = int(gr.entradas.size());
    escreve_linhas(g, (ke + 1) / 2, [&](char *p, int l) {
        for (int n = 2 * l + 1;; n++) {
            const entrada_carga &e = gr.entradas[size_t(n) - 1];
            p = eco_vao(p, gr.ntcar, e.numero - 1, e.codigo, e.v);
            if (par_imp(n) || n == ke) return junta(p, "\n");
        }
    });
    for (const entrada_carga &e : gr.entradas)
        forcas_vao(vao_da_barra(e.numero - 1), gr.ntcar, e.v, e.codigo, forcas(ii, e.numero - 1));
    std::fputs("\n", g);
}

// Type 6: the six fixed-end forces given directly.
void forcas_dadas(FILE *g, int ii, const grupo_cargas &gr)
{
    std::fputs("       BARRA                    FORÇAS FIXAS\n\n", g);
    for (const entrada_carga &e : gr.entradas) {
        std::fprintf(g, "        %2d   ", e.numero);
        double *s = forcas(ii, e.numero - 1);
        for (int k = 0; k < 6; k++) {
            std::fprintf(g, "   % 6.3f   ", e.v[k]);
            acumula(s[k], e.v[k]);
        }
        std::fputs("\n", g);
    }
    std::fputs("\n", g);
}

// A node group (types 7 and 8): its heading, then each entry echoed in the
// format of its component and handed to poe with the node and the
// component made indices.
template <class F>
void grupo_nos(FILE *g, const grupo_cargas &gr, const char *cabeca, const char *const (&eco)[3], F poe)
{
    std::fputs(cabeca, g);
    for (const entrada_carga &e : gr.entradas) {
        std::fprintf(g, eco[e.codigo - 1], e.numero, e.v[0]);
        poe(e.numero - 1, e.codigo - 1, e.v[0]);
    }
    std::fputs("\n", g);
}

void cargas_nos(FILE *g, int ii, const grupo_cargas &gr)
{
    static const char *const eco[3] = {
        "    %2d          %6.3f \n",
        "    %2d                           %8.3f\n",
        "    %2d                                             %8.3f\n",
    };
    grupo_nos(g, gr,
              "FORÇAS EXTERNAS NOS NÓS \n\n"
              "    NÓ      Momento (KN.m)     Vertical (KN)     Horizontal (KN)\n\n",
              eco, [ii](int no, int comp, float valor) {
                  acumula(fqact[(size_t(ii) * npoin + no) * 3 + comp], valor);
              });
}

// A settlement of the support at node no; the two displacements are given
// in millimetres.
void assentamento(int ii, int no, int comp, float valor)
{
    int s = 0;
    while (nores[s] != no) s++;
    if (comp > 0) valor /= 1000;
    setno[(size_t(ii) * nboun + s) * 3 + comp] = valor;
}

void assentamentos(FILE *g, int ii, const grupo_cargas &gr)
{
    static const char *const eco[3] = {
        "     %2d     %6.3f\n",
        "     %2d                     %6.3f\n",
        "     %2d                                        %6.3f\n",
    };
    grupo_nos(g, gr,
              "ASSENTAMENTO DE APOIO\n\n"
              "   Nó         Rotação (Rad)     Vertical (mm)     Horzontal (mm)\n\n",
              eco, [ii](int no, int comp, float valor) { assentamento(ii, no, comp, valor); });
}

void temperatura(int ii, int bar, float dt)
{
    float n = props[(matno[bar] - 1) * nprop + 3] * dt * calc_EA(bar, nprop, props, matno);
    double *s = forcas(ii, bar);
    acumula(s[2], n);
    acumula(s[5], -n);
}

// Types 9 (listed bars) and 10 (every bar, one value).
void temperaturas(FILE *g, int ii, const grupo_cargas &gr)
{
    if (gr.ntcar == 10) {
        float dt = gr.entradas[0].v[0];
        std::fputs("BARRA       VARIAÇÃO DE TEMPERATURA (ºc)\n\n", g);
        for (int bar = 0; bar < nelem; bar++) {
            std::fprintf(g, "    %2d               %5.3f\n", bar + 1, dt);
            temperatura(ii, bar, dt);
        }
    } else {
        std::fputs("  BARRA       VARIAÇÃO DE TEMPERATURA (ºc)\n\n", g);
        for (const entrada_carga &e : gr.entradas) {
            std::fprintf(g, "     %2d                %5.3f\n", e.numero, e.v[0]);
            temperatura(ii, e.numero - 1, e.v[0]);
        }
    }
    std::fputs("\n", g);
}

}  // namespace

void func(FILE *g, int ii, const grupo_cargas &gr)
{
    if (gr.ntcar == 6) forcas_dadas(g, ii, gr);
    else cargas_vao(g, ii, gr);
}

void func1(FILE *g, int ii, const grupo_cargas &gr)
{
    switch (gr.ntcar) {
    case 5: cargas_vao(g, ii, gr); break;
    case 7: cargas_nos(g, ii, gr); break;
    case 8: assentamentos(g, ii, gr); break;
    default: temperaturas(g, ii, gr);
    }
}

void fim_cargas()
{
    delete[] ffact;
    delete[] fqact;
    delete[] setno;
    delete[] nome_accao;
    delete[] neetm;
    delete[] nome_comb;
    delete[] facom;
    ffact = fqact = setno = nullptr;
    facom = nullptr;
    nome_accao = nome_comb = nullptr;
    neetm = nullptr;
    nacao = ifcar = nrsol = ifcom = ncomb = 0;
}

namespace {

// What the loads are checked against: the bars' flexible lengths, the
// supports and their restraints, the thermal coefficient, and the tables
// each action takes.
limites_cargas limites()
{
    limites_cargas lim;
    lim.nelem = nelem;
    lim.npoin = npoin;
    lim.l.resize(size_t(nelem));
    for (int i = 0; i < nelem; i++) lim.l[size_t(i)] = eleng[3 * i];
    lim.nores.assign(nores, nores + nboun);
    lim.ifpre.assign(ifpre, ifpre + 3 * size_t(npoin));
    lim.temperatura = nprop == 4;
    lim.memoria_accao = (6.0 * nelem + 3.0 * npoin + 3.0 * nboun) * sizeof(double);
    return lim;
}

int caracteristicas(const cargas_sol &c)
{
    ifcar = c.ifcar;
    if (ifcar == 0) return 0;
    nrsol = int(c.neetm.size());
    neetm = aloca<int>(size_t(nrsol > nacao ? nrsol : nacao));
    if (!neetm) return sem_memoria();
    std::copy(c.neetm.begin(), c.neetm.end(), neetm);
    return 0;
}

int combinacoes(const cargas_sol &c)
{
    ifcom = c.ifcom;
    if (ifcom == 0) return 0;
    int n = int(c.combinacoes.size());
    facom = aloca<float>(size_t(n) * nacao);
    nome_comb = nomes_vazios(n);
    if (!facom || !nome_comb) return sem_memoria();
    ncomb = n;
    for (int k = 0; k < ncomb; k++) {
        poe_nome(nome_comb + size_t(k) * TAM_NOME, c.combinacoes[size_t(k)].nome);
        std::copy(c.combinacoes[size_t(k)].facom.begin(), c.combinacoes[size_t(k)].facom.end(),
                  facom + size_t(k) * nacao);
    }
    return 0;
}

// The actions in order: each one's box, then each group echoed and applied.
int aplica(const cargas_sol &c, FILE *g)
{
    if (ini_f(int(c.accoes.size()))) return -1;
    std::fprintf(g, "\nNº de Acções Diferentes (Nacao)  = %2d\n\n", nacao);
    nome_accao = nomes_vazios(nacao);
    if (!nome_accao) return sem_memoria();
    for (int i = 0; i < nacao; i++) {
        const accao_sol &a = c.accoes[size_t(i)];
        poe_nome(nome_accao + size_t(i) * TAM_NOME, a.nome);
        quadro_acc(g, i);
        for (const grupo_cargas &gr : a.grupos) {
            bool f0 = gr.ntcar <= 4 || gr.ntcar == 6;
            (f0 ? func : func1)(g, i, gr);
        }
    }
    std::fputs("\n\n", g);
    if (caracteristicas(c) || combinacoes(c)) return -1;
    return 0;
}

}  // namespace

int ini_f(int n)
{
    size_t nf = size_t(n) * nelem * 6, nq = size_t(n) * npoin * 3, ns = size_t(n) * nboun * 3;
    ffact = aloca<double>(nf);
    fqact = aloca<double>(nq);
    setno = aloca<double>(ns);
    if (!ffact || !fqact || !setno) return sem_memoria();
    nacao = n;
    return 0;
}

int intsol(FILE *g, const char *nome)
{
    fim_cargas();
    cargas_sol c;
    {
        fich_ptr f(abre_fich(nome, "SOL", "r", "INTSOL"));
        if (!f) return -1;
        if (recusa r = le_sol(f.get(), limites(), "INTSOL", c)) {
            erro(r.codigo, r.rotina);
            return -1;
        }
    }
    return aplica(c, g);
}

}  // namespace vesnado
