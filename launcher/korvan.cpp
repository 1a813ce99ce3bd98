#include "launcher/korvan.h"

#include <string>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/verify.h"
#include "platform/process.h"

namespace korvan {

namespace {

const char opcoes[7][40] = {
    " CRIAR      ESTRUTURA  ",
    " RESOLVER   ESTRUTURA  ",
    " ANÁLISE SÍSMICA/VENTO ",
    " IMPRIMIR / VISUALIZAR ",
    " DESENHAR ( DIAGRAMAS )",
    "     EXIT - DOS        ",
    "",
};

constexpr int SAIR = 5;

// The command of each program option and the file its failure names.
struct comando {
    const char *linha;
    const char *ficheiro;
};

const comando comandos[SAIR] = {
    {"QUINTARO.EXE", "Quintaro.exe"}, {"VESNADO.EXE", "Vesnado.exe"}, {"ORBEXA.EXE", "Orbexa.exe"},
    {"fendal.exe", "Fendal.exe"},     {"lumbrax.exe", "Lumbrax.exe"},
};

int escolhe_opcao()
{
    int menu = open_window(10, 19, 8, 25, 15, 1, " KORVAN ", 3, nullptr);
    cursor_off();
    for (const char *texto : opcoes) wprintf(menu, "%s", texto);
    int op;
    while ((op = select(menu)) < 0) {
    }
    free_window(menu);
    return op;
}

// Runs one program with the console handed over; a failure is reported on
// status lines drawn again for it, since the frame was released for the child.
void corre(const comando &c)
{
    fim_tudo();
    std::string texto;
    if (dos_system(c.linha, &texto) != 0) {
        DrawScreen();
        erro_fich(c.ficheiro, "MAIN");
        CloseScreen();
    }
    cursor_off();
}

}  // namespace

int korvan(int, char **)
{
    programa_set(programa::korvan);
    init_CRT();
    for (int continua = 1; continua;) {
        ini_text();
        DrawScreen();
        int op = escolhe_opcao();
        if (op < SAIR) {
            corre(comandos[op]);
        } else if ((continua = verify()) != 0) {
            free_window(jt);
            free_window(jtime);
            CloseScreen();
        }
        cursor_off();
    }
    fim_tudo();
    return 0;
}

}  // namespace korvan
