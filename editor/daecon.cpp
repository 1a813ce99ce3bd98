#include "editor/daecon.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/cgauto.h"
#include "editor/entrada_fich.h"
#include "editor/existentes.h"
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
#include "model/seccoes.h"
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
bool titulo(ficheiros &e, const modelo *g)
{
    nova_lista();
    // Room for the label and a title of the longest length on one row.
    int w = open_window(12, 6, 3, 68, 15, 1, " TÍTULO ", 3, nullptr);
    char texto[TITULO_MAX + 2];
    for (;;) {
        wcls(w);
        wgotoxy(w, 0, 1);
        wprintf(w, "Título de Cálculo :");
        int dig;
        if (pede_texto(w, 0, 21, texto, &dig, sizeof texto, true, g ? g->title : nullptr) != 0) {
            cursor_off();
            close_window(w);
            return false;
        }
        texto[dig] = 0;
        if (std::strspn(texto, " ") == (size_t)dig) continue;  // empty, or blanks only
        if (confirma()) break;
    }
    retira_esp(texto);
    escreve_titulo(e.f, texto);
    escreve_titulo(e.fa, texto);
    close_window(w);
    return !e.falhou();
}

// Filled by dados: nboun later sets how many supports apoios asks for, nmats and nprop go on to
// l_seccoes, and the other two are only written to the structure file.
struct dados_globais {
    int nboun, nmats, nprop, noutp;
    float poisson;
};

// Zero is accepted and 0.5 refused; a NaN fails both comparisons and is refused too.
bool poisson_valido(float v) { return v >= 0 && v < 0.5f; }

bool dados(ficheiros &e, dados_globais &d, const modelo *g)
{
    nova_lista();
    int w = open_window(10, 3, 7, 50, 15, 1, " DADOS ", 3, nullptr);
    do {
        wcls(w);
        campo_int(w, 0, 0, " Nº de Apoios                = ", 1, npoin, false, &d.nboun,
                  valor_de(g, &modelo::nboun));
        // The section screens keep one bar count for each of at most 20 sections.
        campo_int(w, 1, 0, " Nº de materiais diferentes  = ", 1, 20, false, &d.nmats,
                  valor_de(g, &modelo::nmats));
        wgotoxy(w, 2, 0);
        wprintf(w, " Nº de propriedades          = ");
        M_nprop(w, &d.nprop, valor_de(g, &modelo::nprop));
        wgotoxy(w, 3, 0);
        wprintf(w, " Tipo de saida de resultados = ");
        M_noutp(w, &d.noutp, valor_de(g, &modelo::noutp));
        cursor_on();
        campo_real(w, 4, 0, " Coeficiente de  Poisson     = ", poisson_valido, false, &d.poisson,
                   valor_de(g, &modelo::poisson));
    } while (!confirma());
    escreve_dados(e.f, d.nboun, d.nmats, d.nprop, d.noutp, d.poisson);
    escreve_cfg_dados(e.fa, d.nboun, d.nmats, d.nprop);
    close_window(w);
    return !e.falhou();
}

// One bar of a type: its rigid lengths and shear area. The rigid zones fit
// the bar as the file will hold them (with a flexible part left when the
// bar has one); those with shear deformation need its area. Offered: the
// first stored bar of the group not yet given, or the stored one of the
// number typed.
barra_tipo uma_barra(int w, int tipo, int k, const std::vector<barra_tipo> &guardadas,
                     const std::vector<bool> &dada)
{
    barra_tipo b;
    std::vector<int> numeros;
    for (const barra_tipo &g : guardadas) numeros.push_back(g.barra);
    for (;;) {
        wcls(w);
        char label[32];
        std::snprintf(label, sizeof label, "Nº da %dª Barra : ", k);
        campo_int(w, 0, 1, label, 1, nelem, false, &b.barra,
                  primeiro_livre(numeros, nelem, [&](int n) { return dada[n - 1]; }));
        const barra_tipo *g = nullptr;
        for (const barra_tipo &s : guardadas)
            if (s.barra == b.barra && !dada[s.barra - 1]) g = &s;
        campo_real(w, 1, 1, "Le (m) =  ", nao_negativo, false, &b.Le, valor_de(g, &barra_tipo::Le));
        campo_real(w, 1, 24, "Ld (m) =  ", nao_negativo, false, &b.Ld, valor_de(g, &barra_tipo::Ld));
        campo_real(w, 2, 1, "A' (m^2) =  ", tipo >= 1 && tipo <= 3 ? positivo : nao_negativo, false, &b.area,
                   valor_de(g, &barra_tipo::area));
        if (!zonas_cabem(tipo, comprimento_nos(coord.data(), lnods.data(), b.barra - 1), real_lido(b.Le),
                         real_lido(b.Ld))) {
            recusa_registo(3, "M_BARRAS");
            continue;
        }
        if (confirma()) return b;
    }
}

// The bar types: ntipos, then each group with its bars, offered from the
// stored groups g (null: none).
bool M_barras(ficheiros &e, const std::vector<grupo_tipo> *g)
{
    nova_lista();
    int w = open_window(11, 3, 3, 50, 15, 1, " BARRAS ", 3, nullptr);
    int ntipos;
    do {
        wcls(w);
        campo_int(w, 0, 1, "Nº de Tipos de barras :", 0, nelem, false, &ntipos,
                  g ? guarda_int((int)g->size()) : guarda_int());
    } while (!confirma());
    escreve_ntipos(e.f, ntipos);
    escreve_ntipos(e.fa, ntipos);
    Tipo.assign(nelem, 0);
    close_window(w);
    if (ntipos == 0) return !e.falhou();
    w = open_window(9, 3, 5, 45, 15, 1, " TIPOS ", 3, nullptr);
    for (int i = 1; i <= ntipos; i++) {
        guarda<grupo_tipo> gi = g ? guardado_em(*g, size_t(i - 1)) : guarda<grupo_tipo>();
        int tipo, n;
        do {
            wcls(w);
            wgotoxy(w, 0, 1);
            wprintf(w, "Tipos de Barras (%d) ", ntipos);
            char label[32];
            std::snprintf(label, sizeof label, "Tipo nº %d, é : ", i);
            campo_int(w, 1, 1, label, 0, 4, false, &tipo, valor_de(gi, &grupo_tipo::tipo));
            campo_int(w, 2, 1, "Nº de barras : ", 0, nelem, false, &n,
                      gi ? guarda_int((int)gi->barras.size()) : guarda_int());
        } while (!confirma());
        escreve_grupo(e.f, tipo, n);
        escreve_grupo(e.fa, tipo, n);
        if (n == 0) continue;
        // The stored bars are those of a group of the same type.
        std::vector<barra_tipo> guardadas = gi && gi->tipo == tipo ? gi->barras : std::vector<barra_tipo>();
        std::vector<bool> dada(nelem, false);
        // Wide enough for both rigid lengths on one row.
        int b = open_window(15, 3, 5, 50, 15, 1, "", 3, nullptr);
        for (int k = 1; k <= n; k++) {
            barra_tipo barra = uma_barra(b, tipo, k, guardadas, dada);
            dada[barra.barra - 1] = true;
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

// The supports: each node once, with at least one code restrained. Offered
// from the stored ones of g: the first not yet given, or the stored one of
// the node typed.
bool apoios(ficheiros &e, int nboun, const modelo *g)
{
    nova_lista();
    std::vector<int> guardados_nos;
    if (g)
        for (int n : g->nores) guardados_nos.push_back(n + 1);
    std::vector<bool> apoiado(npoin, false);
    int w = open_window(10, 3, 6, 50, 15, 1, " APOIOS ", 3, nullptr);
    for (int i = 0; i < nboun;) {
        wcls(w);
        int no, cod[3];
        campo_int(w, 0, 1, "Nº Nó de Apoio : ", 1, npoin, false, &no,
                  primeiro_livre(guardados_nos, npoin, [&](int n) { return apoiado[n - 1]; }));
        bool guardado = std::find(guardados_nos.begin(), guardados_nos.end(), no) != guardados_nos.end();
        const char *const labels[3] = {"Rotação : ", "Desl. Y : ", "Desl. X : "};
        for (int k = 0; k < 3; k++)
            campo_int(w, 1 + k, 1, labels[k], 0, 1, false, &cod[k],
                      guardado ? guarda_int(g->ifpre[3 * (no - 1) + k]) : guarda_int());
        if (apoiado[no - 1]) {
            recusa_registo(7, "APOIOS");
            continue;
        }
        if (cod[0] + cod[1] + cod[2] == 0) {
            recusa_registo(3, "APOIOS");
            continue;
        }
        if (!confirma()) continue;
        apoiado[no - 1] = true;
        escreve_apoio(e.f, no, cod);
        if (quintaro::falhou(e.f, e.dat.c_str())) return sai_janela(w), false;
        i++;
    }
    close_window(w);
    return true;
}

// The stored geometry an entry starts from: the structure file as read,
// and the sections of its sections file (none without one).
struct guardada {
    bool ha = false;
    modelo m;
    std::vector<seccao> s;
};

// Reads the structure's stored files. A file the readers refuse is
// reported: a structure file refused leaves nothing stored (the entry starts
// as a new one), a sections file refused leaves no section stored.
void le_guardada(const ficheiros &e, guardada &g)
{
    FILE *f = dos_open(e.dat.c_str(), "r");
    if (!f) {
        erro_fich(e.dat.c_str(), "QUINTARO");
        return;
    }
    recusa r = le_estrutura(f, g.m);
    std::fclose(f);
    g.ha = !r;
    if (r) erro(r.codigo, r.rotina);
    if (!g.ha || !(f = dos_open(e.sec.c_str(), "r"))) return;
    r = le_seccoes(f, g.s);
    std::fclose(f);
    if (r) {
        g.s.clear();
        erro(r.codigo, r.rotina);
    }
}

// The whole text of file fich; "" when it cannot be read.
std::string texto(const char *fich)
{
    std::string t;
    if (FILE *f = dos_open(fich, "r")) {
        for (int c; (c = std::fgetc(f)) != EOF;) t += (char)c;
        std::fclose(f);
    }
    return t;
}

// Steps from the title to the last support, offering what g stores (null:
// a new entry); true when the entry completed.
bool geometria(const char *nome, ficheiros &e, const guardada *gg)
{
    const modelo *g = gg ? &gg->m : nullptr;
    if (!titulo(e, g)) return false;
    nova_lista();
    char c = pergunta_sn(12, 8, 46, " GAUTO ", 0, " Geração  Automática  (GAUTO)  (S/N) ?",
                         g ? guarda_sn(g->inget == 1 ? 'S' : 'N') : guarda_sn());
    if (c == 27) return false;
    int modo = c == 'S' ? 1 : 0;
    escreve_inget(e.f, modo);
    escreve_inget(e.fa, modo);
    if (e.falhou()) return false;
    // The nodes and bars stored are offered to an entry of the same kind.
    bool mesma = g && (g->inget == 1) == (modo == 1);
    if ((modo ? c_gauto(nome, e.f, e.dat.c_str(), mesma ? &g->gerador : nullptr)
              : mauto(e.f, e.dat.c_str(), mesma ? g : nullptr)) != 0)
        return false;
    escreve_cfg_contagens(e.fa, nelem, npoin);
    if (e.falhou() || vizualiza(0, nome, e.f) != 0) return false;
    dados_globais d;
    if (!dados(e, d, g)) return false;
    if (l_seccoes(e.f, e.s, d.nmats, nelem, d.nprop, e.dat.c_str(), e.sec.c_str(), g,
                  gg ? &gg->s : nullptr) != 0)
        return false;
    return M_barras(e, g ? &g->tipos : nullptr) && apoios(e, d.nboun, g);
}

}  // namespace

void c_daecon(const char *nome, bool existentes)
{
    ficheiros e;
    e.dat = nome_fich(nome, "dat");
    e.cfg = nome_fich(nome, "cfg");
    e.sec = nome_fich(nome, "SEC");
    bool com_cargas = dos_exists(e.dat.c_str()) && dos_exists(nome_fich(nome, "SOL").c_str());
    sem_estrutura();
    fich_entrada fe;
    if (!entrada_tranca(fe, nome, "QUINTARO")) return;
    // Read under the structure's lock, before their new versions begin.
    guardada g;
    if (existentes) le_guardada(e, g);
    std::string antiga = com_cargas ? texto(e.dat.c_str()) : "";
    if (!(e.f = entrada_abre(fe, e.dat.c_str(), "QUINTARO")) ||
        !(e.fa = entrada_abre(fe, e.cfg.c_str(), "QUINTARO")) ||
        !(e.s = entrada_abre(fe, e.sec.c_str(), "QUINTARO")))
        return;
    bool feita;
    {
        entrada_guardada oferta(g.ha);
        feita = geometria(nome, e, g.ha ? &g : nullptr);
    }
    coord.clear();
    lnods.clear();
    if (entrada_fecha(fe, feita, "QUINTARO") != 0) {
        sem_estrutura();
        return;
    }
    // A structure file written again as it stood keeps its loads.
    if (com_cargas && texto(e.dat.c_str()) != antiga)
        SendMess(" Atenção : as cargas do ficheiro .SOL são da geometria anterior!");
}

}  // namespace quintaro
