#include "seismic/calsism.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/janelas.h"
#include "model/fich_sis.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/replace.h"
#include "seismic/modulo1.h"
#include "seismic/sismo.h"
#include "seismic/vento.h"

namespace orbexa {

int nandr;
float htotal;
std::vector<float> hp, fx, fy;

namespace {

// The head of the file (lines 1 to 4), shown as it is read; then the title
// and structure tables and the chosen analysis. 0 once the force table is
// written, otherwise the number of the error shown. *tipo receives the
// window that names the analysis, or stays -1.
int analisa(FILE *f, FILE *fr, int *tipo)
{
    cursor_off();
    int w = open_window(11, 3, 4, 52, 15, 1, " ORBEXA ", 3, nullptr);
    andares_sis a;
    if (int r = recusada(le_sis_cabeca(f, a))) {
        close_window(w);
        return r;
    }
    nandr = a.nandr;
    htotal = a.htotal;
    wgotoxy(w, 0, 1);
    wprintf(w, "Nº Andares da Estrutura  = %d", nandr);
    wgotoxy(w, 1, 1);
    wprintf(w, "Altura Total da Estrutura = %5.2f", htotal);
    key_read_code();
    int r = !aloca(fx, nandr, "ORBEXA") || !aloca(fy, nandr, "ORBEXA") ? 3 : recusada(le_sis_andares(f, a));
    close_window(w);
    if (r) return r;
    hp = std::move(a.hp);

    *tipo = open_window(9, 64, 3, 13, 15, 1, " TIPO ", 3, nullptr);
    wprintf(*tipo, "%s", a.analise == 0 ? " VENTO " : " SISMO ");
    quadro_titulo(a.analise, fr);
    quadro_sg(htotal, nandr, fr);
    return a.analise == 0 ? calc_vento(f, fr) : calc_sismo(f, fr);
}

}  // namespace

int recusada(const recusa &r)
{
    if (!r) return 0;
    int codigo = r.codigo == 11 ? 3 : 4;
    erro(codigo, r.rotina);
    return codigo;
}

bool finitos(const float *v, int n, const char *rotulo)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i])) {
            erro(4, rotulo);
            return false;
        }
    return true;
}

bool aloca(std::vector<float> &a, int n, const char *rotulo)
{
    try {
        a.assign(size_t(n), 0.0f);
        return true;
    } catch (const std::bad_alloc &) {
        erro(3, rotulo);
        return false;
    }
}

// The report is a new version of the file, put in place only once the data
// file has been accepted: a refused or damaged file (error 4), or a report
// that could not be written whole, leaves an earlier report as it was. An
// analysis that stops for another reason keeps its report with the tables
// written so far. The structure's lock is held meanwhile, so that the report
// is of the data file as it stands; not while the closing message waits.
void calc_orbexa(const char *nome)
{
    std::string dados = nome_fich(nome, "SIS"), relatorio = nome_fich(nome, "RSI");
    dos_lock tranca;
    if (!tranca_estrutura(tranca, nome, "ORBEXA")) return;
    std::unique_ptr<FILE, int (*)(FILE *)> f(dos_open(dados.c_str(), "r"), std::fclose);
    if (!f) {
        erro_fich(dados.c_str(), "ORBEXA");
        return;
    }
    file_replace rsi;
    FILE *fr = replace_begin(rsi, relatorio.c_str());
    if (!fr) {
        erro_fich(relatorio.c_str(), "ORBEXA");
        return;
    }
    int tipo = -1;
    int r = analisa(f.get(), fr, &tipo);
    f.reset();
    // Kept when the analysis began (its first tables are written) and the
    // file was not refused.
    bool guarda = r != 4 && std::ftell(fr) > 0;
    bool falhou = guarda && replace_commit(rsi) != 0;
    // The report is in place or abandoned: the closing message holds nobody up.
    replace_abandon(rsi);
    dos_lock_release(tranca);
    if (falhou) erro_fich(relatorio.c_str(), "ORBEXA");
    else if (r == 0) SUCESS(relatorio.c_str());
    if (tipo >= 0) close_window(tipo);
    hp = {};
    fx = {};
    fy = {};
}

}  // namespace orbexa
