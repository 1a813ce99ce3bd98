#include "plotter/draw.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/programa.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "plot/mod.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod1.h"
#include "plotter/mod7.h"

namespace lumbrax {

namespace {

// Screen positions of the undisplaced nodes.
std::vector<int> X, Y;
bool relogio_aberto;  // the clock window of this program's clock is open
bool numa_pasta;      // in DATA or FONTES, not in the suite's folder

const char *const TITULO = "KORVAN   Ver. 3.01     -  1992 ";
const char *const TECLAS_COMB =
    " [E]st. [D]ef. [N]ós [B]ar. [A]poios [S]ol. Comb[I]n. [Z]oom [T]ít. [C]ls [F]im";
const char *const TECLAS = " [E]stru. [D]efor. [N]ós [B]arras [A]poios [S]olic. [Z]oom [T]ítulo [C]ls [F]im";

// The sibling program runs only from the suite's directory itself, never
// from PATH; where there is none, nothing runs.
int corre_vornela()
{
    struct stat st;
    // A missing name, or one that is not a regular file, gives 0 like a successful run, so lumbrax
    // shows no error for it.
    if (stat("vornela", &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    std::string erro_texto;
    return dos_system("./vornela", &erro_texto);
}

// Clearing the flag makes a second call do nothing; fim relies on this when fecha_moldura has
// already closed the clock.
void fecha_relogio()
{
    if (relogio_aberto) close_window(jtime);
    relogio_aberto = false;
}

void fecha_moldura()
{
    close_window(jt);
    fecha_relogio();
}

[[noreturn]] void termina(int etapa, int status)
{
    fim(etapa);
    end_program(status);
}

// Takes the Enter code the prompt leaves at the end of the name.
void corta_enter(char *nome)
{
    size_t n = std::strlen(nome);
    // One trailing CR or LF is cut. The test on n keeps an empty name from indexing before the
    // array.
    if (n > 0 && (nome[n - 1] == 13 || nome[n - 1] == 10)) nome[n - 1] = 0;
}

// A graphics setting that could show nothing is told before the name is
// asked, in a window over the title screen, and ends the program with
// status 1 after a key; the line is written again once the terminal is back.
[[noreturn]] void sem_graficos(gfx_status code)
{
    int w = open_window(15, 1, 4, 78, 15, 4, " ERRO! ", 19, nullptr);
    wgotoxy(w, 0, 0);
    wputs(w, " Graphics System Error:");
    wgotoxy(w, 1, 0);
    wputs(w, formata(" %s", gfx_error_text(code)).c_str());
    if (key_read() == 0) key_read();
    close_window(w);
    fecha_moldura();
    fim_text();
    end_program(1, linha_erro_grafico(code));
}

// Results older than the data they came from are drawn, but the user is told.
void aviso_resultados(const char *nome)
{
    if (!resultados_antigos(nome)) return;
    int w = open_window(15, 10, 4, 60, 15, 1, " AVISO ", 3, nullptr);
    wgotoxy(w, 0, 1);
    wprintf(w, "%.8s.SOL ou .dat mais recente que %.8s.DES:", nome, nome);
    wgotoxy(w, 1, 1);
    wprintf(w, "os resultados podem estar desactualizados.");
    // A first code of 0 announces an extended key; its second code is read too, so that it does
    // not answer the next prompt.
    if (key_read() == 0) key_read();
    close_window(w);
}

// The model and the scratch files of structure nome, from DATA; the program
// ends with status 1 when they cannot be loaded. A file that could not be
// opened or created is named once more under the program's own label; a
// damaged file ends with the report of what was wrong with it.
void carrega(const char *nome)
{
    if (tranca_aux() != 0) termina(-1, 1);
    if (int r = l_desenho(nome)) {
        if (r < 0) erro_fich(nome, "LUMBRAX");
        termina(1, 1);
    }
    aviso_resultados(nome);
    try {
        X.assign(size_t(npoin), 0);
        Y.assign(size_t(npoin), 0);
    } catch (const std::bad_alloc &) {
        erro(4, "LUMBRAX");
        termina(1, 1);
    }
}

void Initialize()
{
    if (!gfx_open()) {
        const char *linha = linha_erro_grafico(gfx_error_take());
        fim(1);
        end_program(1, linha);
    }
    // The highest colour number plus one is the count: 15 gives 16.
    MaxColors = gfx_max_colour() + 1;
    MaxX = gfx_max_x();
    MaxY = gfx_max_y();
    int h, v;
    gfx_aspect_factors(&h, &v);
    AspectRatio = double(h) / v;
}

// The frame of the main menu, then its key.
int menu(int estado)
{
    moldura(TITULO, nome_accao, estado, ncomb != 0 ? TECLAS_COMB : TECLAS);
    if (estado == 1) {
        caixa_esquerda(formata("Escala G :%7.3f", escala), false);
        caixa_meio(formata("Esc .D :%8.3f", escad));
    }
    caixa_accao();
    return tecla_menu();
}

void SayGoodbye()
{
    MainWindow(" KORVAN   -   Ver. 3.01   1992 ", MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
    changetextstyle(0, 0, 4);
    gfx_set_text_align(GFX_HCENTRE, GFX_VCENTRE);
    gfx_view v = gfx_get_viewport();
    gfx_write_text((v.right - v.left) / 2, (v.bottom - v.top) / 2 - 5, "FIM - DRAW KORVAN");
    StatusLine("Press any key to EXIT", MaxX, MaxY, MaxColors, MARGEM_DIAGRAMAS);
    if (key_read() == 0) key_read();
    gfx_clear();
}

// The main menu until F or Escape.
void menu_principal()
{
    int estado = 1;
    for (;;) {
        switch (menu(estado)) {
        case 'E': estrutura(nelem, lnods.data(), coord.data(), 15, X.data(), Y.data(), led.data()); break;
        case 'D': deformada(14, X.data(), Y.data()); break;
        case 'N': num_nos(npoin, X.data(), Y.data()); break;
        case 'B': num_barras(nelem, lnods.data(), X.data(), Y.data()); break;
        case 'A':
            num_apoios(nboun, 15, X.data(), Y.data(), ifpre.data(), nores.data(), lado, AspectRatio);
            break;
        case 'G': cotagem(nelem, lnods.data(), coord.data(), X.data(), Y.data()); break;
        case 'S': solicitacao(X.data(), Y.data()); break;
        case 'I':
            if (ncomb != 0) combinacoes(X.data(), Y.data());
            break;
        case 'Z': escalas(coord.data(), X.data(), Y.data()); break;
        case 'T': titul = !titul, gfx_clear(); break;
        case 'O': estado = !estado, gfx_clear(); break;
        case 'C': gfx_clear(); break;
        case 'F':
        case 27:
            gfx_clear();
            SayGoodbye();
            return;
        }
    }
}

}  // namespace

int tecla_menu()
{
    for (;;) {
        int c = key_read();
        if (c == 0) {
            key_read();
            continue;
        }
        // 'e' (101) becomes 101 - 97 + 65 = 69, 'E'; digits and Escape pass unchanged.
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }
}

void pause(int maxx, int maxy, int maxcolors)
{
    StatusLine(" ESC to return, any Key to Continue !", maxx, maxy, maxcolors, MARGEM_DIAGRAMAS);
    int c = key_read();
    // Escape does not come back to the caller: termina closes graphics and ends the process.
    if (c == 27) termina(0, 0);
    if (c == 0) key_read();
}

void entra_texto()
{
    gfx_text_mode();
    cell_info *c = screen_cells();
    for (int k = 0; k < SCREEN_ROWS * SCREEN_COLS; k++) c[k] = {' ', 0x1F};
    wreset();
    cursor_off();
    jt = quadro_ini();
    if (erro_clock == 0) {
        // Window and flag are set together, so sai_texto closes the clock just when it was opened
        // here.
        jtime = open_window(5, 60, 3, 15, 15, 1, "", 1, nullptr);
        relogio_aberto = true;
    }
}

void sai_texto()
{
    cursor_on();
    fecha_relogio();
    fim_text();
    gfx_graphics_mode();
}

void fim(int etapa)
{
    if (etapa == 0) gfx_close();
    if (etapa >= 0 && etapa <= 5) {
        liberta(etapa);
        if (etapa <= 1) X = Y = {};
    }
    larga_aux();
    if (numa_pasta) dos_chdir("..");
    numa_pasta = false;
    fecha_relogio();
    fim_text();
}

int lumbrax(int, char **)
{
    programa_set(programa::lumbrax);
    titul = comb = 0;
    int vornela = corre_vornela();
    ini_text();
    relogio_aberto = erro_clock == 0;
    if (vornela != 0) erro(1, "LUMBRAX");
    if (!gfx_check_settings()) sem_graficos(gfx_error_take());
    char nome[TAM_ESTRUTURA + 2];
    for (;;) {
        if (ler_fich(nome, sizeof nome) == -1) {
            fecha_moldura();
            fim_text();
            return 0;
        }
        corta_enter(nome);
        if (!entra_data("LUMBRAX")) return 1;
        numa_pasta = true;
        int r = ini_fich(nome);
        if (r == 0) break;
        if (r > 0) termina(-1, 1);
        dos_chdir("..");
        numa_pasta = false;
    }
    carrega(nome);
    if (dos_chdir("..") != 0) {  // still in DATA
        erro_fich("DATA", "LUMBRAX");
        termina(1, 1);
    }
    if (dos_chdir("FONTES") != 0) {
        numa_pasta = false;
        erro_fich("FONTES", "LUMBRAX");
        termina(1, 1);
    }
    fecha_moldura();
    cls();
    Initialize();
    gfx_clear();
    inicio_d(coord.data(), X.data(), Y.data());
    sol = 1;
    menu_principal();
    fim(0);
    return 0;
}

}  // namespace lumbrax
