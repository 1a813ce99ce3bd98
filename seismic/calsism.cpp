#include "seismic/calsism.h"

#include <cstdio>

#include "kit/erro.h"
#include "kit/func.h"
#include "kit/janelas.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "seismic/fich_sis.h"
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
    if (!le_int(f, 1, 32767, nandr, "ORBEXA") || !le_positivo(f, htotal, "ORBEXA")) {
        close_window(w);
        return 4;
    }
    wgotoxy(w, 0, 1);
    wprintf(w, "Nº Andares da Estrutura  = %d", nandr);
    wgotoxy(w, 1, 1);
    wprintf(w, "Altura Total da Estrutura = %5.2f", htotal);
    key_read_code();
    int codigo = 0;
    int r = !aloca(hp, nandr, "ORBEXA") || !aloca(fx, nandr, "ORBEXA") || !aloca(fy, nandr, "ORBEXA") ? 3
            : !le_positivos(f, hp.data(), nandr, "ORBEXA") || !le_int(f, 0, 1, codigo, "ORBEXA")      ? 4
                                                                                                      : 0;
    close_window(w);
    if (r) return r;

    *tipo = open_window(9, 64, 3, 13, 15, 1, " TIPO ", 3, nullptr);
    wprintf(*tipo, "%s", codigo == 0 ? " VENTO " : " SISMO ");
    quadro_titulo(codigo, fr);
    quadro_sg(htotal, nandr, fr);
    return codigo == 0 ? calc_vento(f, fr) : calc_sismo(f, fr);
}

}  // namespace

// The report is written under a name of its own and takes the report's name
// only once the data file has been accepted: a refused or damaged file (error
// 4) or a report that could not be written whole leaves an earlier report as
// it was. An analysis that stops for another reason keeps its report with the
// tables written so far.
void calc_orbexa(const char *nome)
{
    char dados[16], relatorio[16], parte[24];
    std::snprintf(dados, sizeof dados, "%.8s.SIS", nome);
    std::snprintf(relatorio, sizeof relatorio, "%.8s.RSI", nome);
    std::snprintf(parte, sizeof parte, "%s.part", relatorio);
    FILE *f = dos_open(dados, "r");
    if (!f) {
        erro_fich(dados, "ORBEXA");
        return;
    }
    FILE *fr = dos_open(parte, "w");
    if (!fr) {
        erro_fich(relatorio, "ORBEXA");
        std::fclose(f);
        return;
    }
    int tipo = -1, r;
    try {
        r = analisa(f, fr, &tipo);
    } catch (...) {  // the program ends while a window waits: the earlier report stays
        std::fclose(f);
        std::fclose(fr);
        dos_remove(parte);
        throw;
    }
    std::fclose(f);
    // Kept when the analysis began (its first tables are written) and the
    // file was not refused.
    bool guarda = r != 4 && std::ftell(fr) > 0;
    bool escrito = !std::ferror(fr);
    if (std::fclose(fr) != 0) escrito = false;
    bool posto = guarda && escrito && dos_rename(parte, relatorio) == 0;
    if (!posto) dos_remove(parte);
    if (guarda && !posto) erro_fich(relatorio, "ORBEXA");
    else if (r == 0) SUCESS(relatorio);
    if (tipo >= 0) close_window(tipo);
    hp = {};
    fx = {};
    fy = {};
}

}  // namespace orbexa
