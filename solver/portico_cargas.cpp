// Loads file: actions, their load groups turned into fixed-end forces, node
// loads and settlements, the characteristic selection and the combinations;
// every group is echoed to the listing as it is read.
#include "solver/cargas.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "platform/files.h"
#include "platform/memavail.h"
#include "platform/tokens.h"
#include "solver/band.h"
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

// Reports a refused entry, a file that does not hold what its records say,
// or a failed allocation, and gives the failure to return.
int carga_errada()
{
    erro(8, "INTSOL");
    return -1;
}
int mal_lido()
{
    erro(3, "INTSOL");
    return -1;
}
int sem_memoria()
{
    erro(11, "INTSOL");
    return -1;
}

// A whole integer token of the int range: the range of its field is checked
// by the caller, before any arithmetic on it, with the error that fits.
bool le(FILE *f, int &v) { return read_int(f, INT_MIN, INT_MAX, v); }
bool le(FILE *f, float &v) { return read_real(f, v); }
bool le(FILE *f, float *v, int n)
{
    for (int k = 0; k < n; k++)
        if (!le(f, v[k])) return false;
    return true;
}

// A name token, cut to the slot (blanks restored).
bool le_nome(FILE *f, char *slot)
{
    char nome[TAM_NOME];
    if (!read_word(f, nome, sizeof nome)) return false;
    poe_esp(nome);
    std::memset(slot, ' ', TAM_NOME);
    std::strcpy(slot, nome);
    return true;
}

char *nomes_vazios(int n)
{
    char *p = aloca<char>(size_t(n) * TAM_NOME + 1);
    if (p) std::memset(p, ' ', size_t(n) * TAM_NOME);
    return p;
}

// Counts are refused when the file could not hold their records: that keeps
// a damaged count from asking for an absurd amount of memory.
long tamanho(FILE *f)
{
    long aqui = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    long t = std::ftell(f);
    std::fseek(f, aqui, SEEK_SET);
    return t;
}

bool le_contagem(FILE *f, int &n, long max) { return le(f, n) && n >= 0 && n <= max; }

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

// Values after the bar number of each span load type (type 1: after its code).
constexpr int n_valores[6] = {0, 1, 4, 1, 2, 2};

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

// A position along a flexible length, with room for the rounding of a
// length computed from the coordinates.
bool dentro(float a, float l) { return a >= 0 && a <= l + 1e-5f * l + 1e-6f; }

// A span load the formulas can take: a bar with a flexible length, the load
// on it, and a trapezoid with a length and a resultant.
bool vao_aceite(const vao &b, int ntcar, const float *v)
{
    if (!(b.l > 0)) return false;
    switch (ntcar) {
    case 2: return v[3] > 0 && v[0] + v[1] != 0 && dentro(v[2], b.l) && dentro(v[2] + v[3], b.l);
    case 4:
    case 5: return dentro(v[1], b.l);
    }
    return true;
}

vao vao_da_barra(int bar)
{
    vao b{tipo_barra[bar], eleng[3 * bar], eleng[3 * bar + 1], eleng[3 * bar + 2], 1};
    if (b.tipo == 2 || b.tipo == 3) {
        float I = props[(matno[bar] - 1) * nprop + 2];
        b.beta = 1 / (6 * I * (poisson + 1) / (b.l * b.l * garea[bar]) + 1);
    }
    return b;
}

void eco_vao(FILE *g, int ntcar, int bar, int codigo, const float *v)
{
    int nb = bar + 1;
    switch (ntcar) {
    case 1:
        if (tipo_barra[bar] == 0)
            std::fprintf(g, "         %2d    %2d         % 6.3f   ", nb, tipo_barra[bar], v[0]);
        else std::fprintf(g, "         %2d    %2d        % 6.3f (%d)", nb, tipo_barra[bar], v[0], codigo);
        break;
    case 2: std::fprintf(g, "  %2d    %5.3f     %5.3f ", nb, v[0], v[1]); break;
    case 3: std::fprintf(g, "  %2d         % 6.3f ", nb, v[0]); break;
    case 4: std::fprintf(g, "         %2d      % 6.3f     %5.3f", nb, v[0], v[1]); break;
    case 5: std::fprintf(g, " %2d   %6.3f     %6.3f  ", nb, v[0], v[1]); break;
    }
}

// A bar number of the file (1-based) made an index; false when out of range.
bool barra(int n, int &bar)
{
    if (n < 1 || n > nelem) return false;
    bar = n - 1;
    return true;
}

// Span loads, types 1 to 5, echoed two to a line.
int cargas_vao(FILE *f, FILE *g, int ii, int ke, int ntcar)
{
    std::fputs(cabecalho_vao[ntcar], g);
    for (int n = 1; n <= ke; n++) {
        int nb, bar, codigo = 0;
        float v[4];
        if (!le(f, nb) || (ntcar == 1 && !le(f, codigo)) || !le(f, v, n_valores[ntcar])) return mal_lido();
        if (!barra(nb, bar)) return carga_errada();
        vao b = vao_da_barra(bar);
        if (!vao_aceite(b, ntcar, v)) return carga_errada();
        eco_vao(g, ntcar, bar, codigo, v);
        if (par_imp(n) || n == ke) std::fputs("\n", g);
        forcas_vao(b, ntcar, v, codigo, forcas(ii, bar));
    }
    std::fputs("\n", g);
    return 0;
}

// Type 6: the six fixed-end forces given directly.
int forcas_dadas(FILE *f, FILE *g, int ii, int ke)
{
    std::fputs("       BARRA                    FORÇAS FIXAS\n\n", g);
    for (int n = 0; n < ke; n++) {
        int nb, bar;
        float v[6];
        if (!le(f, nb) || !le(f, v, 6)) return mal_lido();
        if (!barra(nb, bar)) return carga_errada();
        std::fprintf(g, "        %2d   ", nb);
        double *s = forcas(ii, bar);
        for (int k = 0; k < 6; k++) {
            std::fprintf(g, "   % 6.3f   ", v[k]);
            acumula(s[k], v[k]);
        }
        std::fputs("\n", g);
    }
    std::fputs("\n", g);
    return 0;
}

// An entry of a node group (types 7 and 8): node, component, value; the node
// made an index, the component too.
int le_no(FILE *f, int &no, int &comp, float &valor)
{
    if (!le(f, no) || !le(f, comp) || !le(f, valor)) return mal_lido();
    if (no < 1 || no > npoin || comp < 1 || comp > 3) return carga_errada();
    no--;
    comp--;
    return 0;
}

// A node group: its heading, then each entry echoed in the format of its
// component and handed to poe; the first failure ends the group.
template <class F>
int grupo_nos(FILE *f, FILE *g, int ke, const char *cabeca, const char *const (&eco)[3], F poe)
{
    std::fputs(cabeca, g);
    for (int n = 0; n < ke; n++) {
        int no, comp;
        float valor;
        if (le_no(f, no, comp, valor)) return -1;
        std::fprintf(g, eco[comp], no + 1, valor);
        if (poe(no, comp, valor)) return -1;
    }
    std::fputs("\n", g);
    return 0;
}

int cargas_nos(FILE *f, FILE *g, int ii, int ke)
{
    static const char *const eco[3] = {
        "    %2d          %6.3f \n",
        "    %2d                           %8.3f\n",
        "    %2d                                             %8.3f\n",
    };
    return grupo_nos(f, g, ke,
                     "FORÇAS EXTERNAS NOS NÓS \n\n"
                     "    NÓ      Momento (KN.m)     Vertical (KN)     Horizontal (KN)\n\n",
                     eco, [ii](int no, int comp, float valor) {
                         acumula(fqact[(size_t(ii) * npoin + no) * 3 + comp], valor);
                         return 0;
                     });
}

// A settlement stands at a support (else the load is refused), on a
// restrained component; the two displacements are given in millimetres.
int assentamento(int ii, int no, int comp, float valor)
{
    int s = 0;
    while (s < nboun && nores[s] != no) s++;
    if (s == nboun) return carga_errada();
    if (ifpre[3 * no + comp] != 1) {
        erro(9, "INTSOL");
        return -1;
    }
    if (comp > 0) valor /= 1000;
    setno[(size_t(ii) * nboun + s) * 3 + comp] = valor;
    return 0;
}

int assentamentos(FILE *f, FILE *g, int ii, int ke)
{
    static const char *const eco[3] = {
        "     %2d     %6.3f\n",
        "     %2d                     %6.3f\n",
        "     %2d                                        %6.3f\n",
    };
    return grupo_nos(f, g, ke,
                     "ASSENTAMENTO DE APOIO\n\n"
                     "   Nó         Rotação (Rad)     Vertical (mm)     Horzontal (mm)\n\n",
                     eco, [ii](int no, int comp, float valor) { return assentamento(ii, no, comp, valor); });
}

void temperatura(int ii, int bar, float dt)
{
    float n = props[(matno[bar] - 1) * nprop + 3] * dt * calc_EA(bar, nprop, props, matno);
    double *s = forcas(ii, bar);
    acumula(s[2], n);
    acumula(s[5], -n);
}

// Types 9 (listed bars) and 10 (every bar, one value); they need the thermal
// coefficient, the fourth property of the materials.
int temperaturas(FILE *f, FILE *g, int ii, int ke, int ntcar)
{
    if (nprop != 4) return carga_errada();
    if (ntcar == 10) {
        float dt;
        if (!le(f, dt)) return mal_lido();
        std::fputs("BARRA       VARIAÇÃO DE TEMPERATURA (ºc)\n\n", g);
        for (int bar = 0; bar < nelem; bar++) {
            std::fprintf(g, "    %2d               %5.3f\n", bar + 1, dt);
            temperatura(ii, bar, dt);
        }
    } else {
        std::fputs("  BARRA       VARIAÇÃO DE TEMPERATURA (ºc)\n\n", g);
        for (int n = 0; n < ke; n++) {
            int nb, bar;
            float dt;
            if (!le(f, nb) || !le(f, dt)) return mal_lido();
            if (!barra(nb, bar)) return carga_errada();
            std::fprintf(g, "     %2d                %5.3f\n", nb, dt);
            temperatura(ii, bar, dt);
        }
    }
    std::fputs("\n", g);
    return 0;
}

}  // namespace

int func(FILE *f, FILE *g, int ii, int ke, int tipo)
{
    return tipo == 6 ? forcas_dadas(f, g, ii, ke) : cargas_vao(f, g, ii, ke, tipo);
}

int func1(FILE *f, FILE *g, int ii, int ke, int tipo)
{
    switch (tipo) {
    case 5: return cargas_vao(f, g, ii, ke, tipo);
    case 7: return cargas_nos(f, g, ii, ke);
    case 8: return assentamentos(f, g, ii, ke);
    }
    return temperaturas(f, g, ii, ke, tipo);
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

int le_accao(FILE *f, FILE *g, int ii)
{
    int ncarg;
    if (!le_nome(f, nome_accao + size_t(ii) * TAM_NOME) || !le(f, ncarg) || ncarg < 0) return mal_lido();
    quadro_acc(g, ii);
    for (int k = 0; k < ncarg; k++) {
        int ntcar, kelem;
        if (!le(f, ntcar) || !le(f, kelem)) return mal_lido();
        if (ntcar < 1 || ntcar > 10) return carga_errada();
        if (ntcar == 10) kelem = nelem;  // one entry for every bar, whatever the count says
        if (kelem < 0) return mal_lido();
        bool f0 = ntcar <= 4 || ntcar == 6;
        if ((f0 ? func : func1)(f, g, ii, kelem, ntcar)) return -1;
    }
    return 0;
}

int le_caracteristicas(FILE *f, long max)
{
    if (!le(f, ifcar)) return mal_lido();
    if (ifcar == 0) return 0;
    if (!le_contagem(f, nrsol, max)) return mal_lido();
    neetm = aloca<int>(size_t(nrsol > nacao ? nrsol : nacao));
    if (!neetm) return sem_memoria();
    for (int j = 0; j < nrsol; j++)
        if (!le(f, neetm[j])) return mal_lido();
    return 0;
}

int le_combinacoes(FILE *f, long max)
{
    if (!le(f, ifcom)) return mal_lido();
    if (ifcom == 0) return 0;
    int n;
    if (!le_contagem(f, n, max)) return mal_lido();
    facom = aloca<float>(size_t(n) * nacao);
    nome_comb = nomes_vazios(n);
    if (!facom || !nome_comb) return sem_memoria();
    ncomb = n;
    for (int c = 0; c < ncomb; c++)
        if (!le_nome(f, nome_comb + size_t(c) * TAM_NOME) || !le(f, facom + size_t(c) * nacao, nacao))
            return mal_lido();
    return 0;
}

int le_cargas(FILE *f, FILE *g)
{
    long max = tamanho(f);
    if (ini_f(f)) return -1;
    std::fprintf(g, "\nNº de Acções Diferentes (Nacao)  = %2d\n\n", nacao);
    nome_accao = nomes_vazios(nacao);
    if (!nome_accao) return sem_memoria();
    for (int i = 0; i < nacao; i++)
        if (le_accao(f, g, i)) return -1;
    std::fputs("\n\n", g);
    if (le_caracteristicas(f, max) || le_combinacoes(f, max)) return -1;
    return 0;
}

}  // namespace

int ini_f(FILE *f)
{
    int n;
    if (!le_contagem(f, n, tamanho(f))) return mal_lido();
    size_t nf = size_t(n) * nelem * 6, nq = size_t(n) * npoin * 3, ns = size_t(n) * nboun * 3;
    // A table too large for the memory is refused before it is asked for.
    if (!fits_in_memory(double(nf) * sizeof(*ffact) + double(nq) * sizeof(*fqact) +
                        double(ns) * sizeof(*setno)))
        return sem_memoria();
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
    fich_ptr f(abre_fich(nome, "SOL", "r", "INTSOL"));
    if (!f) return -1;
    return le_cargas(f.get(), g);
}

}  // namespace vesnado
