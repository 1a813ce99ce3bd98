#include "kit/fich.h"

#include <cstdio>
#include <cstring>

#include "kit/erro.h"
#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/relogio.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "platform/files.h"
#include "platform/replace.h"
#include "platform/tick.h"

namespace {

// How long a program waits for the lock of a structure that another program
// is writing: long enough for a solve or an analysis of the usual size.
constexpr int ESPERA_TRANCA_MS = 3000;

struct forma_fich {
    bool init_crt;            // empties the window table at start
    bool liberta_relogio;     // a clock window not needed is freed, not closed
    bool so_relogio_proprio;  // keeps the clock window only for a clock started here
    bool guarda_enter;        // the name keeps its Enter code
    int coluna_rotulo;        // interior column of the prompt's label
    const char *const *exts;  // file name formats by extension code, from 1
    int n_exts;
    bool pergunta;  // two-argument check asks before replacing
};

const char *const EXT_SOLVER[] = {"%.8s.dat", "%.8s.sol", "%.8s.vet", "%.8s.dsi"};
const char *const EXT_EDITOR[] = {"%.8s.dat", "%.8s.sol", "%.8s.sis"};

const forma_fich &forma()
{
    static const forma_fich solver{true, false, false, false, 1, EXT_SOLVER, 4, true};
    static const forma_fich editor{true, false, false, true, 1, EXT_EDITOR, 3, true};
    static const forma_fich seismic{true, false, false, true, 1, EXT_EDITOR, 3, false};
    static const forma_fich plotter{true, false, true, true, 0, EXT_SOLVER, 4, true};
    static const forma_fich launcher{false, true, false, false, 1, EXT_SOLVER, 4, true};
    switch (programa_atual()) {
    case programa::quintaro: return editor;
    case programa::orbexa: return seismic;
    case programa::lumbrax: return plotter;
    case programa::korvan: return launcher;
    default: return solver;
    }
}

void fundo_azul()
{
    cell_info *c = screen_cells();
    for (int k = 0; k < SCREEN_ROWS * SCREEN_COLS; k++) c[k] = {' ', 0x1F};
}

// Takes a trailing Enter code (13 or 10) off s; returns it, or 0 if none.
char corta_enter(char *s)
{
    size_t n = std::strlen(s);
    if (n == 0 || (s[n - 1] != 13 && s[n - 1] != 10)) return 0;
    char fim = s[n - 1];
    s[n - 1] = 0;
    return fim;
}

// Asks whether the existing file may be replaced: true for "Sim".
bool pergunta_substituir(const char *ficheiro)
{
    int w = open_window(12, 8, 4, 50, 15, 1, " ERROR ", 3, nullptr);
    wgotoxy(w, 0, 1);
    wprintf(w, "Ficheiro < %s > já existe ! ", ficheiro);
    wgotoxy(w, 1, 1);
    wprintf(w, "Criar NOVO Ficheiro ! ");
    int resposta = verify();
    close_window(w);
    return resposta == 0;
}

// The file of nome with extension code ext, in buf, when it exists; false
// too for a code the program does not know.
bool existente(const char *nome, int ext, char *buf, size_t size)
{
    const forma_fich &f = forma();
    if (ext < 1 || ext > f.n_exts) return false;
    std::snprintf(buf, size, f.exts[ext - 1], nome);
    FILE *fp = dos_open(buf, "r");
    if (!fp) return false;
    std::fclose(fp);
    return true;
}

}  // namespace

void ini_text()
{
    const forma_fich &f = forma();
    fundo_azul();
    if (f.init_crt) init_CRT();
    jt = quadro_ini();
    jtime = open_window(5, 60, 3, 15, 15, 1, "", 1, nullptr);
    erro_clock = 0;
    erro_clock = relogio::clock();
    if (erro_clock == 2 || (f.so_relogio_proprio && erro_clock != 0)) {
        if (f.liberta_relogio) free_window(jtime);
        else close_window(jtime);
    }
}

// The Message line when a structure name is refused.
constexpr const char *NOME_RECUSADO = " Nome de estrutura sem / nem \\ e sem . no início";

int ler_fich(int Mx, int My, char *nome, const char *titulo, int size)
{
    const forma_fich &f = forma();
    int w = open_window((unsigned char)Mx, (unsigned char)My, 3, 43, 15, 1, titulo, 3, nullptr);
    bool avisou = false;  // the Message line says why a name was refused
    for (;;) {
        wcls(w);
        wgotoxy(w, 0, (unsigned char)f.coluna_rotulo);
        wprintf(w, "Ficheiro Dados :          ");
        int dig;
        if (wgstring(w, 0, 18, nome, &dig, size) == -1) {
            if (avisou) SendMess("");
            close_window(w);
            return -1;
        }
        // An empty name, or one that could reach outside DATA, is asked again.
        char fim = corta_enter(nome);
        if (dos_name_safe(nome)) {
            if (f.guarda_enter && fim) std::strncat(nome, &fim, 1);
            break;
        }
        if (*nome) SendMess(NOME_RECUSADO);
        avisou = avisou || *nome;
    }
    if (avisou) SendMess("");
    close_window(w);
    return 0;
}

int ler_fich(char *nome, int size) { return ler_fich(13, 10, nome, " DRAWK ", size); }

int verify_fich(const char *nome, int ext, int opt)
{
    char ficheiro[16];
    if (!existente(nome, ext, ficheiro, sizeof ficheiro)) return 0;
    if (opt == 0) return 1;
    if (!pergunta_substituir(ficheiro)) return -1;
    dos_remove(ficheiro);
    return 0;
}

int verify_fich(char *nome, int ext)
{
    corta_enter(nome);
    if (forma().pergunta) return verify_fich(nome, ext, 1);
    return verify_fich(nome, ext, 0) == 1 ? -1 : 0;
}

int verify_substitui(char *nome, int ext)
{
    corta_enter(nome);
    char ficheiro[16];
    if (!existente(nome, ext, ficheiro, sizeof ficheiro)) return 0;
    return pergunta_substituir(ficheiro) ? 0 : -1;
}

std::string nome_fich(const char *nome, const char *ext) { return formata("%.8s.%s", nome, ext); }

FILE *abre_fich(const char *nome, const char *ext, const char *modo, const char *rotina)
{
    std::string fich = nome_fich(nome, ext);
    FILE *f = dos_open(fich.c_str(), modo);
    if (!f) erro_fich(fich.c_str(), rotina);
    return f;
}

bool tranca_estrutura(dos_lock &t, const char *nome, const char *rotina)
{
    std::string chave = formata("%.8s", nome);
    int r = dos_lock_take(t, chave.c_str(), 0);
    if (r == 1) {
        SendMess(" Estrutura em uso por outro programa: aguarde ...");
        wait_ms(0);
        r = dos_lock_take(t, chave.c_str(), ESPERA_TRANCA_MS);
        SendMess("");
    }
    if (r == 0) {
        replace_clear_stale(chave.c_str(), false);
        return true;
    }
    if (r == 1) erro(formas().erro_em_uso, rotina);
    else erro_fich(chave.c_str(), rotina);
    return false;
}
