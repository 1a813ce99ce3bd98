#include "editor/vizualiz.h"

#include <string>

#include "editor/fich_substitui.h"
#include "editor/modulo2.h"
#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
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

int vizualiza(int tipo, const char *nome, FILE *f)
{
    if (!oferta()) return 0;
    std::string ficheiro = nome_fich(nome, "dat");
    std::string linha = formata("ESBOVIN.EXE %s %.8s", tipo == 1 ? "ini" : "ttt", nome);
    // The plotter opens the structure file by its name: a program this one
    // starts reads the file being replaced in the new version, as far as
    // written.
    if (falhou(f, ficheiro.c_str())) return -1;
    // The plotter lives in the parent of DATA.
    if (dos_chdir("..") != 0) {
        erro_fich("..", "QUINTARO");
    } else {
        bool bom = corre_plotter(linha.c_str());
        if (dos_chdir("DATA") != 0) {
            // The entry cannot go on from here; the old files stay.
            erro_fich("DATA", "QUINTARO");
            fim_tudo(1);
        }
        if (!bom) erro_fich("ESBOVIN.EXE", "VIZUALIZ");
    }
    return 0;
}

}  // namespace quintaro
