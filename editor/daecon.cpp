#include "editor/daecon.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "editor/cgauto.h"
#include "editor/fich_substitui.h"
#include "editor/mauto.h"
#include "editor/modulo2.h"
#include "editor/quintaro.h"
#include "editor/seccoes.h"
#include "editor/vizualiz.h"
#include "kit/erro.h"
#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "platform/files.h"

namespace quintaro {

namespace {

constexpr int TITULO_MAX = 41;

// The two files the entry writes throughout.
struct ficheiros {
    FILE *f = nullptr, *fa = nullptr;  // structure file, configuration
    char dat[16], cfg[16];
    bool falhou() const { return quintaro::falhou(f, dat) || quintaro::falhou(fa, cfg); }
};

// Asks the title until one is typed and confirmed; false after Escape.
bool titulo(ficheiros &e)
{
    // Room for the label and a title of the longest length on one row.
    int w = open_window(12, 6, 3, 68, 15, 1, " TÍTULO ", 3, nullptr);
    char texto[TITULO_MAX + 2];
    for (;;) {
        wcls(w);
        wgotoxy(w, 0, 1);
        wprintf(w, "Título de Cálculo :");
        int dig;
        if (wgstring_esp(w, 0, 21, texto, &dig, sizeof texto) != 0) {
            cursor_off();
            close_window(w);
            return false;
        }
        texto[dig] = 0;
        if (std::strspn(texto, " ") == (size_t)dig) continue;  // empty, or blanks only
        if (verify() == 0) break;
    }
    retira_esp(texto);
    std::fprintf(e.f, "%s\n", texto);
    std::fprintf(e.fa, "%s\n", texto);
    close_window(w);
    return !e.falhou();
}

struct dados_globais {
    int nboun, nmats, nprop, noutp;
    float poisson;
};

bool poisson_valido(float v) { return v >= 0 && v < 0.5f; }

bool dados(ficheiros &e, dados_globais &d)
{
    int w = open_window(10, 3, 7, 50, 15, 1, " DADOS ", 3, nullptr);
    do {
        wcls(w);
        campo_int(w, 0, 0, " Nº de Apoios                = ", 1, npoin, false, &d.nboun);
        // The section screens keep one bar count for each of at most 20 sections.
        campo_int(w, 1, 0, " Nº de materiais diferentes  = ", 1, 20, false, &d.nmats);
        wgotoxy(w, 2, 0);
        wprintf(w, " Nº de propriedades          = ");
        M_nprop(w, &d.nprop);
        wgotoxy(w, 3, 0);
        wprintf(w, " Tipo de saida de resultados = ");
        M_noutp(w, &d.noutp);
        cursor_on();
        campo_real(w, 4, 0, " Coeficiente de  Poisson     = ", poisson_valido, false, &d.poisson);
    } while (verify() != 0);
    std::fprintf(e.f, "%d %d %d %d %f\n", d.nboun, d.nmats, d.nprop, d.noutp, d.poisson);
    std::fprintf(e.fa, "%d %d %d\n", d.nboun, d.nmats, d.nprop);
    close_window(w);
    return !e.falhou();
}

float comprimento(int barra)
{
    const float *p = &coord[2 * (lnods[2 * (barra - 1)] - 1)],
                *q = &coord[2 * (lnods[2 * (barra - 1) + 1] - 1)];
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]));
}

// One bar of a type: its rigid lengths and shear area. Bars with rigid
// zones keep a flexible part; those with shear deformation need its area.
void barra_tipo(int w, int tipo, int k, int *barra, float *le, float *ld, float *area)
{
    for (;;) {
        wcls(w);
        char label[32];
        std::snprintf(label, sizeof label, "Nº da %dª Barra : ", k);
        campo_int(w, 0, 1, label, 1, nelem, false, barra);
        campo_real(w, 1, 1, "Le (m) =  ", nao_negativo, false, le);
        campo_real(w, 1, 24, "Ld (m) =  ", nao_negativo, false, ld);
        campo_real(w, 2, 1, "A' (m^2) =  ", tipo >= 1 && tipo <= 3 ? positivo : nao_negativo, false, area);
        if (tipo != 0 && *le + *ld >= comprimento(*barra)) {
            erro(3, "M_BARRAS");
            continue;
        }
        if (verify() == 0) return;
    }
}

bool M_barras(ficheiros &e)
{
    int w = open_window(11, 3, 3, 50, 15, 1, " BARRAS ", 3, nullptr);
    int ntipos;
    do {
        wcls(w);
        campo_int(w, 0, 1, "Nº de Tipos de barras :", 0, nelem, false, &ntipos);
    } while (verify() != 0);
    std::fprintf(e.f, "%d\n", ntipos);
    std::fprintf(e.fa, "%d\n", ntipos);
    Tipo.assign(nelem, 0);
    close_window(w);
    if (ntipos == 0) return !e.falhou();
    w = open_window(9, 3, 5, 45, 15, 1, " TIPOS ", 3, nullptr);
    for (int i = 1; i <= ntipos; i++) {
        int tipo, n;
        do {
            wcls(w);
            wgotoxy(w, 0, 1);
            wprintf(w, "Tipos de Barras (%d) ", ntipos);
            char label[32];
            std::snprintf(label, sizeof label, "Tipo nº %d, é : ", i);
            campo_int(w, 1, 1, label, 0, 4, false, &tipo);
            campo_int(w, 2, 1, "Nº de barras : ", 0, nelem, false, &n);
        } while (verify() != 0);
        std::fprintf(e.f, "%d %d\n", tipo, n);
        std::fprintf(e.fa, "%d %d\n", tipo, n);
        if (n == 0) continue;
        // Wide enough for both rigid lengths on one row.
        int b = open_window(15, 3, 5, 50, 15, 1, "", 3, nullptr);
        for (int k = 1; k <= n; k++) {
            int barra;
            float le, ld, area;
            barra_tipo(b, tipo, k, &barra, &le, &ld, &area);
            std::fprintf(e.f, "%d %f %f %f\n", barra, le, ld, area);
            std::fprintf(e.fa, "%d %f %f %f\n", barra, le, ld, area);
            Tipo[barra - 1] = tipo;
            if (e.falhou()) {
                close_window(b);
                return sai_janela(w), false;
            }
        }
        close_window(b);
    }
    close_window(w);
    return !e.falhou();
}

// The supports: each node once, with at least one code restrained.
bool apoios(ficheiros &e, int nboun)
{
    std::vector<bool> apoiado(npoin, false);
    int w = open_window(10, 3, 6, 50, 15, 1, " APOIOS ", 3, nullptr);
    for (int i = 0; i < nboun;) {
        wcls(w);
        int no, cod[3];
        campo_int(w, 0, 1, "Nº Nó de Apoio : ", 1, npoin, false, &no);
        campo_int(w, 1, 1, "Rotação : ", 0, 1, false, &cod[0]);
        campo_int(w, 2, 1, "Desl. Y : ", 0, 1, false, &cod[1]);
        campo_int(w, 3, 1, "Desl. X : ", 0, 1, false, &cod[2]);
        if (apoiado[no - 1]) {
            erro(7, "APOIOS");
            continue;
        }
        if (cod[0] + cod[1] + cod[2] == 0) {
            erro(3, "APOIOS");
            continue;
        }
        if (verify() != 0) continue;
        apoiado[no - 1] = true;
        std::fprintf(e.f, "%d %d %d %d\n", no, cod[0], cod[1], cod[2]);
        if (quintaro::falhou(e.f, e.dat)) return sai_janela(w), false;
        i++;
    }
    close_window(w);
    return true;
}

// Steps from the title to the last support; true when the entry completed.
bool geometria(const char *nome, ficheiros &e)
{
    if (!titulo(e)) return false;
    char c = pergunta_sn(12, 8, 46, " GAUTO ", 0, " Geração  Automática  (GAUTO)  (S/N) ?");
    if (c == 27) return false;
    int modo = c == 'S' ? 1 : 0;
    std::fprintf(e.f, "%d\n", modo);
    std::fprintf(e.fa, "%d\n", modo);
    if (e.falhou()) return false;
    if ((modo ? c_gauto(nome, e.f, e.dat) : mauto(e.f, e.dat)) != 0) return false;
    std::fprintf(e.fa, "%d %d\n", nelem, npoin);
    if (e.falhou() || vizualiza(0, nome, e.f) != 0) return false;
    dados_globais d;
    if (!dados(e, d)) return false;
    if (l_seccoes(e.f, d.nmats, nelem, d.nprop, nome, e.dat) != 0) return false;
    return M_barras(e) && apoios(e, d.nboun);
}

}  // namespace

void c_daecon(const char *nome)
{
    ficheiros e;
    char sec[16], sol[16];
    std::snprintf(e.dat, sizeof e.dat, "%.8s.dat", nome);
    std::snprintf(e.cfg, sizeof e.cfg, "%.8s.cfg", nome);
    std::snprintf(sec, sizeof sec, "%.8s.SEC", nome);
    std::snprintf(sol, sizeof sol, "%.8s.SOL", nome);
    const char *const nomes[] = {e.dat, e.cfg, sec};
    substituicao s;
    if (substitui_inicio(s, nomes, 3, "QUINTARO") != 0) return;
    bool nova_geometria = s.guardado[0] && dos_exists(sol);
    sem_estrutura();
    e.f = dos_open(e.dat, "w+");
    e.fa = e.f ? dos_open(e.cfg, "w") : nullptr;
    if (!e.f || !e.fa) erro_fich(e.f ? e.cfg : e.dat, "QUINTARO");
    bool feita = e.f && e.fa && geometria(nome, e);
    // Both files are closed on every way out; a close that fails loses the entry.
    if (e.f && !fecha(e.f, e.dat)) feita = false;
    if (e.fa && !fecha(e.fa, e.cfg)) feita = false;
    coord.clear();
    lnods.clear();
    if (!feita) {
        sem_estrutura();
        substitui_desfaz(s, "QUINTARO");
        return;
    }
    substitui_fim(s);
    suces(e.dat);
    if (nova_geometria) SendMess(" Atenção : as cargas do ficheiro .SOL são da geometria anterior!");
}

}  // namespace quintaro
