#include "cardlib.h"

#include <cstdio>
#include <cstring>

#include "janelas.h"
#include "winstr.h"

namespace {

constexpr unsigned char NO_CARD = 255;

struct {
    unsigned char CurrCard = NO_CARD;
    CARD *CardStack[CARDS_MAX];
    bool Cinit;
} CardMenager;

CARD *CardId() { return CardMenager.CurrCard == NO_CARD ? nullptr : CardMenager.CardStack[CardMenager.CurrCard]; }

unsigned char DummyFunction(unsigned char move) { return move; }

const char *conversion(unsigned char type)
{
    static const char *const letters[] = {"f", "lf", "ld", "lu", "d", "u", "s", "d"};
    return letters[type];
}

// "%-" with the digits of the field's format and its type's conversion.
void display_format(const FIELD *f, char *out, size_t size)
{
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
    switch (f->Ftype) {
    case T_FLOAT: std::sscanf(text, "%f", (float *)v); break;
    case T_DOUBLE: std::sscanf(text, "%lf", (double *)v); break;
    case T_LONG: std::sscanf(text, "%ld", (long *)v); break;
    case T_ULONG: std::sscanf(text, "%lu", (unsigned long *)v); break;
    case T_INT: std::sscanf(text, "%d", (int *)v); break;
    case T_UINT: std::sscanf(text, "%u", (unsigned *)v); break;
    case T_BYTE: {
        int n;
        if (std::sscanf(text, "%d", &n) == 1) *(unsigned char *)v = (unsigned char)n;
        break;
    }
    default:
        std::memset(v, 0, f->Flen + 1);
        std::memcpy(v, text, strnlen(text, f->Flen));
    }
}

void ShowField(const CARD *c, const FIELD *f)
{
    char text[FIELD_MAX + 64], d[FIELD_MAX + 8];
    to_text(f, text, sizeof text);
    display_format(f, d, sizeof d);
    wtcolor(c->Cwin, f->Fink, f->Fpaper);
    showline(c->Cwin, text, f->Fx, f->Fy, f->Flen, d);
}

// Edits the current field and sets the card's direction from the key that
// left it; false after Escape. A shown-only field is passed as it stands.
bool FieldEdit(CARD *c)
{
    FIELD *f = c->Celems[c->Ccurrfld];
    if (f->Fmode == F_SHOW) {
        ShowField(c, f);
        return true;
    }
    char text[FIELD_MAX + 64], d[FIELD_MAX + 8];
    to_text(f, text, sizeof text);
    display_format(f, d, sizeof d);
    int r = wgetstr(c->Cwin, text, f->Fx, f->Fy, f->Ffrmt, f->Fink, f->Fpaper, d);
    from_text(f, text);
    if (r == WS_ENTER || r == WS_DOWN) c->Ccurrmov = MOVE_NEXT;
    else if (r == WS_UP) c->Ccurrmov = MOVE_PREV;
    return r != WS_ESCAPE;
}

void free_field(FIELD *f)
{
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
    int win = open_window(yc, xc, (unsigned char)(yl + 2), (unsigned char)(xl + 4), ink, paper, title, winmode, nullptr);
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
    CARD *c = CardId();
    int len = GetInputLen(frmt);
    if (!c || c->Cfields >= CARD_FIELDS_MAX || len == 0 || type > T_BYTE || !buffer) return 1;
    FIELD *f = new_or_exit<FIELD>(1);
    f->Ffrmt = new_or_exit<char>(std::strlen(frmt) + 1);
    std::strcpy(f->Ffrmt, frmt);
    *f = {xx, yy, buffer, (unsigned char)len, type, f->Ffrmt, ink, paper, function ? function : DummyFunction, mode};
    c->Celems[c->Cfields++] = f;
    wtcolor(c->Cwin, ink, paper);
    wgotoxy(c->Cwin, yy, xx);
    for (int i = 0; i < len; i++) wputch(c->Cwin, ' ');
    return 0;
}

void ShowCard()
{
    if (const CARD *c = CardId())
        for (int i = 0; i < c->Cfields; i++) ShowField(c, c->Celems[i]);
}

int CardRead()
{
    CARD *c = CardId();
    if (!c) return 0;
    c->Ccurrmov = MOVE_NEXT;
    c->Ccurrfld = 0;
    while (c->Ccurrfld < c->Cfields) {
        if (!FieldEdit(c)) return 0;
        unsigned char move = c->Celems[c->Ccurrfld]->Ffunct(c->Ccurrmov);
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
    CardMenager.CurrCard = CardMenager.CurrCard == 0 ? NO_CARD : (unsigned char)(CardMenager.CurrCard - 1);
}

FIELD *FieldInfo(unsigned char FieldN)
{
    const CARD *c = CardId();
    return c && FieldN < c->Cfields ? c->Celems[FieldN] : nullptr;
}
