// The field editor: one field's text edited in place in a window, under a
// format that fixes its length and the characters it takes. "cN": N
// characters from 32 to 154 and the accented letters of the code page. "dN"
// or "dN.M": a number of N positions with at most M decimals (an optional
// minus sign, digits, one point).
#pragma once

namespace fendal {

// Results of wgetstr: the key that left the field.
enum : int { WS_ENTER = 0, WS_UP = 1, WS_DOWN = 2, WS_ESCAPE = 3, WS_PGUP = 4, WS_PGDN = 5 };

constexpr int FIELD_MAX = 255;  // longest field a format can give

// The number after the format's letter (its length), or 0 for a format that
// is not "c" or "d" with a length from 1 to FIELD_MAX.
int GetInputLen(const char *fmt);
// Edits str (room for the field's length and a zero byte) at interior column
// xpos, row ypos of window win, in ink on pap. dfrmt is the display format:
// ending in "s" the text is shown from the first cell, otherwise to end at
// the last. An empty text leaves as " " ("c") or "0" ("d"). Escape leaves
// the text as typed so far.
int wgetstr(int win, char *str, int xpos, int ypos, const char *fmt, unsigned char ink, unsigned char pap,
            const char *dfrmt);
// Takes the trailing blanks off s.
void cut_spaces(char *s);
// Shows str in the field's cells as wgetstr leaves it.
void showline(int win, const char *str, int xpos, int ypos, int len, const char *dfrmt);
// Whether the editor is in insert mode (the Insert key flips it; leaving a
// field with Enter, Up or Down turns it off).
bool winstr_insert();

}  // namespace fendal
