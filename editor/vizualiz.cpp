#include "editor/vizualiz.h"

#include <string>

#include "editor/fich_substitui.h"
#include "editor/modulo2.h"
#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "platform/files.h"
#include "platform/process.h"

namespace quintaro {

namespace {

bool oferta()
{
    char c = pergunta_sn(12, 8, 50, "", 1, "Deseja Visualizar Estrutura ? (S/N) ");
    // Escape would throw away the whole entry: it declines the drawing only.
    return c == 'S';
}

// Hands the screen to the plotter and takes it back, the frame drawn again;
// false when the plotter failed, with its failure text kept for the report.
bool corre_plotter(const char *linha)
{
    free_window(jt);
    if (erro_clock == 0) free_window(jtime);
    CloseScreen();
    cls();
    std::string texto;
    bool bom = dos_system(linha, &texto) == 0;
    ini_text();
    DrawScreen();
    return bom;
}

}  // namespace

int vizualiza(int tipo, const char *nome, FILE *&f)
{
    if (!oferta()) return 0;
    char ficheiro[16], linha[40];
    std::snprintf(ficheiro, sizeof ficheiro, "%.8s.dat", nome);
    std::snprintf(linha, sizeof linha, "ESBOVIN.EXE %s %.8s", tipo == 1 ? "ini" : "ttt", nome);
    long fim = std::ftell(f);
    bool fechado = fecha(f, ficheiro);
    f = nullptr;
    if (!fechado) return -1;
    // The plotter lives in the parent of DATA.
    if (dos_chdir("..") != 0) {
        erro_fich("..", "QUINTARO");
    } else {
        bool bom = corre_plotter(linha);
        if (dos_chdir("DATA") != 0) {
            // Nothing of the entry can be reached from here; the old files
            // stay under their backup names.
            erro_fich("DATA", "QUINTARO");
            fim_tudo(1);
        }
        if (!bom) erro_fich("ESBOVIN.EXE", "VIZUALIZ");
    }
    f = dos_open(ficheiro, "r+");
    if (!f || std::fseek(f, fim, SEEK_SET) != 0) {
        erro_fich(ficheiro, "QUINTARO");
        return -1;
    }
    return 0;
}

}  // namespace quintaro
