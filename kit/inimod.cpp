#include "kit/inimod.h"

#include "kit/erro.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/files.h"
#include "platform/progend.h"
#include "platform/tick.h"

int jt, jtime, erro_clock;

namespace {

const char *const BANNER[4] = {
    "      ██  ▄█▀   ▄█▀▀▀█▄   ██▀▀▀█▄   ██    ██    ▄█▀▀█▄    ██▄   ██\n",
    "      ██▄█▀     ██   ██   ██▄▄▄█▀   ▀█▄  ▄█▀   ██    ██   ██▀█▄ ██\n",
    "      ██▀█▄     ██   ██   ██▀█▄      ▀█▄▄█▀    ██▀▀▀▀██   ██  ▀███\n",
    "      ██  ▀█▄   ▀█▄▄▄█▀   ██  ▀█▄     ▀██▀     ██    ██   ██    ██",
};

struct forma_fim {
    bool sai;              // back to the parent directory, then end the program
    bool liberta;          // title and clock windows freed, their picture left
    bool fecha_mensagens;  // closes the status lines
    bool relogio_sempre;   // also the clock window of a parent's clock
};

const forma_fim &forma()
{
    static const forma_fim solver{true, false, true, false};
    static const forma_fim seismic{true, false, false, false};
    static const forma_fim editor{true, true, false, false};
    static const forma_fim viewer{false, false, true, false};
    static const forma_fim launcher{false, true, true, true};
    switch (programa_atual()) {
    case programa::orbexa: return seismic;
    case programa::quintaro: return editor;
    case programa::fendal: return viewer;
    case programa::korvan: return launcher;
    default: return solver;
    }
}

}  // namespace

int quadro_ini()
{
    calendar_date d = today();
    int w = open_window(0, 0, 9, 80, 15, 1, "", 1, nullptr);
    wgotoxy(w, 0, 0);
    wprintf(w, "%s%s%s%s\n", BANNER[0], BANNER[1], BANNER[2], BANNER[3]);
    wgotoxy(w, 5, 10);
    wprintf(w, " Versão nº 3.02 ");
    wgotoxy(w, 5, 30);
    wprintf(w, " DATE : %4d / %2d / %2d  ", d.year, d.month, d.day);
    return w;
}

void fim_text() { cls(); }

bool entra_data(const char *rotulo)
{
    if (dos_chdir("DATA") == 0) return true;
    erro_fich("DATA", rotulo);
    cursor_on();
    close_window(jt);
    if (erro_clock != 2) close_window(jtime);
    fim_text();
    return false;
}

void fim_tudo(int status)
{
    const forma_fim &f = forma();
    if (f.sai && dos_chdir("..") != 0) erro_fich("DATA", "QUINTARO");
    cursor_on();
    void (*larga)(int) = f.liberta ? free_window : close_window;
    larga(jt);
    // With a clock that could not start (2) the window went at start-up and
    // its slot may hold another window by now.
    if (erro_clock == 0 || (f.relogio_sempre && erro_clock == 1)) larga(jtime);
    if (f.fecha_mensagens) CloseScreen();
    fim_text();
    if (f.sai) end_program(status);
}
