// Pull-down menus over the window manager: a framed window whose interior
// rows are options, each with a routine, an enabled state and a shortcut
// letter written in braces in its text (" {V}isualizar "). Everything lives
// in the caller's MENU record; a record that was never opened is all zeros.
#pragma once

namespace fendal {

constexpr int MENU_OPTIONS = 30;    // options a menu can hold
constexpr int MENU_SHORTCUTS = 20;  // extra key bindings
constexpr unsigned MENU_FREE_KEY = 65535;
constexpr unsigned char MENU_NO_LETTER = 127, MENU_NO_OPTION = 255;

// Menu states; a record never opened holds NUNCA, not the hidden state.
enum : unsigned char {
    MENU_NUNCA = 0,
    MENU_MOSTRADO = 1,
    MENU_ESCONDIDO = 2,
    MENU_FECHADO = 251,
    MENU_ABERTO = 252
};
// Results of _MenuSelect (and of _OpenMenu: 0, MENU_RECUSADO, MENU_JA_ABERTO).
enum : unsigned char {
    MENU_JA_ABERTO = 252,
    MENU_SEM_OPCOES = 253,
    MENU_ROTINA_ZERO = 254,
    MENU_ESCAPE = 255,
    MENU_RECUSADO = 255
};

// An option's routine: 0 closes the menu, anything else keeps it.
typedef unsigned char (*menu_funct)();

struct OPTION {
    menu_funct opfunct;
    char *optext;  // without braces, padded with blanks to mxwidth
    unsigned char openable, ophide;
};

struct SHTCUT {
    unsigned key;          // 16-bit key code; MENU_FREE_KEY when free
    unsigned char option;  // option the bar goes to first, or MENU_NO_OPTION
    menu_funct funckey;
};

struct COLORS {
    unsigned char mcopts, mcopbk, mcfstc, mcpbar, mcibar, mcdisb;
};

struct MENU {
    OPTION *mopts[MENU_OPTIONS];
    SHTCUT shortcut[MENU_SHORTCUTS];
    unsigned char mnopts, mxwidth;
    unsigned char mfstc[MENU_OPTIONS + 1];  // letter of each option (MENU_NO_LETTER: none), then 0
    unsigned char mwin, lstopt;
    COLORS mcolors;
    unsigned char mstate, escenable;
    void (*onkeyfunct)(unsigned char option);
};

// Builds and draws menu m at column x, row y with the mh texts opts. Returns
// 0; MENU_JA_ABERTO when m is open already; MENU_RECUSADO for a null m, more
// than MENU_OPTIONS texts, or no free window.
unsigned char _OpenMenu(MENU *m, unsigned char x, unsigned char y, const char *title, const char *const *opts,
                        unsigned char inkc, unsigned char papc, unsigned char optc, unsigned char fstc,
                        unsigned char ibrc, unsigned char pbrc, unsigned char dsbc, unsigned char mh,
                        unsigned char mode);
void _MenuOptionAdd(MENU *m, unsigned char op, menu_funct func, unsigned char enable, unsigned char hide);
void _MenuOptionED(MENU *m, unsigned char op, unsigned char mode);
void _MenuKeyAdd(MENU *m, unsigned key, menu_funct func, unsigned char option);
void _OnKeyMenu(MENU *m, void (*func)(unsigned char));
void _MenuEscED(MENU *m, unsigned char escmode);
void _MenuMove(MENU *m, int xmov, int ymov);
// Runs the menu until it is left: MENU_FECHADO for a menu not open,
// MENU_SEM_OPCOES, MENU_ROTINA_ZERO or MENU_ESCAPE.
unsigned char _MenuSelect(MENU *m);
void _HideMenu(MENU *m);
void _ShowMenu(MENU *m);
void _CloseMenu(MENU *m);
// The option under the bar, or MENU_NO_OPTION for a menu not open.
unsigned char _MenuCoption(MENU *m);
// The number of enabled options, counted from the options themselves.
int menabops(const MENU *m);
void MenuInit();

}  // namespace fendal
