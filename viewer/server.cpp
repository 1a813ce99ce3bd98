#include "viewer/server.h"

#include <cstring>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/verify.h"
#include "platform/cp860.h"
#include "platform/files.h"
#include "viewer/cardlib.h"
#include "viewer/definicoes.h"
#include "viewer/mlists.h"
#include "viewer/visuali.h"
#include "viewer/winstr.h"

namespace fendal {

FILE *fp;
char Dir[14];

namespace {

std::string DirH;  // where the program started, whatever its length

const char *const MainMenu[] = {" {V}isualizar ", " {L}istagens  ", " {S}erver     ", " {F}im        "};
const char *const SerMenu[] = {" {D}irectoria  ", " D{O}S - Shell "};

unsigned char Fim()
{
    // A nonzero answer from verify keeps the menu; otherwise the 0 below ends _MenuSelect in
    // fendal.
    if (verify() != 0) return 1;
    fim_tudo();
    return 0;
}

// The DIR card. The directory shown in the VIEW card is always one that was
// entered: Escape, an empty field and a failed change keep the last one.
unsigned char Directo()
{
    char old[sizeof Dir];
    std::memcpy(old, Dir, sizeof Dir);
    if (OpenCard(18, 15, 25, 3, " DIR ", 15, 7, 34) < 0) return 1;
    CardWrite(3, 1, "   DIR   ", 14, 7);
    _CardField(5, 2, T_TEXT, "c12", Dir, nullptr, 15, 1, F_EDIT);
    ShowCard();
    int done = CardRead();
    CloseCard();
    cut_spaces(Dir);
    if (done && Dir[0] && dos_chdir(Dir) == 0) {
        guarda_directoria(DirH);  // the next run starts here; a suite that cannot be written starts at home
        return 1;
    }
    // The name offered is the directory the viewer stands in (entered at
    // start from the settings file, say DATA): left as it was, it cannot be
    // entered again from there, and that is no error.
    if (done && Dir[0] && std::strcmp(Dir, old) != 0) erro_fich(Dir, "DIRECTO");
    std::memcpy(Dir, old, sizeof Dir);
    return 1;
}

// No shell is ever started from here.
unsigned char Shell() { return 1; }

unsigned char Server()
{
    MENU SMenu{};
    abre_menu(&SMenu, 10, 13, nullptr, SerMenu, 2);
    _MenuOptionAdd(&SMenu, 0, Directo, 1, 0);
    _MenuOptionAdd(&SMenu, 1, Shell, 1, 0);
    _MenuSelect(&SMenu);
    _CloseMenu(&SMenu);
    return 1;
}

}  // namespace

void abre_menu(MENU *m, unsigned char x, unsigned char y, const char *title, const char *const *texts, int n)
{
    // The result is not passed on: after a refusal a zeroed m stays unopened, and _MenuSelect and
    // _CloseMenu return at once.
    _OpenMenu(m, x, y, title, texts, 11, 7, 1, 15, 1, 15, 0, (unsigned char)n, 34);
}

int GetFile(std::string &FileN)
{
    char nome[9] = {}, ext[4] = {};
    if (OpenCard(18, 12, 40, 3, " VIEW ", 15, 7, 34) < 0) return -1;
    CardWrite(3, 1, "  DIR       Nome  e  Ext. :", 14, 7);
    CardWrite(4, 2, Dir, 0, 7);
    _CardField(18, 2, T_TEXT, "c8", nome, nullptr, 1, 7, F_EDIT);
    CardWrite(27, 2, ".", 0, 7);
    _CardField(28, 2, T_TEXT, "c3", ext, nullptr, 1, 7, F_EDIT);
    ShowCard();
    int done = CardRead();
    cut_spaces(nome);
    cut_spaces(ext);
    // TEMP and DAT give TEMP.DAT; without an extension no point is added.
    FileN = ext[0] ? std::string(nome) + "." + ext : nome;
    CloseCard();
    if (!done) return -1;
    if (!(fp = dos_open(FileN.c_str(), "r"))) {
        erro_fich(FileN.c_str(), "VIEW");
        return -1;
    }
    return 0;
}

namespace {

// Starts in the directory the last run chose, when it can still be entered;
// the VIEW card shows it, or the last part of a longer one.
void entra_guardada()
{
    std::string d = directoria_guardada(DirH), cp860;
    if (d.empty() || dos_chdir(d.c_str()) != 0 || d == "." || !utf8_to_cp860(d, &cp860)) return;
    if (cp860.size() >= sizeof Dir) cp860 = cp860.substr(cp860.rfind('/') + 1);
    std::snprintf(Dir, sizeof Dir, "%s", cp860.c_str());
}

}  // namespace

int fendal(int, char **)
{
    programa_set(programa::fendal);
    DirH = dos_getcwd();
    Dir[0] = 0;
    entra_guardada();
    Set = 0;
    MenuInit();
    ini_text();
    CardInit();
    DrawScreen();
    cursor_off();
    MENU Mmenu{};
    abre_menu(&Mmenu, 3, 11, nullptr, MainMenu, 4);
    menu_funct routines[] = {Visualiza, Lists, Server, Fim};
    for (unsigned char i = 0; i < 4; i++) _MenuOptionAdd(&Mmenu, i, routines[i], 1, 0);
    _MenuEscED(&Mmenu, 0);
    _MenuSelect(&Mmenu);  // returns once Fim has ended the frame
    _CloseMenu(&Mmenu);
    cls();
    dos_chdir(DirH.c_str());
    return 0;
}

}  // namespace fendal
