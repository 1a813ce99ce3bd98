// Loading a solved structure: the drawing description read into the model
// and the loads checked against it by the model's readers, the loads,
// results and combinations copied to scratch files, and single records
// fetched from them.
#include "plotter/mdisk.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "model/fich_des.h"
#include "model/fich_sol.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/lock.h"
#include "platform/replace.h"
#include "platform/tokens.h"

namespace lumbrax {

// ini_fich sets nelem and npoin, file_draw sets nacao and ncomb, and l_desenho sets the rest.
// Array sizes and read loops rest on these counts, so that order of calls must be kept.
int nelem, npoin, nandr, ntram, nmats, nprop, nboun, nacao, ncomb;
// lnods has two node numbers a bar, counted from 1; nores has node indices counted from 0, with
// three ifpre values for each. matno numbers materials from 1.
std::vector<int> lnods, matno, nores, ifpre, newx, newy;
// Two values a node in coord, two a bar in led, nprop a material in props, six a bar in sfelem,
// one a node in deslx and desly, one an action in facom.
std::vector<float> coord, props, led, deslx, desly, sfelem, facom;
int sol, comb, titul;
char nome_accao[25], nome_comb[25];

namespace {

// Counts the solver can produce.
constexpr int MAX_CONTA = 1 << 20;
// Matches the size of nome_accao and nome_comb: 24 characters and the terminator.
constexpr int TAM_NOME = 25;

// A scratch record: "%d %010ld\n" with its index and its size in bytes,
// header included, then the body.
std::string registo(int indice, const std::string &corpo)
{
    char cab[40];
    // The first print, with size 0, measures the header; the ten-digit field keeps that length in
    // the second. Index 0 has a 13-byte header, so a 20-byte body gives "0 0000000033".
    int n = std::snprintf(cab, sizeof cab, "%d %010ld\n", indice, 0L);
    std::snprintf(cab, sizeof cab, "%d %010ld\n", indice, long(n + corpo.size()));
    return cab + corpo;
}

void junta(std::string &s, const char *fmt, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, fmt, v);
    s += b;
}

void junta(std::string &s, const char *fmt, int v)
{
    char b[32];
    std::snprintf(b, sizeof b, fmt, v);
    s += b;
}

bool escreve(FILE *f, const std::string &s) { return std::fwrite(s.data(), 1, s.size(), f) == s.size(); }

// The scratch files are replaced whole: a failure leaves the earlier ones.
const char *const AUXILIARES[] = {"aux_D", "aux_S", "aux_CB"};

// n is long long so that products such as 6LL * nelem do not overflow. Old contents are replaced
// by zeros, and lack of memory gives false instead of an exception.
template <class T> bool aloca(std::vector<T> &v, long long n)
{
    try {
        v.assign(size_t(n), T());
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

bool le_nome(FILE *f, char *nome) { return read_word(f, nome, TAM_NOME); }

// A refusal of a data file in this program's numbering: out of memory, or a
// file that cannot be used (the fatal error); gives 1.
int recusado(const recusa &r)
{
    erro(r.codigo == 11 ? 4 : 1, r.rotina);
    return 1;
}

void nome_de(char *destino, const char *nome)
{
    std::snprintf(destino, TAM_NOME, "%s", nome);
    poe_esp(destino);
}

int erro_ficheiro(const char *ficheiro, const char *origem)
{
    erro_fich(ficheiro, origem);
    return -1;
}

// The line on the graphics screen for a scratch file that cannot be opened
// or read.
void linha_aux(const char *ficheiro)
{
    std::string linha = std::string("ERRO!! - Ficheiro  ") + ficheiro + " \n\n";
    gfx_teletype(linha.c_str());
}

// Opens a scratch file of DATA. With flag 1 the screen is in graphics mode
// and the program in FONTES: DATA is entered for the open and left again,
// and a failure is told in a line on the graphics screen.
FILE *abre_aux(int flag, const char *ficheiro)
{
    if (flag != 1) return dos_open(ficheiro, "r");
    if (dos_chdir("../DATA") != 0) return nullptr;
    // An open stream does not depend on the current directory, so FONTES can be entered again
    // before anything is read.
    FILE *f = dos_open(ficheiro, "r");
    if (!f) linha_aux(ficheiro);
    if (dos_chdir("../FONTES") != 0) {
        gfx_teletype(f ? "ERRO directoria Fontes\n\n" : "ERRO directoria Data\n\n");
        if (f) std::fclose(f);
        return nullptr;
    }
    return f;
}

// True when time a is later than time b.
bool depois(const timespec &a, const timespec &b)
{
    // Seconds decide unless they are equal. Equal times give false, so results exactly as old as
    // their data raise no warning.
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

// Walks at most n records, starting at the header where f stands. On success f is at the first
// byte of the body; an absent index or a malformed header gives false.
bool procura_registo(FILE *f, int i, int n)
{
    for (int k = 0; k < n; k++) {
        long antes = std::ftell(f);
        int indice, tamanho;
        if (!read_int(f, 0, MAX_CONTA, indice) || !read_int(f, 0, 2147483647, tamanho)) return false;
        // The stored size counts this newline, so it must be read before lido is taken.
        if (std::fgetc(f) != '\n') return false;
        if (indice == i) return true;
        long lido = std::ftell(f) - antes;
        // Size 33 with a 13-byte header skips 20 bytes. A size below the header length would seek
        // backwards and is refused.
        if (tamanho < lido || std::fseek(f, tamanho - lido, SEEK_CUR) != 0) return false;
    }
    return false;
}

namespace {
// Held until the run ends. Its key is longer than a structure name, so that
// it is never a structure's lock.
dos_lock tranca;
}  // namespace

int tranca_aux()
{
    int r = dos_lock_take(tranca, "lumbrax-aux", 0);
    if (r == 1) dos_set_error_text("Em uso por outro LUMBRAX");
    if (r != 0) return erro_ficheiro("AUX_S", "FILE_DS");
    for (const char *aux : AUXILIARES) replace_clear_stale(aux, true);
    return 0;
}

void larga_aux() { dos_lock_release(tranca); }

int ini_fich(const char *nome)
{
    std::string des = nome_fich(nome, "DES");
    FILE *f = dos_open(des.c_str(), "r");
    if (!f) {
        // A structure that is there but was never solved has no drawing
        // description yet: the report says what to do.
        bool por_resolver = !dos_exists(des.c_str()) && dos_exists(nome_fich(nome, "dat").c_str());
        erro_fich(des.c_str(), "INI_FICH",
                  por_resolver ? "Resolva primeiro a estrutura: RESOLVER ESTRUTURA" : nullptr);
        return -1;
    }
    modelo_des m;
    recusa r = le_des_contagens(f, m);
    std::fclose(f);
    if (r) return recusado(r);
    nelem = m.nelem;
    npoin = m.npoin;
    return 0;
}

namespace {

// The entries of one load group in the aux_D record's layout: a type-1 entry
// on one line, the forces of a type-6 entry on the line after its bar.
void copia_grupo(std::string &s, const grupo_cargas &g)
{
    junta(s, "%d ", g.ntcar);
    junta(s, "%d\n", g.kelem);
    int n = reais_carga(g.ntcar);
    for (const entrada_carga &e : g.entradas) {
        if (g.ntcar == 10) {
            junta(s, "%f\n", double(e.v[0]));
            continue;
        }
        if (g.ntcar == 1 || g.ntcar == 7 || g.ntcar == 8) {
            junta(s, "%d ", e.numero);
            junta(s, "%d ", e.codigo);
            junta(s, "%f\n", double(e.v[0]));
            continue;
        }
        junta(s, g.ntcar == 6 ? "%d\n" : "%d", e.numero);
        for (int k = 0; k < n; k++) junta(s, g.ntcar == 6 ? "%f " : " %f", double(e.v[k]));
        s += '\n';
    }
}

// One action as its aux_D record body.
std::string copia_accao(const accao_sol &a)
{
    std::string s = a.nome + '\n';
    junta(s, "%d\n", int(a.grupos.size()));
    for (const grupo_cargas &g : a.grupos) copia_grupo(s, g);
    return s;
}

// The loads of "%.8s.SOL", checked against lim, copied to aux_D; the
// combinations into combinacoes. 0, -1 after a file error, 1 after the
// report of a damaged file.
int file_draw(const char *nome, const limites_cargas &lim, std::vector<combinacao_sol> &combinacoes)
{
    file_replace aux;
    FILE *d = replace_begin(aux, "aux_D");
    if (!d) return erro_ficheiro("AUX_D", "FILE_D");
    FILE *f = abre_fich(nome, "SOL", "r", "FILE_D");
    if (!f) return -1;
    cargas_sol c;
    recusa r = le_sol(f, lim, "FILE_D", c);
    std::fclose(f);
    if (r) return recusado(r);
    nacao = int(c.accoes.size());
    std::string s;
    junta(s, "%d\n", nacao);
    bool escrito = escreve(d, s);
    for (int i = 0; escrito && i < nacao; i++)
        escrito = escreve(d, registo(i, copia_accao(c.accoes[size_t(i)])));
    // A write that failed stopped the copy midway and fails the commit, with its reason.
    if (replace_commit(aux) != 0) return erro_ficheiro("AUX_D", "FILE_D");
    if (nacao > 0) nome_de(nome_accao, c.accoes[0].nome.c_str());
    combinacoes = std::move(c.combinacoes);
    ncomb = int(combinacoes.size());
    return 0;
}

// The combinations copied to aux_CB, the first into nome_comb and facom (its
// factors taken from lista). 0, or 1 after its report.
int file_comb(std::vector<combinacao_sol> &lista)
{
    file_replace aux;
    FILE *c = replace_begin(aux, "aux_CB");
    if (!c) return erro_ficheiro("AUX_C", "LUMBRAX"), 1;
    bool escrito = true;
    for (int k = 0; escrito && k < ncomb; k++) {
        std::string s = lista[size_t(k)].nome + '\n';
        for (float v : lista[size_t(k)].facom) junta(s, "%f ", double(v));
        s += '\n';
        escrito = escreve(c, registo(k, s));
    }
    if (replace_commit(aux) != 0) return erro_ficheiro("AUX_C", "LUMBRAX"), 1;
    nome_de(nome_comb, lista[0].nome.c_str());
    facom = std::move(lista[0].facom);
    comb = 1;
    return 0;
}

// The model of the drawing description into the program's arrays.
void toma_modelo(modelo_des &m)
{
    nelem = m.nelem;
    npoin = m.npoin;
    nandr = m.nandr;
    ntram = m.ntram;
    nmats = m.nmats;
    nprop = m.nprop;
    nboun = m.nboun;
    lnods = std::move(m.lnods);
    coord = std::move(m.coord);
    props = std::move(m.props);
    matno = std::move(m.matno);
    led = std::move(m.led);
    // a plain bar is analysed over its whole length: the rigid zones its
    // structure file may give it are not there
    for (int b = 0; b < nelem; b++)
        if (m.tipo_barra[size_t(b)] == 0) led[2 * size_t(b)] = led[2 * size_t(b) + 1] = 0;
    nores = std::move(m.nores);
    ifpre = std::move(m.ifpre);
}

// The results of every action, copied to aux_S with the plotter's signs; the
// description must hold exactly nacao of them. 0, -1 after a file error, 1
// after the report of a damaged file.
int file_drawS(FILE *des)
{
    file_replace aux;
    FILE *s = replace_begin(aux, "aux_S");
    if (!s) return erro_ficheiro("AUX_S", "FILE_DS");
    std::vector<float> desl, esf;
    recusa e;
    bool escrito = true;
    if (!aloca(desl, 2LL * npoin) || !aloca(esf, 6LL * nelem)) e = {11, "LÊ_DES"};
    for (int i = 0; !e && escrito && i < nacao; i++) {
        e = le_des_accao(des, npoin, nelem, desl.data(), esf.data());
        std::string r;
        for (int n = 0; !e && n < npoin; n++) {
            junta(r, "%f ", double(desl[2 * size_t(n)]));
            junta(r, "%f\n", double(desl[2 * size_t(n) + 1]));
        }
        for (int b = 0; !e && b < nelem; b++) {
            const float *v = &esf[6 * size_t(b)];
            for (int k = 0; k < 6; k++) junta(r, "%f ", double(k == 1 || k == 2 || k == 5 ? -v[k] : v[k]));
            r += '\n';
        }
        escrito = e || escreve(s, registo(i, r));
    }
    if (!e && escrito) e = le_des_fim(des);
    if (e) return recusado(e);
    // A write that failed stopped the copy midway and fails the commit, with its reason.
    escrito = replace_commit(aux) == 0;
    return escrito ? 0 : erro_ficheiro("AUX_S", "FILE_DS");
}

int carrega(FILE *des, const char *nome)
{
    modelo_des m;
    if (recusa r = le_des_modelo(des, m)) return recusado(r);
    std::vector<combinacao_sol> combinacoes;
    if (int r = file_draw(nome, limites_des(m), combinacoes)) return r;
    if (ncomb > 0 && file_comb(combinacoes) != 0) return 1;
    if (!aloca(sfelem, 6LL * m.nelem) || !aloca(deslx, m.npoin) || !aloca(desly, m.npoin) ||
        !aloca(newx, m.npoin) || !aloca(newy, m.npoin)) {
        erro(4, "LÊ_DES");
        return 1;
    }
    toma_modelo(m);
    if (int r = file_drawS(des)) return r;
    sol = 1;
    if (get_accao(0, 0) != 0) return recusado({3, "LÊ_DES"});
    return 0;
}

}  // namespace

// The description stays open through the loading, and is closed on every
// way out of it, a report that ends the program included.
int l_desenho(const char *nome)
{
    std::unique_ptr<FILE, int (*)(FILE *)> f(abre_fich(nome, "DES", "r", "LE_DES"), std::fclose);
    if (!f) return -1;
    return carrega(f.get(), nome);
}

int get_accao(int flag, int i) { return get_accao(flag, i, sfelem.data(), deslx.data(), desly.data()); }

// sf needs 6 * nelem places, dx and dy npoin each. Values are stored as they are read, so a
// failure can leave the arrays partly overwritten.
int get_accao(int flag, int i, float *sf, float *dx, float *dy)
{
    FILE *f = abre_aux(flag, "aux_S");
    if (!f) return -1;
    bool ok = procura_registo(f, i, nacao);
    // The first value of each pair goes to dy and the second to dx.
    for (int n = 0; ok && n < npoin; n++) ok = read_real(f, dy[n]) && read_real(f, dx[n]);
    for (int k = 0; ok && k < 6 * nelem; k++) ok = read_real(f, sf[k]);
    std::fclose(f);
    if (!ok && flag == 1) linha_aux("aux_S");
    return ok ? 0 : -1;
}

int get_comb(int i, char *nome, float *fact)
{
    FILE *f = abre_aux(1, "aux_CB");
    if (!f) return -1;
    for (int j = 0; j < nacao; j++) fact[j] = 0;
    char lido[TAM_NOME];
    bool ok = procura_registo(f, i, ncomb) && le_nome(f, lido);
    for (int j = 0; ok && j < nacao; j++) ok = read_real(f, fact[j]);
    std::fclose(f);
    // The name is handed over after the whole record has been read, so a failure leaves the
    // caller's name as it was.
    if (ok) nome_de(nome, lido);
    else linha_aux("aux_CB");
    return ok ? 0 : -1;
}

bool resultados_antigos(const char *nome)
{
    timespec t_des, t;
    if (!dos_mtime(nome_fich(nome, "DES").c_str(), &t_des)) return false;
    return (dos_mtime(nome_fich(nome, "SOL").c_str(), &t) && depois(t, t_des)) ||
           (dos_mtime(nome_fich(nome, "dat").c_str(), &t) && depois(t, t_des));
}

// The stages nest, a smaller one emptying more: 5 empties sfelem, 4 also the supports, 3 also led,
// props and matno, 2 also the geometry, 1 and 0 the displacements and factors as well.
void liberta(int etapa)
{
    if (etapa <= 1) {
        deslx = desly = facom = {};
        newx = newy = {};
    }
    if (etapa <= 5) sfelem = {};
    if (etapa <= 4) nores = ifpre = {};
    if (etapa <= 3) led = props = {}, matno = {};
    if (etapa <= 2) lnods = {}, coord = {};
}

}  // namespace lumbrax
