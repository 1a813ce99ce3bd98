#include "editor/daecon.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/cgauto.h"
#include "editor/entrada_fich.h"
#include "editor/fich_substitui.h"
#include "editor/mauto.h"
#include "editor/modulo2.h"
#include "editor/quintaro.h"
#include "editor/seccoes.h"
#include "editor/vizualiz.h"
#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "kit/winout.h"
#include "model/configuracao.h"
#include "model/estrutura.h"
#include "model/real.h"
#include "platform/files.h"

namespace quintaro {

namespace {

constexpr int TITULO_MAX = 41;

// The files the entry writes: the structure file and the configuration
// throughout, the sections from the materials on.
struct ficheiros {
    FILE *f = nullptr, *fa = nullptr, *s = nullptr;
    std::string dat, cfg, sec;
    bool falhou() const { return quintaro::falhou(f, dat.c_str()) || quintaro::falhou(fa, cfg.c_str()); }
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
    escreve_titulo(e.f, texto);
    escreve_titulo(e.fa, texto);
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
    escreve_dados(e.f, d.nboun, d.nmats, d.nprop, d.noutp, d.poisson);
    escreve_cfg_dados(e.fa, d.nboun, d.nmats, d.nprop);
    close_window(w);
    return !e.falhou();
}

// One bar of a type: its rigid lengths and shear area. The rigid zones fit
// the bar as the file will hold them (with a flexible part left when the
// bar has one); those with shear deformation need its area.
barra_tipo uma_barra(int w, int tipo, int k)
{
    barra_tipo b;
    for (;;) {
        wcls(w);
        char label[32];
        std::snprintf(label, sizeof label, "Nº da %dª Barra : ", k);
        campo_int(w, 0, 1, label, 1, nelem, false, &b.barra);
        campo_real(w, 1, 1, "Le (m) =  ", nao_negativo, false, &b.Le);
        campo_real(w, 1, 24, "Ld (m) =  ", nao_negativo, false, &b.Ld);
        campo_real(w, 2, 1, "A' (m^2) =  ", tipo >= 1 && tipo <= 3 ? positivo : nao_negativo, false, &b.area);
        if (!zonas_cabem(tipo, comprimento_nos(coord.data(), lnods.data(), b.barra - 1), real_lido(b.Le),
                         real_lido(b.Ld))) {
            erro(3, "M_BARRAS");
            continue;
        }
        if (verify() == 0) return b;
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
    escreve_ntipos(e.f, ntipos);
    escreve_ntipos(e.fa, ntipos);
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
        escreve_grupo(e.f, tipo, n);
        escreve_grupo(e.fa, tipo, n);
        if (n == 0) continue;
        // Wide enough for both rigid lengths on one row.
        int b = open_window(15, 3, 5, 50, 15, 1, "", 3, nullptr);
        for (int k = 1; k <= n; k++) {
            barra_tipo barra = uma_barra(b, tipo, k);
            escreve_barra_tipo(e.f, barra);
            escreve_barra_tipo(e.fa, barra);
            Tipo[barra.barra - 1] = tipo;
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
        escreve_apoio(e.f, no, cod);
        if (quintaro::falhou(e.f, e.dat.c_str())) return sai_janela(w), false;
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
    escreve_inget(e.f, modo);
    escreve_inget(e.fa, modo);
    if (e.falhou()) return false;
    if ((modo ? c_gauto(nome, e.f, e.dat.c_str()) : mauto(e.f, e.dat.c_str())) != 0) return false;
    escreve_cfg_contagens(e.fa, nelem, npoin);
    if (e.falhou() || vizualiza(0, nome, e.f) != 0) return false;
    dados_globais d;
    if (!dados(e, d)) return false;
    if (l_seccoes(e.f, e.s, d.nmats, nelem, d.nprop, e.dat.c_str(), e.sec.c_str()) != 0) return false;
    return M_barras(e) && apoios(e, d.nboun);
}

}  // namespace

void c_daecon(const char *nome)
{
    ficheiros e;
    e.dat = nome_fich(nome, "dat");
    e.cfg = nome_fich(nome, "cfg");
    e.sec = nome_fich(nome, "SEC");
    bool nova_geometria = dos_exists(e.dat.c_str()) && dos_exists(nome_fich(nome, "SOL").c_str());
    sem_estrutura();
    fich_entrada fe;
    if (!(e.f = entrada_abre(fe, e.dat.c_str(), "QUINTARO")) ||
        !(e.fa = entrada_abre(fe, e.cfg.c_str(), "QUINTARO")) ||
        !(e.s = entrada_abre(fe, e.sec.c_str(), "QUINTARO")))
        return;
    bool feita = geometria(nome, e);
    coord.clear();
    lnods.clear();
    if (entrada_fecha(fe, feita, "QUINTARO") != 0) {
        sem_estrutura();
        return;
    }
    if (nova_geometria) SendMess(" Atenção : as cargas do ficheiro .SOL são da geometria anterior!");
}

}  // namespace quintaro
