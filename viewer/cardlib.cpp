/*
 * Runs data-entry forms, called cards, in text windows: each field ties a spot in the card's
 * window to a variable of the caller. Open cards form a stack, and drawing, adding fields, reading
 * and closing work on the top one. CardInit must come first, then OpenCard, the calls that add
 * fields, CardRead and CloseCard. While reading, a variable is turned into text, edited and
 * converted back, and the key that ended the edit, together with the field's own function, decides
 * which field comes next.
 */
#include "viewer/cardlib.h"

#include <cstdio>
#include <cstring>

#include "kit/janelas.h"
#include "platform/keyboard.h"
#include "viewer/winstr.h"

namespace fendal {

namespace {

constexpr unsigned char NO_CARD = 255;

// CurrCard is the index of the top card, so slots 0 to CurrCard are in use. Cinit starts false,
// being static storage, and OpenCard refuses to work until CardInit sets it.
struct {
    unsigned char CurrCard = NO_CARD;
    CARD *CardStack[CARDS_MAX];
    bool Cinit;
} CardMenager;

CARD *CardId()
{
    return CardMenager.CurrCard == NO_CARD ? nullptr : CardMenager.CardStack[CardMenager.CurrCard];
}

// Stands in when the caller gives no function: handing the direction back unchanged lets the key
// alone decide.
unsigned char DummyFunction(unsigned char move) { return move; }

const char *conversion(unsigned char type)
{
    // Indexed by the field type, so the order must follow the T_ constants; _CardField turns away
    // types above T_BYTE.
    static const char *const letters[] = {"f", "lf", "ld", "lu", "d", "u", "s", "d"};
    return letters[type];
}

// "%-" with the digits of the field's format and its type's conversion.
void display_format(const FIELD *f, char *out, size_t size)
{
    // The + 1 skips the format's own "%": "%8.2" with "lf" gives "%-8.2lf", which is aligned left.
    std::snprintf(out, size, "%%-%s%s", f->Ffrmt + 1, conversion(f->Ftype));
}

// The variable as text, in the field's display format.
void to_text(const FIELD *f, char *text, size_t size)
{
    char d[FIELD_MAX + 8];
    display_format(f, d, sizeof d);
    void *v = f->Fbuff;
    switch (f->Ftype) {
    case T_FLOAT: std::snprintf(text, size, d, (double)*(float *)v); break;
    case T_DOUBLE: std::snprintf(text, size, d, *(double *)v); break;
    case T_LONG: std::snprintf(text, size, d, *(long *)v); break;
    case T_ULONG: std::snprintf(text, size, d, *(unsigned long *)v); break;
    case T_INT: std::snprintf(text, size, d, *(int *)v); break;
    case T_UINT: std::snprintf(text, size, d, *(unsigned *)v); break;
    case T_BYTE: std::snprintf(text, size, d, *(unsigned char *)v); break;
    default: {
        char s[FIELD_MAX + 1] = {};
        // The array is zeroed and one longer than FIELD_MAX, so the copy ends in a zero even when
        // the variable fills all Flen characters.
        std::strncpy(s, (const char *)v, f->Flen);
        std::snprintf(text, size, d, s);
    }
    }
}

// The edited text back into the variable; a text variable takes its first
// Flen characters, zero bytes after them.
void from_text(const FIELD *f, const char *text)
{
    void *v = f->Fbuff;
    // When sscanf finds no number, as in a blank text, nothing is assigned and the variable keeps
    // its old value.
    switch (f->Ftype) {
    case T_FLOAT: std::sscanf(text, "%f", (float *)v); break;
    case T_DOUBLE: std::sscanf(text, "%lf", (double *)v); break;
    case T_LONG: std::sscanf(text, "%ld", (long *)v); break;
    case T_ULONG: std::sscanf(text, "%lu", (unsigned long *)v); break;
    case T_INT: std::sscanf(text, "%d", (int *)v); break;
    case T_UINT: std::sscanf(text, "%u", (unsigned *)v); break;
    // Read through an int because %d stores a whole int, which would run over what lies beside a
    // one-byte variable. Just the low 8 bits are kept: 300 becomes 44.
    case T_BYTE: {
        int n;
        if (std::sscanf(text, "%d", &n) == 1) *(unsigned char *)v = (unsigned char)n;
        break;
    }
    // Clears Flen + 1 bytes, so the caller's text variable must have room for the ending zero as
    // well.
    default: std::memset(v, 0, f->Flen + 1); std::memcpy(v, text, strnlen(text, f->Flen));
    }
}

constexpr unsigned char MARK_CLOSED = 23, MARK_UP = 24, MARK_DOWN = 25, MARK_BOTH = 18;

const char *selected_text(const SELINFO *s, int index)
{
    return index >= 0 && index < s->SelLen && s->SelOptions[index] ? s->SelOptions[index] : "";
}

// Text cut or padded to width cells, at interior (row, col) of win.
void put_cells(int win, int row, int col, const char *text, int width)
{
    wgotoxy(win, (unsigned char)row, (unsigned char)col);
    // The pointer stops at the text's final zero, so the remaining cells become blanks and wipe
    // what stood there.
    for (int i = 0; i < width; i++) wputch(win, *text ? (unsigned char)*text++ : ' ');
}

void show_select(const CARD *c, const FIELD *f, unsigned char mark)
{
    // In a select field Fbuff points to the SELINFO, and the caller's variable is reached through
    // VarSel.
    const SELINFO *s = (const SELINFO *)f->Fbuff;
    wtcolor(c->Cwin, f->Fink, f->Fpaper);
    put_cells(c->Cwin, f->Fy, f->Fx, selected_text(s, *s->VarSel), f->Flen);
    // Goes in the cell after the text, so a select field takes up Flen + 1 cells.
    wputch(c->Cwin, mark);
}

void ShowField(const CARD *c, const FIELD *f)
{
    // Must come before to_text, which would read the SELINFO as if it were the variable itself.
    if (f->Fmode == F_SELECT) return show_select(c, f, MARK_CLOSED);
    char text[FIELD_MAX + 64], d[FIELD_MAX + 8];
    to_text(f, text, sizeof text);
    display_format(f, d, sizeof d);
    wtcolor(c->Cwin, f->Fink, f->Fpaper);
    // showline takes the column before the row, the reverse of put_cells.
    showline(c->Cwin, text, f->Fx, f->Fy, f->Flen, d);
}

// The list's rows from top, the bar on cur; the field's mark says whether
// the list goes on above, below or both ways.
void PutSelBar(const CARD *c, const FIELD *f, int list, int rows, int top, int cur)
{
    const SELINFO *s = (const SELINFO *)f->Fbuff;
    for (int r = 0; r < rows; r++) {
        if (top + r == cur) wtcolor(list, s->Sink, s->Spaper);
        else wtcolor(list, f->Fink, f->Fpaper);
        put_cells(list, r, 0, selected_text(s, top + r), f->Flen);
    }
    // With 10 options, 4 rows and top 3, options 3 to 6 show: 3 > 0 and 7 < 10, so the mark is
    // MARK_BOTH.
    bool above = top > 0, below = top + rows < s->SelLen;
    show_select(c, f, above && below ? MARK_BOTH : above ? MARK_UP : below ? MARK_DOWN : MARK_CLOSED);
}

// The pop-up list under the field: Enter keeps the index under the bar,
// Escape leaves the index as it was.
void SelectList(const CARD *c, const FIELD *f)
{
    SELINFO *s = (SELINFO *)f->Fbuff;
    int n = s->SelLen, rows = s->SelWLen < n ? s->SelWLen : n, row, col;
    // An empty list gives rows 0 and leaves here, before a window is opened.
    if (rows < 1 || !wplace(c->Cwin, &row, &col)) return;
    int list =
        open_window((unsigned char)(row + 2 + f->Fy), (unsigned char)(col + f->Fx), (unsigned char)(rows + 2),
                    (unsigned char)(f->Flen + 2), f->Fink, f->Fpaper, nullptr, 0, nullptr);
    if (list < 0) return;
    // An index past the end of the list starts at 0. Otherwise top is set so that the bar is in
    // view: with 4 rows, cur 6 gives top 3 and the bar on the last row.
    int cur = *s->VarSel < n ? *s->VarSel : 0, top = cur < rows ? 0 : cur - rows + 1;
    for (;;) {
        PutSelBar(c, f, list, rows, top, cur);
        unsigned key = key_read_code();
        unsigned char ch = key & 0xFF, scan = (key >> 8) & 0xFF;
        if (ch == 13) *s->VarSel = (unsigned short)cur;
        if (ch == 13 || ch == 27) break;
        // A zero low byte marks an extended key, whose scan code is in the high byte; other
        // characters are ignored.
        if (ch != 0) continue;
        switch (scan) {
        case SCAN_UP: cur--; break;
        case SCAN_DOWN: cur++; break;
        case SCAN_PGUP: cur -= rows; break;
        case SCAN_PGDN: cur += rows; break;
        case SCAN_HOME: cur = 0; break;
        case SCAN_END: cur = n - 1; break;
        }
        // Clamping after the move lets the cases above overshoot: Page Up from 2 with 4 rows gives
        // -2, then 0. The two lines below scroll just enough to keep the bar visible.
        cur = cur < 0 ? 0 : cur >= n ? n - 1 : cur;
        if (cur < top) top = cur;
        if (cur >= top + rows) top = cur - rows + 1;
    }
    close_window(list);
    // Puts back MARK_CLOSED, which PutSelBar may have replaced, and shows the option now chosen.
    ShowField(c, f);
}

// A select field: Space opens its list; Enter and Down pass to the next
// field, Up to the previous; false after Escape.
bool SelectField(CARD *c, const FIELD *f)
{
    for (;;) {
        ShowField(c, f);
        unsigned key = key_read_code();
        unsigned char ch = key & 0xFF, scan = (key >> 8) & 0xFF;
        if (ch == 27) return false;
        if (ch == ' ') SelectList(c, f);
        else if (ch == 13 || (ch == 0 && scan == SCAN_DOWN)) return c->Ccurrmov = MOVE_NEXT, true;
        else if (ch == 0 && scan == SCAN_UP) return c->Ccurrmov = MOVE_PREV, true;
    }
}

// Edits the current field and sets the card's direction from the key that
// left it; false after Escape. A shown-only field is passed as it stands.
bool FieldEdit(CARD *c)
{
    FIELD *f = c->Celems[c->Ccurrfld];
    // Ccurrmov is left alone, so the cursor goes on in the direction it came from and Up can pass
    // back over such a field.
    if (f->Fmode == F_SHOW) {
        ShowField(c, f);
        return true;
    }
    if (f->Fmode == F_SELECT) return SelectField(c, f);
    char text[FIELD_MAX + 64], d[FIELD_MAX + 8];
    to_text(f, text, sizeof text);
    display_format(f, d, sizeof d);
    int r = wgetstr(c->Cwin, text, f->Fx, f->Fy, f->Ffrmt, f->Fink, f->Fpaper, d);
    // Done before r is looked at, so after Escape too the variable takes whatever wgetstr left in
    // text.
    from_text(f, text);
    if (r == WS_ENTER || r == WS_DOWN) c->Ccurrmov = MOVE_NEXT;
    else if (r == WS_UP) c->Ccurrmov = MOVE_PREV;
    return r != WS_ESCAPE;
}

// Appends a copy of model to the current card and blanks its cells; null
// when no card is open or it is full.
FIELD *add_field(const FIELD &model)
{
    CARD *c = CardId();
    if (!c || c->Cfields >= CARD_FIELDS_MAX) return nullptr;
    // Ffrmt, or Fbuff for a select field, is still null in the copy; the caller fills it in before
    // the field can be shown. Blanking the cells needs neither.
    FIELD *f = new_or_exit<FIELD>(1);
    *f = model;
    c->Celems[c->Cfields++] = f;
    wtcolor(c->Cwin, f->Fink, f->Fpaper);
    put_cells(c->Cwin, f->Fy, f->Fx, "", f->Flen);
    return f;
}

void free_field(FIELD *f)
{
    // The SELINFO belongs to the field, but any other Fbuff is the caller's variable and must not
    // be freed.
    if (f->Fmode == F_SELECT) delete[](SELINFO *) f->Fbuff;
    delete[] f->Ffrmt;
    delete[] f;
}

}  // namespace

void CardInit()
{
    CardMenager.Cinit = true;
    CardMenager.CurrCard = NO_CARD;
}

int OpenCard(unsigned char xc, unsigned char yc, unsigned char xl, unsigned char yl, const char *title,
             unsigned char ink, unsigned char paper, unsigned char winmode)
{
    unsigned char next = (unsigned char)(CardMenager.CurrCard + 1);  // NO_CARD + 1 is 0
    if (!CardMenager.Cinit || next >= CARDS_MAX) return -1;
    // The window is 2 rows and 4 columns larger than the size asked for: 10 by 30 opens as 12 by
    // 34.
    int win = open_window(yc, xc, (unsigned char)(yl + 2), (unsigned char)(xl + 4), ink, paper, title,
                          winmode, nullptr);
    if (win < 0) return -1;
    CARD *c = new_or_exit<CARD>(1);
    c->Cwin = (unsigned char)win;
    c->Cwattr = winmode;
    c->Ccurrmov = MOVE_NEXT;
    CardMenager.CardStack[next] = c;
    CardMenager.CurrCard = next;
    return win;
}

int CardWrite(unsigned char xx, unsigned char yy, const char *txt, unsigned char ink, unsigned char paper)
{
    if (CARD *c = CardId()) {
        wtcolor(c->Cwin, ink, paper);
        wgotoxy(c->Cwin, yy, xx);
        wputs(c->Cwin, txt);
    }
    return 0;
}

int _CardField(unsigned char xx, unsigned char yy, unsigned char type, const char *frmt, void *buffer,
               field_funct function, unsigned char ink, unsigned char paper, unsigned char mode)
{
    int len = GetInputLen(frmt);
    // F_SELECT is refused because such a field needs a SELINFO in Fbuff; _CardSelect makes those.
    if (len == 0 || type > T_BYTE || !buffer || mode == F_SELECT) return 1;
    FIELD *f = add_field({xx, yy, buffer, (unsigned char)len, type, nullptr, ink, paper,
                          function ? function : DummyFunction, mode});
    if (!f) return 1;
    // The format is copied, so the caller's string may go away, but buffer is kept as a pointer
    // and must outlive the card.
    f->Ffrmt = new_or_exit<char>(std::strlen(frmt) + 1);
    std::strcpy(f->Ffrmt, frmt);
    return 0;
}

int _CardSelect(unsigned char xx, unsigned char yy, unsigned char Width, unsigned short *VarBuffer,
                field_funct function, unsigned char ink, unsigned char paper, unsigned char sink,
                unsigned char spaper, const char *const *SelOpt, unsigned char Wsize, unsigned short Ssize)
{
    if (Width == 0 || !VarBuffer || (!SelOpt && Ssize > 0)) return 1;
    FIELD *f = add_field(
        {xx, yy, nullptr, Width, T_TEXT, nullptr, ink, paper, function ? function : DummyFunction, F_SELECT});
    if (!f) return 1;
    // VarBuffer and SelOpt are kept as pointers, so the index and the option table must stay valid
    // until CloseCard.
    SELINFO *s = new_or_exit<SELINFO>(1);
    *s = {Wsize, Ssize, Width, sink, spaper, VarBuffer, SelOpt};
    f->Fbuff = s;
    return 0;
}

void ShowCard()
{
    if (const CARD *c = CardId())
        for (int i = 0; i < c->Cfields; i++) ShowField(c, c->Celems[i]);
}

// Returns 1 once the reader moves past the last field, at once for a card without fields, and 0
// after Escape or with no card open.
int CardRead()
{
    CARD *c = CardId();
    if (!c) return 0;
    c->Ccurrmov = MOVE_NEXT;
    c->Ccurrfld = 0;
    while (c->Ccurrfld < c->Cfields) {
        if (!FieldEdit(c)) return 0;
        unsigned char move = c->Celems[c->Ccurrfld]->Ffunct(c->Ccurrmov);
        // MOVE_BOTH from the field's function means "follow the key". An answer that is neither
        // next nor previous leaves Ccurrfld as it is, so the same field is edited again.
        if (move == MOVE_BOTH) move = c->Ccurrmov;
        if (move == MOVE_NEXT) c->Ccurrfld++;
        else if (move == MOVE_PREV) c->Ccurrfld = c->Ccurrfld == 0 ? c->Cfields - 1 : c->Ccurrfld - 1;
    }
    return 1;
}

void CloseCard()
{
    CARD *c = CardId();
    if (!c) return;
    close_window(c->Cwin);
    for (int i = 0; i < c->Cfields; i++) free_field(c->Celems[i]);
    delete[] c;
    // The card below becomes current again; closing card 0 leaves none.
    CardMenager.CurrCard = CardMenager.CurrCard == 0 ? NO_CARD : (unsigned char)(CardMenager.CurrCard - 1);
}

// Fields count from 0 in the order they were added. The pointer is to the card's own field, so
// changes take effect on it, and it is no longer valid after CloseCard.
FIELD *FieldInfo(unsigned char FieldN)
{
    const CARD *c = CardId();
    return c && FieldN < c->Cfields ? c->Celems[FieldN] : nullptr;
}

}  // namespace fendal
