// Cards: small framed forms of fixed texts and typed fields, kept on a stack
// (the top card is the current one), filled in field after field and
// accepted or abandoned as a whole. Each field is bound to a variable of
// the caller's, converted to and from its text by the variable's type.
#pragma once

namespace fendal {

constexpr int CARDS_MAX = 16;        // cards open at a time
constexpr int CARD_FIELDS_MAX = 32;  // fields a card holds

// Variable types: the conversion that shows and reads each.
enum : unsigned char { T_FLOAT = 0, T_DOUBLE, T_LONG, T_ULONG, T_INT, T_UINT, T_TEXT, T_BYTE };
// Field modes: edited, shown only, chosen from a list.
enum : unsigned char { F_EDIT = 16, F_SHOW = 48, F_SELECT = 64 };
// Moves a field's hook receives and returns: next or previous field; any
// other value keeps the same field.
enum : unsigned char { MOVE_BOTH = 2, MOVE_PREV = 4, MOVE_NEXT = 8 };

typedef unsigned char (*field_funct)(unsigned char move);

// What a select field chooses from: the index of one of SelLen texts.
struct SELINFO {
    unsigned char SelWLen;  // rows of the pop-up list
    unsigned short SelLen;
    unsigned char SelWidth, Sink, Spaper;  // cells of a text; colours of the list's bar
    unsigned short *VarSel;                // the caller's index
    const char *const *SelOptions;
};

struct FIELD {
    unsigned char Fx, Fy;  // interior column and row of the first cell
    void *Fbuff;           // the caller's variable (a text holds Flen + 1 bytes), or a SELINFO
    unsigned char Flen, Ftype;
    char *Ffrmt;  // owned by the field
    unsigned char Fink, Fpaper;
    field_funct Ffunct;
    unsigned char Fmode;
};

struct CARD {
    unsigned char Cwin, Cwattr, Cfields, Ccurrfld, Ccurrmov;
    FIELD *Celems[CARD_FIELDS_MAX];
};

void CardInit();
// Pushes a card and opens its window at row yc, column xc, yl + 2 rows by
// xl + 4 columns. Returns the window, or -1 (nothing pushed) before
// CardInit, with CARDS_MAX cards open, or without a free window.
int OpenCard(unsigned char xc, unsigned char yc, unsigned char xl, unsigned char yl, const char *title,
             unsigned char ink, unsigned char paper, unsigned char winmode);
// Writes txt, as it stands, at interior column xx, row yy of the current card.
int CardWrite(unsigned char xx, unsigned char yy, const char *txt, unsigned char ink, unsigned char paper);
// Adds a field to the current card and blanks its cells: 0, or 1 (nothing
// added) without an open card, with the card full, or with a format that
// gives no length. A null function passes the field in the key's direction.
int _CardField(unsigned char xx, unsigned char yy, unsigned char type, const char *frmt, void *buffer,
               field_funct function, unsigned char ink, unsigned char paper, unsigned char mode);
// Adds a select field showing SelOpt[*VarBuffer] in Width cells and a mark;
// Space opens a list of the Ssize texts, Wsize rows high, under the field.
// 0, or 1 (nothing added) as _CardField.
int _CardSelect(unsigned char xx, unsigned char yy, unsigned char Width, unsigned short *VarBuffer,
                field_funct function, unsigned char ink, unsigned char paper, unsigned char sink,
                unsigned char spaper, const char *const *SelOpt, unsigned char Wsize, unsigned short Ssize);
void ShowCard();
// Edits the fields in turn: 1 when the card was completed, 0 after Escape
// (the variables keep what was typed into them).
int CardRead();
void CloseCard();
// Field FieldN of the current card, or null.
FIELD *FieldInfo(unsigned char FieldN);

}  // namespace fendal
