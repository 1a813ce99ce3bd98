/*
 * Builds menus in windows and runs them from the keyboard. _OpenMenu must come first, since it
 * clears the record and the other calls ignore a menu that is not open; routines and bindings are
 * then attached, _MenuSelect loops over keys, and _CloseMenu frees the options. While the loop
 * runs, the bar's place is its local cur; lstopt keeps the last recorded place, which the next
 * _MenuSelect and _ShowMenu start from. A routine that returns 0 ends the loop but leaves the menu
 * open.
 */
#include "viewer/menulib.h"

#include <cstring>

#include "kit/janelas.h"
#include "platform/keyboard.h"

namespace fendal {

namespace {

// The widest text the screen holds inside a frame and the bar's margins.
constexpr int WIDTH_MAX = SCREEN_COLS - 4;

// Stands in for a missing routine; its 1 keeps the menu running.
unsigned char NullFunct() { return 1; }
void DummyFunct(unsigned char) {}

// Guards the option pointers: a zeroed record and a closed one both fail here.
bool is_open(const MENU *m)
{
    return m && (m->mstate == MENU_ABERTO || m->mstate == MENU_MOSTRADO || m->mstate == MENU_ESCONDIDO);
}

bool valid_option(const MENU *m, unsigned char op) { return is_open(m) && op < m->mnopts; }

// The caller's text without its braces, as far as the screen holds it.
int GetWidth(const char *text)
{
    int n = 0;
    for (const char *p = text; *p; p++)
        if (*p != '{' && *p != '}') n++;
    return n < WIDTH_MAX ? n : WIDTH_MAX;
}

// Copies text into a new option of width characters; the letter enclosed in
// braces (the last one, if several are) becomes its shortcut.
OPTION *McopyOption(const char *text, int width, unsigned char *letter)
{
    OPTION *o = new_or_exit<OPTION>(1);
    o->optext = new_or_exit<char>(width + 1);
    std::memset(o->optext, ' ', width);
    *letter = MENU_NO_LETTER;
    bool enclosed = false;
    // " {L}istagens " is stored as " Listagens " with letter L; a letter beyond width is neither
    // stored nor made a shortcut.
    for (int n = 0; *text; text++) {
        if (*text == '{' || *text == '}') {
            enclosed = *text == '{';
        } else if (n < width) {
            if (enclosed) *letter = (unsigned char)*text;
            o->optext[n++] = *text;
        }
    }
    o->opfunct = NullFunct;
    o->openable = 1;
    return o;
}

void write_at(const MENU *m, int row, int col, const char *text, unsigned char ink, unsigned char paper)
{
    wtcolor(m->mwin, ink, paper);
    wgotoxy(m->mwin, (unsigned char)row, (unsigned char)col);
    wputs(m->mwin, text);
}

// Writes the whole text, then the shortcut letter over it in its own colour: in " D{O}S - Shell "
// the O is at offset 2, so column 3. A disabled option shows no letter.
void MputOption(const MENU *m, unsigned char op)
{
    const OPTION *o = m->mopts[op];
    const COLORS &c = m->mcolors;
    write_at(m, op, 1, o->optext, o->openable ? c.mcopts : c.mcdisb, c.mcopbk);
    if (!o->openable || m->mfstc[op] == MENU_NO_LETTER) return;
    const char *at = std::strchr(o->optext, (char)m->mfstc[op]);
    if (!at) return;
    const char letter[2] = {*at, 0};
    write_at(m, op, 1 + (int)(at - o->optext), letter, c.mcfstc, c.mcopbk);
}

// Draws nothing on a disabled option, so the bar stays unseen while passing over it. mcpbar serves
// as the ink and mcibar as the paper.
void MputBar(const MENU *m, unsigned char op)
{
    if (m->mopts[op]->openable)
        write_at(m, op, 1, m->mopts[op]->optext, m->mcolors.mcpbar, m->mcolors.mcibar);
}

void MhideBar(const MENU *m, unsigned char op) { MputOption(m, op); }

void move_bar(const MENU *m, unsigned char &cur, unsigned char to)
{
    MhideBar(m, cur);
    cur = to;
    MputBar(m, cur);
}

// An option marked ophide has its menu off the screen while its routine runs. _ShowMenu then puts
// the bar at lstopt, so callers record lstopt before coming here.
unsigned char MenuGo(MENU *m, unsigned char op)
{
    OPTION *o = m->mopts[op];
    if (o->ophide) _HideMenu(m);
    unsigned char r = o->opfunct();
    if (o->ophide) _ShowMenu(m);
    return r;
}

void OnKeyGo(MENU *m, unsigned char op)
{
    m->onkeyfunct(op);
    cursor_off();
}

// The first enabled option after cur, cyclically, whose letter is key's
// upper-case form; cur itself is tried last. MENU_NO_OPTION if none.
unsigned char KeyLetter(const MENU *m, unsigned char cur, unsigned char key)
{
    unsigned char up = key >= 'a' && key <= 'z' ? (unsigned char)(key - 'a' + 'A') : key;
    // With four options and cur 1 the order is 2, 3, 0, 1. An empty menu skips the loop and so the
    // division by zero.
    for (int i = 1; i <= m->mnopts; i++) {
        unsigned char op = (unsigned char)((cur + i) % m->mnopts);
        if (m->mopts[op]->openable && m->mfstc[op] == up) return op;
    }
    return MENU_NO_OPTION;
}

// Runs the binding of key, if any: its routine's result, 1 without one.
unsigned char MenuKey(MENU *m, unsigned key, unsigned char &cur)
{
    for (const SHTCUT &s : m->shortcut) {
        if (s.key != key) continue;
        // The bar moves before the routine runs, and cur, the caller's variable, moves with it.
        if (s.option != MENU_NO_OPTION && s.option < m->mnopts) move_bar(m, cur, s.option);
        return s.funckey();
    }
    return 1;
}

}  // namespace

int menabops(const MENU *m)
{
    int n = 0;
    if (is_open(m))
        for (int i = 0; i < m->mnopts; i++) n += m->mopts[i]->openable != 0;
    return n;
}

unsigned char _OpenMenu(MENU *m, unsigned char x, unsigned char y, const char *title, const char *const *opts,
                        unsigned char inkc, unsigned char papc, unsigned char optc, unsigned char fstc,
                        unsigned char ibrc, unsigned char pbrc, unsigned char dsbc, unsigned char mh,
                        unsigned char mode)
{
    if (!m || mh > MENU_OPTIONS) return MENU_RECUSADO;
    if (is_open(m)) return MENU_JA_ABERTO;
    int width = 0;
    for (int i = 0; i < mh; i++)
        if (GetWidth(opts[i]) > width) width = GetWidth(opts[i]);
    // Two rows and four columns go to the frame and margins: four texts of 12 characters need 6 by
    // 16. The record is still untouched here, so a refusal leaves it as it was.
    int win = open_window(y, x, (unsigned char)(mh + 2), (unsigned char)(width + 4), inkc, papc, title, mode,
                          nullptr);
    if (win < 0) return MENU_RECUSADO;
    cursor_off();
    *m = MENU{};
    m->mwin = (unsigned char)win;
    m->mnopts = mh;
    m->mxwidth = (unsigned char)width;
    for (int i = 0; i < mh; i++) m->mopts[i] = McopyOption(opts[i], width, &m->mfstc[i]);
    m->mcolors = {optc, papc, fstc, pbrc, ibrc, dsbc};
    m->escenable = 1;
    // _MenuKeyAdd looks for MENU_FREE_KEY, so slots left at zero would count as taken.
    for (SHTCUT &s : m->shortcut) s = {MENU_FREE_KEY, MENU_NO_OPTION, NullFunct};
    m->onkeyfunct = DummyFunct;
    for (unsigned char i = 0; i < mh; i++) MputOption(m, i);
    if (mh > 0) MputBar(m, 0);
    m->mstate = MENU_ABERTO;
    return 0;
}

// Changes the record without redrawing; _MenuOptionED is the call that shows a new enabled state
// at once.
void _MenuOptionAdd(MENU *m, unsigned char op, menu_funct func, unsigned char enable, unsigned char hide)
{
    if (!valid_option(m, op)) return;
    OPTION *o = m->mopts[op];
    o->opfunct = func ? func : NullFunct;
    o->openable = enable != 0;
    o->ophide = hide != 0;
}

// A hidden menu is not drawn on: the screen there belongs to what is over
// it; showing the menu draws its options again.
void _MenuOptionED(MENU *m, unsigned char op, unsigned char mode)
{
    if (!valid_option(m, op)) return;
    m->mopts[op]->openable = mode != 0;
    if (m->mstate != MENU_ESCONDIDO) MputOption(m, op);
}

// Takes the first free slot. A key bound twice keeps answering with its earlier binding, and a
// binding beyond MENU_SHORTCUTS is dropped.
void _MenuKeyAdd(MENU *m, unsigned key, menu_funct func, unsigned char option)
{
    if (!is_open(m)) return;
    for (SHTCUT &s : m->shortcut)
        if (s.key == MENU_FREE_KEY) {
            s = {key, option, func ? func : NullFunct};
            return;
        }
}

void _OnKeyMenu(MENU *m, void (*func)(unsigned char))
{
    if (is_open(m)) m->onkeyfunct = func ? func : DummyFunct;
}

void _MenuEscED(MENU *m, unsigned char escmode)
{
    if (is_open(m)) m->escenable = escmode != 0;
}

void _MenuMove(MENU *m, int xmov, int ymov)
{
    if (is_open(m)) wmove(m->mwin, ymov, xmov);
}

unsigned char _MenuSelect(MENU *m)
{
    if (!is_open(m)) return MENU_FECHADO;
    if (m->mstate == MENU_ESCONDIDO) _ShowMenu(m);
    cursor_off();
    unsigned char cur = m->lstopt < m->mnopts ? m->lstopt : 0;
    // A disabled option under the bar makes the next key a simulated move.
    unsigned simulated = m->mnopts > 0 && !m->mopts[cur]->openable ? SCAN_DOWN << 8 : 0;
    if (m->mnopts > 0) MputBar(m, cur);
    for (;;) {
        // Checked on every pass, as hooks and routines may disable options. It also ends the
        // simulated moves, which would circle forever with nothing enabled, and keeps an empty
        // menu from reaching the index arithmetic below.
        if (menabops(m) == 0) return MENU_SEM_OPCOES;
        OnKeyGo(m, cur);
        unsigned key = simulated ? simulated : key_read_code();
        simulated = 0;
        unsigned char ch = key & 0xFF, scan = (key >> 8) & 0xFF;
        unsigned char last = (unsigned char)(m->mnopts - 1);
        if (ch == 0) {
            switch (scan) {
            case SCAN_HOME: move_bar(m, cur, 0); break;
            case SCAN_UP: move_bar(m, cur, cur == 0 ? last : cur - 1); break;
            case SCAN_END: move_bar(m, cur, last); break;
            case SCAN_DOWN: move_bar(m, cur, cur == last ? 0 : cur + 1); break;
            default:
                // Bindings are looked up only here, so they work for codes with a zero low byte
                // other than the four bar keys.
                if (MenuKey(m, key, cur) == 0) return MENU_ROTINA_ZERO;
            }
            // Home and Down go on downwards past disabled options, Up and End upwards. With option
            // 0 disabled, Home lands on 0 and then steps to 1.
            if (!m->mopts[cur]->openable && (scan == SCAN_HOME || scan == SCAN_DOWN))
                simulated = SCAN_DOWN << 8;
            if (!m->mopts[cur]->openable && (scan == SCAN_UP || scan == SCAN_END)) simulated = SCAN_UP << 8;
        } else if (ch == 13) {
            m->lstopt = cur;
            if (MenuGo(m, cur) == 0) return MENU_ROTINA_ZERO;
            // The routine may have redrawn this option without its bar.
            MputBar(m, cur);
        } else if (ch == 27) {
            m->lstopt = cur;
            // With Escape disabled the place is still recorded, but the loop goes on.
            if (m->escenable) return MENU_ESCAPE;
        } else if (unsigned char op = KeyLetter(m, cur, ch); op != MENU_NO_OPTION) {
            move_bar(m, cur, op);
            m->lstopt = cur;
            // The hook hears of the new option before its routine runs, as it would after an arrow
            // key.
            OnKeyGo(m, cur);
            if (MenuGo(m, cur) == 0) return MENU_ROTINA_ZERO;
            MputBar(m, cur);
        }
    }
}

void _HideMenu(MENU *m)
{
    if (!is_open(m)) return;
    hide_window(m->mwin);
    m->mstate = MENU_ESCONDIDO;
}

void _ShowMenu(MENU *m)
{
    if (!is_open(m)) return;
    show_window(m->mwin);
    m->mstate = MENU_MOSTRADO;
    // Options may have been enabled or disabled while hidden, when _MenuOptionED does not draw.
    for (unsigned char i = 0; i < m->mnopts; i++) MputOption(m, i);
    if (m->lstopt < m->mnopts) MputBar(m, m->lstopt);
}

void _CloseMenu(MENU *m)
{
    if (!is_open(m)) return;
    close_window(m->mwin);
    for (int i = 0; i < m->mnopts; i++) {
        // The text goes first, since its only pointer is in the option. A second call returns at
        // the state test, so nothing is freed twice.
        delete[] m->mopts[i]->optext;
        delete[] m->mopts[i];
        m->mopts[i] = nullptr;
    }
    m->mstate = MENU_FECHADO;
}

// Arrow moves do not change lstopt; Enter, Escape and a shortcut letter do. A hook set with
// _OnKeyMenu gets the current option as its argument instead.
unsigned char _MenuCoption(MENU *m) { return is_open(m) ? m->lstopt : MENU_NO_OPTION; }

void MenuInit() { init_CRT(); }

}  // namespace fendal
