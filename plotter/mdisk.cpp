// Loading a solved structure: the drawing description read into the model,
// the loads, results and combinations copied to scratch files, and single
// records fetched from them. Every value is read as a whole token in its
// range; a file that does not hold what its counts say is refused.
#include "plotter/mdisk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/tokens.h"

namespace lumbrax {

int nelem, npoin, nandr, ntram, nmats, nprop, nboun, nacao, ncomb;
std::vector<int> lnods, matno, nores, ifpre, newx, newy;
std::vector<float> coord, props, led, deslx, desly, sfelem, facom;
int sol, comb, titul;
char nome_accao[25], nome_comb[25];

namespace {

// Counts the solver can produce.
constexpr int MAX_CONTA = 1 << 20;
constexpr int TAM_NOME = 25;

// A scratch record: "%d %010ld\n" with its index and its size in bytes,
// header included, then the body.
std::string registo(int indice, const std::string &corpo)
{
    char cab[40];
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

bool fecha(FILE *f) { return std::fclose(f) == 0; }

template <class T> bool aloca(std::vector<T> &v, long long n)
{
    try {
        v.assign(size_t(n), T());
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// A file that does not hold what its records say.
int danificado()
{
    erro(1, "LÊ_DES");
    return -1;
}

bool le_nome(FILE *f, char *nome)
{
    if (!read_word(f, nome, TAM_NOME)) return false;
    return true;
}

// The entries of one load group, read from the loads file and written to
// the aux_D record in its own layout.
bool copia_grupo(FILE *f, std::string &s, int tipo, int conta)
{
    int bar, cod, no;
    float v[6];
    auto reais = [&](int n) {
        for (int k = 0; k < n; k++)
            if (!read_real(f, v[k])) return false;
        return true;
    };
    if (tipo == 10) {
        if (!reais(1)) return false;
        junta(s, "%f\n", double(v[0]));
        return true;
    }
    for (int e = 0; e < conta; e++) {
        if (tipo == 7 || tipo == 8) {
            if (!read_int(f, 1, npoin, no) || !read_int(f, 1, 3, cod) || !reais(1)) return false;
            junta(s, "%d ", no);
            junta(s, "%d ", cod);
            junta(s, "%f\n", double(v[0]));
            continue;
        }
        if (!read_int(f, 1, nelem, bar)) return false;
        if (tipo == 1) {
            if (!read_int(f, -32768, 32767, cod) || !reais(1)) return false;
            junta(s, "%d ", bar);
            junta(s, "%d ", cod);
            junta(s, "%f\n", double(v[0]));
            continue;
        }
        int n = tipo == 2 ? 4 : tipo == 6 ? 6 : tipo == 4 || tipo == 5 ? 2 : 1;
        if (!reais(n)) return false;
        junta(s, tipo == 6 ? "%d\n" : "%d", bar);
        for (int k = 0; k < n; k++) junta(s, tipo == 6 ? "%f " : " %f", double(v[k]));
        s += '\n';
    }
    return true;
}

// One action of the loads file as its aux_D record body.
bool copia_accao(FILE *f, std::string &s, char *nome)
{
    int ncarg;
    if (!le_nome(f, nome) || !read_int(f, 0, MAX_CONTA, ncarg)) return false;
    s = nome;
    s += '\n';
    junta(s, "%d\n", ncarg);
    for (int g = 0; g < ncarg; g++) {
        int tipo, conta;
        if (!read_int(f, 1, 10, tipo) || !read_int(f, 0, MAX_CONTA, conta)) return false;
        junta(s, "%d ", tipo);
        junta(s, "%d\n", conta);
        if (!copia_grupo(f, s, tipo, conta)) return false;
    }
    return true;
}

// The characteristic selection (skipped) and the combinations flag and count.
bool le_fim_sol(FILE *f)
{
    int ifcar, nrsol, flag, ifcom;
    if (!read_int(f, -32768, 32767, ifcar)) return false;
    if (ifcar != 0) {
        if (!read_int(f, 0, MAX_CONTA, nrsol)) return false;
        for (int k = 0; k < nrsol; k++)
            if (!read_int(f, -32768, 32767, flag)) return false;
    }
    if (!read_int(f, -32768, 32767, ifcom)) return false;
    ncomb = 0;
    return ifcom == 0 || read_int(f, 1, MAX_CONTA, ncomb);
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
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

bool procura_registo(FILE *f, int i, int n)
{
    for (int k = 0; k < n; k++) {
        long antes = std::ftell(f);
        int indice, tamanho;
        if (!read_int(f, 0, MAX_CONTA, indice) || !read_int(f, 0, 2147483647, tamanho)) return false;
        if (std::fgetc(f) != '\n') return false;
        if (indice == i) return true;
        long lido = std::ftell(f) - antes;
        if (tamanho < lido || std::fseek(f, tamanho - lido, SEEK_CUR) != 0) return false;
    }
    return false;
}

namespace {
int tranca = -1;
}

int tranca_aux()
{
    int fd = open("aux_S", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        dos_set_error_text(std::strerror(errno));
        return erro_ficheiro("AUX_S", "FILE_DS");
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        dos_set_error_text("Em uso por outro LUMBRAX");
        return erro_ficheiro("AUX_S", "FILE_DS");
    }
    tranca = fd;  // held until the run ends
    return 0;
}

void larga_aux()
{
    if (tranca >= 0) close(tranca);
    tranca = -1;
}

int ini_fich(const char *nome)
{
    FILE *f = abre_fich(nome, "DES", "r", "INI_FICH");
    if (!f) return -1;
    int a, b;
    bool ok = read_int(f, 1, MAX_CONTA, nelem) && read_int(f, 1, MAX_CONTA, npoin) &&
              read_int(f, 0, MAX_CONTA, a) && read_int(f, 0, MAX_CONTA, b);
    std::fclose(f);
    return ok ? 0 : danificado();
}

int file_draw(const char *nome, FILE **sol)
{
    *sol = nullptr;
    FILE *d = dos_open("aux_D", "w");
    if (!d) return erro_ficheiro("AUX_D", "FILE_D");
    FILE *f = abre_fich(nome, "SOL", "r", "FILE_D");
    if (!f) {
        std::fclose(d);
        return -1;
    }
    bool ok = read_int(f, 1, MAX_CONTA, nacao);
    std::string s;
    if (ok) junta(s, "%d\n", nacao);
    bool escrito = escreve(d, s);
    for (int i = 0; ok && escrito && i < nacao; i++) {
        char nome_lido[TAM_NOME];
        ok = copia_accao(f, s, nome_lido);
        if (ok && i == 0) nome_de(nome_accao, nome_lido);
        escrito = ok && escreve(d, registo(i, s));
    }
    ok = ok && le_fim_sol(f);
    escrito = fecha(d) && escrito;
    if (!ok || !escrito) {
        std::fclose(f);
        return ok ? erro_ficheiro("AUX_D", "FILE_D") : danificado();
    }
    if (ncomb == 0) std::fclose(f);
    else *sol = f;
    return 0;
}

int file_comb(FILE *f)
{
    FILE *c = dos_open("aux_CB", "w");
    if (!c) {
        std::fclose(f);
        return erro_ficheiro("AUX_C", "LUMBRAX");
    }
    if (!aloca(facom, nacao)) {
        std::fclose(f);
        std::fclose(c);
        erro(4, "LUMBRAX");
        return -1;
    }
    bool ok = true, escrito = true;
    for (int k = 0; ok && escrito && k < ncomb; k++) {
        char nome[TAM_NOME];
        ok = le_nome(f, nome);
        std::string s = nome;
        s += '\n';
        for (int j = 0; ok && j < nacao; j++) {
            float v;
            ok = read_real(f, v);
            if (ok && k == 0) facom[j] = v;
            junta(s, "%f ", double(v));
        }
        s += '\n';
        if (ok && k == 0) nome_de(nome_comb, nome);
        escrito = ok && escreve(c, registo(k, s));
    }
    std::fclose(f);
    escrito = fecha(c) && escrito;
    if (!ok) return danificado();
    if (!escrito) return erro_ficheiro("AUX_C", "LUMBRAX");
    comb = 1;
    return 0;
}

namespace {

int sem_memoria(int etapa)
{
    erro(4, "LÊ_DES");
    return etapa;
}

bool le_geometria(FILE *f)
{
    int a, b;
    if (!read_int(f, nelem, nelem, a) || !read_int(f, npoin, npoin, b) || !read_int(f, 0, MAX_CONTA, nandr) ||
        !read_int(f, 0, MAX_CONTA, ntram))
        return false;
    for (int k = 0; k < 2 * nelem; k++)
        if (!read_int(f, 1, npoin, lnods[k])) return false;
    for (int k = 0; k < 2 * npoin; k++)
        if (!read_real(f, coord[k])) return false;
    return true;
}

bool le_materiais(FILE *f)
{
    for (int m = 0; m < nmats; m++) {
        int n;
        if (!read_int(f, 1, nmats, n)) return false;
        for (int p = 0; p < nprop; p++)
            if (!read_real(f, props[size_t(n - 1) * nprop + p])) return false;
    }
    for (int k = 0; k < nelem; k++)
        if (!read_int(f, 1, nmats, matno[k])) return false;
    for (int k = 0; k < nelem; k++) {
        int bar, tipo;
        float le, ld;
        if (!read_int(f, 0, nelem - 1, bar) || !read_int(f, 0, 4, tipo) || !read_real(f, le) ||
            !read_real(f, ld))
            return false;
        led[2 * bar] = le;
        led[2 * bar + 1] = ld;
    }
    return true;
}

bool le_apoios(FILE *f)
{
    for (int s = 0; s < nboun; s++) {
        if (!read_int(f, 0, npoin - 1, nores[s])) return false;
        for (int k = 0; k < 3; k++)
            if (!read_int(f, -32768, 32767, ifpre[3 * s + k])) return false;
    }
    return true;
}

// True when nothing but whitespace is left in f.
bool no_fim(FILE *f)
{
    char c[2];
    return !read_word(f, c, sizeof c);
}

// The results of every action, copied to aux_S with the plotter's signs; the
// description must hold exactly nacao of them.
int file_drawS(FILE *des)
{
    FILE *s = dos_open("aux_S", "w");
    if (!s) return erro_ficheiro("AUX_S", "FILE_DS");
    bool ok = true, escrito = true;
    for (int i = 0; ok && escrito && i < nacao; i++) {
        std::string r;
        float v[6];
        for (int n = 0; ok && n < npoin; n++) {
            ok = read_real(des, v[0]) && read_real(des, v[1]);
            junta(r, "%f ", double(v[0]));
            junta(r, "%f\n", double(v[1]));
        }
        for (int b = 0; ok && b < nelem; b++) {
            for (int k = 0; ok && k < 6; k++) ok = read_real(des, v[k]);
            for (int k = 0; k < 6; k++) junta(r, "%f ", double(k == 1 || k == 2 || k == 5 ? -v[k] : v[k]));
            r += '\n';
        }
        escrito = ok && escreve(s, registo(i, r));
    }
    ok = ok && no_fim(des);
    escrito = fecha(s) && escrito;
    if (!ok) return 1;
    return escrito ? 0 : erro_ficheiro("AUX_S", "FILE_DS");
}

}  // namespace

int l_desenho(const char *nome)
{
    FILE *f = abre_fich(nome, "DES", "r", "LE_DES");
    if (!f) return -1;
    struct fecho {
        FILE *f;
        ~fecho() { std::fclose(f); }
    } fecha_des{f};
    if (!aloca(lnods, 2LL * nelem) || !aloca(coord, 2LL * npoin)) return sem_memoria(2);
    if (!le_geometria(f) || !read_int(f, 1, MAX_CONTA, nmats) || !read_int(f, 3, 4, nprop))
        return danificado(), 1;
    if (!aloca(led, 2LL * nelem) || !aloca(props, 1LL * nmats * nprop) || !aloca(matno, nelem))
        return sem_memoria(2);
    if (!le_materiais(f) || !read_int(f, 0, npoin, nboun)) return danificado(), 1;
    if (!aloca(nores, nboun) || !aloca(ifpre, 3LL * nboun)) return sem_memoria(3);
    if (!le_apoios(f)) return danificado(), 1;
    if (!aloca(sfelem, 6LL * nelem)) return sem_memoria(4);
    if (!aloca(deslx, npoin) || !aloca(desly, npoin) || !aloca(newx, npoin) || !aloca(newy, npoin))
        return sem_memoria(5);
    int r = file_drawS(f);
    if (r < 0) return 1;
    sol = 1;
    if (r != 0 || get_accao(0, 0) != 0) return danificado(), 1;
    return 0;
}

int get_accao(int flag, int i) { return get_accao(flag, i, sfelem.data(), deslx.data(), desly.data()); }

int get_accao(int flag, int i, float *sf, float *dx, float *dy)
{
    FILE *f = abre_aux(flag, "aux_S");
    if (!f) return -1;
    bool ok = procura_registo(f, i, nacao);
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
