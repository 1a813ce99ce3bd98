/*
 * Edits one field's text in place: wgetstr works on a local copy, reads keys in a loop, and tries
 * each typed character on a second copy that must pass frmOk before it replaces the text. The
 * format string is parsed once into a letter, a length and a number of decimals, which steer the
 * checks and the cursor's limits. The caller's buffer is written only on the way out. Insert mode
 * is kept outside the call, so it carries over to the next field when this one is left with PgUp,
 * PgDn or Escape.
 */
#include "viewer/winstr.h"

#include <cstdlib>
#include <cstring>

#include "kit/janelas.h"
#include "platform/cp860.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace fendal {

namespace {

// No keyboard toggle here: the editor keeps its own, flipped by Insert.
bool insert_mode;

struct format {
    char kind;  // 'c' or 'd'
    int len;    // N
    int dec;    // M, -1 without a point
};

// "d6.2" gives length 6 and 2 decimals. A count of decimals not below the length, as in "d5.5", is
// dropped to -1, and frmOk then refuses a point.
format parse_format(const char *fmt)
{
    format f = {fmt[0], GetInputLen(fmt), -1};
    if (const char *point = std::strchr(fmt, '.')) f.dec = std::atoi(point + 1);
    if (f.dec >= f.len) f.dec = -1;
    return f;
}

void beep() { speaker_tone(2000, 50); }

// A character a "c" field takes: any from 32 to 154, and the accented
// letters of the code page above it (á, í, ó, ú, ñ, ª, º, Ó, Ò, Ù).
bool de_texto(unsigned char ch) { return (ch >= 32 && ch <= 154) || cp860_accented_letter(ch); }

// Every character of text fits: in "c" those of de_texto; in "d" a minus
// only first, digits, and one point with at most M digits after it.
bool frmOk(const format &f, const char *text)
{
    int point = -1;
    for (int i = 0; text[i]; i++) {
        unsigned char ch = (unsigned char)text[i];
        if (f.kind == 'c') {
            if (!de_texto(ch)) return false;
        } else if (ch == '.') {
            if (point >= 0 || f.dec <= 0) return false;
            point = i;
        } else if (!(ch >= '0' && ch <= '9') && !(ch == '-' && i == 0)) {
            return false;
        } else if (point >= 0 && i - point > f.dec) {
            // With two decimals allowed, "12.345" has its point at index 2 and fails at the 5,
            // where 5 - 2 = 3.
            return false;
        }
    }
    return true;
}

void clearline(int win, int xpos, int ypos, int len)
{
    wgotoxy(win, (unsigned char)ypos, (unsigned char)xpos);
    for (int i = 0; i < len; i++) wputch(win, ' ');
}

void put_cursor(int win, int xpos, int ypos, int pos)
{
    wgoto_XY(win, (unsigned char)ypos, (unsigned char)(xpos + pos));
    if (insert_mode) cursor_block();
    else cursor_on();
}

}  // namespace

void cut_spaces(char *s)
{
    for (size_t n = std::strlen(s); n > 0 && s[n - 1] == ' ';) s[--n] = 0;
}

int GetInputLen(const char *fmt)
{
    if (!fmt || (fmt[0] != 'c' && fmt[0] != 'd')) return 0;
    char *end;
    // strtol stops at the first character that is not a digit, so "d6.2" yields 6; "c300" is above
    // FIELD_MAX and yields 0.
    long n = std::strtol(fmt + 1, &end, 10);
    if (end == fmt + 1 || n < 1 || n > FIELD_MAX) return 0;
    return (int)n;
}

bool winstr_insert() { return insert_mode; }

void showline(int win, const char *str, int xpos, int ypos, int len, const char *dfrmt)
{
    char text[FIELD_MAX + 1];
    std::strncpy(text, str, FIELD_MAX);
    // strncpy writes no zero byte when str fills the whole count.
    text[FIELD_MAX] = 0;
    clearline(win, xpos, ypos, len);
    size_t dlen = std::strlen(dfrmt);
    bool left = dlen > 0 && dfrmt[dlen - 1] == 's';
    if (!left) cut_spaces(text);
    int n = (int)std::strlen(text);
    if (n > len) text[n = len] = 0;
    // Text that ends at the last cell starts len - n cells in: "42" in a field of 6 starts at xpos
    // + 4.
    wgotoxy(win, (unsigned char)ypos, (unsigned char)(left ? xpos : xpos + len - n));
    wputs(win, text);
}

int wgetstr(int win, char *str, int xpos, int ypos, const char *fmt, unsigned char ink, unsigned char pap,
            const char *dfrmt)
{
    wtcolor(win, ink, pap);
    format f = parse_format(fmt);
    // An unusable format leaves str untouched, but the window's colours are already set.
    if (f.len == 0) return WS_ESCAPE;
    cursor_off();
    char text[FIELD_MAX + 1] = {};
    // The array starts as zeros and f.len is at most FIELD_MAX, so the copy stays terminated even
    // when str is longer than the field.
    std::strncpy(text, str, f.len);
    cut_spaces(text);
    clearline(win, xpos, ypos, f.len);
    wgotoxy(win, (unsigned char)ypos, (unsigned char)xpos);
    wputs(win, text);
    int pos = 0;
    // In a "d" field a character typed as the very first key replaces the old number; after any
    // other first key the number is edited instead.
    bool first_key = true;
    auto leave = [&](int result) {
        if (text[0] == 0) std::strcpy(text, f.kind == 'c' ? " " : "0");
        showline(win, text, xpos, ypos, f.len, dfrmt);
        std::strcpy(str, text);
        return result;
    };
    auto redraw = [&] {
        clearline(win, xpos, ypos, f.len);
        wgotoxy(win, (unsigned char)ypos, (unsigned char)xpos);
        wputs(win, text);
    };
    for (;;) {
        put_cursor(win, xpos, ypos, pos);
        unsigned key = key_read_code();
        unsigned char ch = key & 0xFF, scan = (key >> 8) & 0xFF;
        bool was_first = first_key;
        first_key = false;
        int len = (int)std::strlen(text);
        bool leaving =
            ch == 13 ||
            (ch == 0 && (scan == SCAN_UP || scan == SCAN_DOWN || scan == SCAN_PGUP || scan == SCAN_PGDN));
        if (ch == 27) {
            std::strcpy(str, text);
            return WS_ESCAPE;
        } else if (leaving) {
            // Typed characters were checked on entry, but the text str arrived with was not, so it
            // is checked before the field is left.
            if (!frmOk(f, text)) {
                beep();
                continue;
            }
            if (ch == 13 || scan == SCAN_UP || scan == SCAN_DOWN) insert_mode = false;
            cursor_off();
            if (ch == 13) return leave(WS_ENTER);
            return leave(scan == SCAN_UP     ? WS_UP
                         : scan == SCAN_DOWN ? WS_DOWN
                         : scan == SCAN_PGUP ? WS_PGUP
                                             : WS_PGDN);
        } else if (ch == 8) {
            if (pos == 0) continue;
            // The count takes in the zero byte: "abc" with the cursor at 2 becomes "ac".
            std::memmove(text + pos - 1, text + pos, len - pos + 1);
            pos--;
            redraw();
        } else if (ch == 0) {
            switch (scan) {
            case SCAN_HOME: pos = 0; break;
            // In a full field the cursor stays on the last cell instead of going one past it.
            case SCAN_END: pos = len < f.len ? len : f.len - 1; break;
            case SCAN_LEFT: pos = pos > 0 ? pos - 1 : 0; break;
            case SCAN_RIGHT:
                if (pos < len && pos < f.len - 1) pos++;
                break;
            case SCAN_INS: insert_mode = !insert_mode; break;
            case SCAN_DEL:
                if (pos < len) std::memmove(text + pos, text + pos + 1, len - pos);
                redraw();
                break;
            }
        } else if (de_texto(ch)) {
            if (f.kind == 'd' && was_first) {
                text[0] = 0;
                len = pos = 0;
                redraw();
            }
            // One byte more than text, because an insertion into a field of FIELD_MAX characters
            // is built here before its length is refused.
            char next[FIELD_MAX + 2];
            std::strcpy(next, text);
            // Typing at the end must also move the zero byte along, or the new character would
            // overwrite it and leave next unterminated.
            bool shift = insert_mode || pos >= len;
            if (shift) std::memmove(next + pos + 1, next + pos, len - pos + 1);
            next[pos] = (char)ch;
            if ((insert_mode && len >= f.len) || (int)std::strlen(next) > f.len || !frmOk(f, next)) {
                beep();
                continue;
            }
            std::strcpy(text, next);
            redraw();
            if (pos < f.len - 1) pos++;
        }
    }
}

}  // namespace fendal
