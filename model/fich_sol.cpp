#include "model/fich_sol.h"

#include <climits>
#include <new>

#include "model/real.h"
#include "platform/memavail.h"
#include "platform/tokens.h"

namespace {

using resultado = recusa;

constexpr int TAM_NOME = 25;  // a name and its end
constexpr int MAL = 3, CARGA = 8, ASSENTAMENTO = 9, MEMORIA = 11;

// The file being read, what it is checked against and the label of its
// reports.
struct leitor {
    FILE *f;
    const limites_cargas &lim;
    const char *rotina;
    long max;  // no count of the file is above its size in bytes

    resultado mal() const { return {MAL, rotina}; }
    resultado errada() const { return {CARGA, rotina}; }
};

// A whole integer token of the int range: the range of its field is checked
// afterwards, with the report that fits.
bool le(FILE *f, int &v) { return read_int(f, INT_MIN, INT_MAX, v); }
bool le(FILE *f, float *v, int n)
{
    for (int k = 0; k < n; k++)
        if (!read_real(f, v[k])) return false;
    return true;
}
// A count the file could hold the records of; that keeps a damaged count
// from asking for an absurd amount of memory.
bool le_contagem(const leitor &r, int &n) { return le(r.f, n) && n >= 0 && n <= r.max; }

bool le_nome(FILE *f, std::string &nome)
{
    char s[TAM_NOME];
    if (!read_word(f, s, sizeof s)) return false;
    nome = s;
    return true;
}

long tamanho(FILE *f)
{
    long aqui = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    long t = std::ftell(f);
    std::fseek(f, aqui, SEEK_SET);
    return t;
}

bool barra_existe(const limites_cargas &lim, int n) { return n >= 1 && n <= lim.nelem; }

// A span load the fixed-end formulas can take: a bar with a flexible length,
// the load on it, a trapezoid with a length and a resultant.
bool vao_aceite(int ntcar, const entrada_carga &e, float l, float folga)
{
    if (!(l > 0)) return false;
    const float *v = e.v;
    l += folga;
    switch (ntcar) {
    case 2: return v[3] > 0 && v[0] + v[1] != 0 && na_barra(v[2], l) && na_barra(v[2] + v[3], l);
    case 4:
    case 5: return na_barra(v[1], l);
    }
    return true;
}

// A settlement stands at a support, in a direction the support restrains.
resultado assentamento(const leitor &r, int no, int comp)
{
    bool apoio = false;
    for (int s : r.lim.nores) apoio = apoio || s == no;
    if (!apoio) return r.errada();
    if (r.lim.ifpre[size_t(3) * no + comp] != 1) return {ASSENTAMENTO, r.rotina};
    return {};
}

// The checks of an entry read whole.
resultado verifica(const leitor &r, int ntcar, const entrada_carga &e)
{
    const limites_cargas &lim = r.lim;
    if (ntcar == 10) return {};
    if (ntcar == 7 || ntcar == 8) {
        if (e.numero < 1 || e.numero > lim.npoin || e.codigo < 1 || e.codigo > 3) return r.errada();
        return ntcar == 8 ? assentamento(r, e.numero - 1, e.codigo - 1) : resultado{};
    }
    if (!barra_existe(lim, e.numero)) return r.errada();
    if (ntcar <= 5 && !vao_aceite(ntcar, e, lim.l[size_t(e.numero) - 1], lim.folga)) return r.errada();
    return {};
}

// An entry: the bar or node (type 10 has none), the code or component of
// types 1, 7 and 8, then its reals.
resultado le_entrada(const leitor &r, int ntcar, entrada_carga &e)
{
    bool com_numero = ntcar != 10, com_codigo = ntcar == 1 || ntcar == 7 || ntcar == 8;
    if ((com_numero && !le(r.f, e.numero)) || (com_codigo && !le(r.f, e.codigo)) ||
        !le(r.f, e.v, reais_carga(ntcar)))
        return r.mal();
    return verifica(r, ntcar, e);
}

resultado le_grupo(const leitor &r, grupo_cargas &g)
{
    if (!le(r.f, g.ntcar) || !le(r.f, g.kelem)) return r.mal();
    if (g.ntcar < 1 || g.ntcar > TIPOS_CARGA) return r.errada();
    int n = g.ntcar == 10 ? 1 : g.kelem;
    if (n < 0) return r.mal();
    // Temperature changes need the thermal coefficient, whatever the count.
    if (g.ntcar >= 9 && !r.lim.temperatura) return r.errada();
    for (int k = 0; k < n; k++) {
        g.entradas.emplace_back();
        if (resultado e = le_entrada(r, g.ntcar, g.entradas.back())) return e;
    }
    return {};
}

resultado le_accao(const leitor &r, accao_sol &a)
{
    int ncarg;
    if (!le_nome(r.f, a.nome) || !le(r.f, ncarg) || ncarg < 0) return r.mal();
    for (int k = 0; k < ncarg; k++) {
        a.grupos.emplace_back();
        if (resultado e = le_grupo(r, a.grupos.back())) return e;
    }
    return {};
}

resultado le_caracteristicas(const leitor &r, cargas_sol &c)
{
    int nrsol;
    if (!le(r.f, c.ifcar)) return r.mal();
    if (c.ifcar == 0) return {};
    if (!le_contagem(r, nrsol)) return r.mal();
    c.neetm.assign(size_t(nrsol), 0);
    for (int &flag : c.neetm)
        if (!le(r.f, flag)) return r.mal();
    return {};
}

resultado le_combinacoes(const leitor &r, cargas_sol &c)
{
    int ncomb;
    if (!le(r.f, c.ifcom)) return r.mal();
    if (c.ifcom == 0) return {};
    if (!le_contagem(r, ncomb)) return r.mal();
    for (int k = 0; k < ncomb; k++) {
        combinacao_sol &m = c.combinacoes.emplace_back();
        m.facom.assign(c.accoes.size(), 0.0f);
        if (!le_nome(r.f, m.nome) || !le(r.f, m.facom.data(), int(m.facom.size()))) return r.mal();
    }
    return {};
}

resultado le_cargas(const leitor &r, cargas_sol &c)
{
    int nacao;
    if (!le_contagem(r, nacao)) return r.mal();
    // The actions' tables too large for the memory are refused before
    // anything is asked for.
    if (!fits_in_memory(double(nacao) * r.lim.memoria_accao)) return {MEMORIA, r.rotina};
    c.accoes.resize(size_t(nacao));
    for (accao_sol &a : c.accoes)
        if (resultado e = le_accao(r, a)) return e;
    if (resultado e = le_caracteristicas(r, c)) return e;
    return le_combinacoes(r, c);
}

}  // namespace

int reais_carga(int ntcar)
{
    static const int n[TIPOS_CARGA + 1] = {0, 1, 4, 1, 2, 2, 6, 1, 1, 1, 1};
    return ntcar >= 1 && ntcar <= TIPOS_CARGA ? n[ntcar] : 0;
}

bool na_barra(float a, float l) { return a >= 0 && a <= l + 1e-5f * l + 1e-6f; }

recusa le_sol(FILE *f, const limites_cargas &lim, const char *rotina, cargas_sol &c)
{
    c = {};
    leitor r{f, lim, rotina, tamanho(f)};
    try {
        return le_cargas(r, c);
    } catch (const std::bad_alloc &) {
        c = {};
        return {MEMORIA, rotina};
    }
}

void sol_contagem(FILE *f, int n) { std::fprintf(f, "%d\n", n); }

void sol_nome(FILE *f, const char *nome) { std::fprintf(f, "%s\n", nome); }

void sol_grupo(FILE *f, int ntcar, int kelem) { std::fprintf(f, "%d %d\n", ntcar, kelem); }

// Type 1 puts its bar on a line of its own and type 6 its reals after the
// bar, each followed by a blank; every other type is one line.
void sol_entrada(FILE *f, int ntcar, const entrada_carga &e)
{
    int n = reais_carga(ntcar);
    if (ntcar == 1) std::fprintf(f, "%d\n%d ", e.numero, e.codigo);
    else if (ntcar == 7 || ntcar == 8) std::fprintf(f, "%d %d ", e.numero, e.codigo);
    else if (ntcar != 10) std::fprintf(f, "%d ", e.numero);
    for (int k = 0; k < n; k++) escreve_real(f, e.v[k], ntcar == 6 || k + 1 < n ? " " : "\n");
    if (ntcar == 6) sol_fim_linha(f);
}

void sol_selecao(FILE *f, int flag) { std::fprintf(f, "%d ", flag); }

void sol_factor(FILE *f, float v) { escreve_real(f, v, " "); }

void sol_fim_linha(FILE *f) { std::fputs("\n", f); }
