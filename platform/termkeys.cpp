#include "platform/termkeys.h"

#include <cstring>

#include "platform/cp860.h"
#include "platform/keyboard.h"

namespace {

constexpr unsigned ESC_KEY = 0x011B, ENTER_KEY = 0x1C0D, TAB_KEY = 0x0F09, BKSP_KEY = 0x0E08;
constexpr size_t LONGEST_SEQUENCE = 32;  // past this an unfinished sequence is noise

unsigned ext(int scan) { return (unsigned)scan << 8; }

// The PC scan code of a plain character where the US layout gives one.
unsigned plain_code(unsigned char c)
{
    static const struct {
        const char *keys;
        int first_scan;
    } rows[] = {
        {"1234567890-=", 0x02}, {"!@#$%^&*()_+", 0x02},  {"qwertyuiop[]", 0x10}, {"QWERTYUIOP{}", 0x10},
        {"asdfghjkl;'`", 0x1E}, {"ASDFGHJKL:\"~", 0x1E}, {"\\zxcvbnm,./", 0x2B}, {"|ZXCVBNM<>?", 0x2B},
    };
    switch (c) {
    case '\r': return ENTER_KEY;
    case '\t': return TAB_KEY;
    case 8:
    case 127: return BKSP_KEY;
    case ' ': return 0x3920;
    }
    for (const auto &row : rows)
        if (const char *at = c ? std::strchr(row.keys, c) : nullptr)
            return (unsigned)(row.first_scan + (at - row.keys)) << 8 | c;
    return c;
}

// The key of a final letter shared by ESC [ and ESC O; 0 for none.
unsigned letter_key(char final)
{
    switch (final) {
    case 'A': return ext(SCAN_UP);
    case 'B': return ext(SCAN_DOWN);
    case 'C': return ext(SCAN_RIGHT);
    case 'D': return ext(SCAN_LEFT);
    case 'H': return ext(SCAN_HOME);
    case 'F': return ext(SCAN_END);
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return ext(SCAN_F1 + (final - 'P'));
    }
    return 0;
}

// ESC [ n ~ (modifiers after a ';' do not change the key).
unsigned tilde_key(int n)
{
    switch (n) {
    case 1:
    case 7: return ext(SCAN_HOME);
    case 2: return ext(SCAN_INS);
    case 3: return ext(SCAN_DEL);
    case 4:
    case 8: return ext(SCAN_END);
    case 5: return ext(SCAN_PGUP);
    case 6: return ext(SCAN_PGDN);
    }
    if (n >= 11 && n <= 15) return ext(SCAN_F1 + n - 11);
    if (n >= 17 && n <= 21) return ext(SCAN_F1 + 5 + n - 17);
    return 0;
}

enum class step { key, none, more };  // a key taken, bytes dropped, or wait

// ESC [ params final, starting at p[0] == ESC, p[1] == '['.
step control_sequence(std::string &p, unsigned *code)
{
    if (p.size() > 2 && p[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
        if (p.size() < 4) return step::more;
        char f = p[3];
        p.erase(0, 4);
        if (f < 'A' || f > 'E') return step::none;
        *code = ext(SCAN_F1 + (f - 'A'));
        return step::key;
    }
    size_t i = 2;
    while (i < p.size() && (unsigned char)p[i] >= 0x20 && (unsigned char)p[i] <= 0x3F) i++;
    if (i == p.size()) return i > LONGEST_SEQUENCE ? (p.clear(), step::none) : step::more;
    char final = p[i];
    bool report = i > 2 && p[2] >= '<' && p[2] <= '?';  // ESC [ ? 2 ; 0 ; 640 ; 480 S is no F4
    int n = 0;
    for (size_t k = 2; k < i && p[k] >= '0' && p[k] <= '9'; k++) n = n * 10 + (p[k] - '0');
    p.erase(0, i + 1);
    // A letter key carries no number or 1 (then its modifiers): ESC [ 12 ; 40 R
    // is a cursor report, not F3.
    *code = report ? 0 : final == '~' ? tilde_key(n) : n <= 1 ? letter_key(final) : 0;
    return *code ? step::key : step::none;
}

step escape(std::string &p, unsigned *code)
{
    if (p.size() == 1) return step::more;
    if (p[1] == '[') return control_sequence(p, code);
    if (p[1] == 'O') {
        if (p.size() < 3) return step::more;
        *code = letter_key(p[2]);
        p.erase(0, 3);
        return *code ? step::key : step::none;
    }
    p.erase(0, 1);  // Escape, then whatever follows on its own
    *code = ESC_KEY;
    return step::key;
}

// A UTF-8 character: its code page 860 byte, or dropped when it has none.
step utf8(std::string &p, unsigned *code)
{
    size_t len;
    int byte = cp860_from_utf8(p, 0, &len);
    if (len == 0) return step::more;
    p.erase(0, len);
    if (byte < 0) return step::none;
    *code = (unsigned)byte;
    return step::key;
}

}  // namespace

bool key_decode(std::string &p, bool settled, unsigned *code)
{
    while (!p.empty()) {
        unsigned char c = p[0];
        step s;
        if (c == 0x1b) {
            s = escape(p, code);
        } else if (c >= 0x80) {
            s = utf8(p, code);
        } else {
            p.erase(0, 1);
            *code = plain_code(c);
            s = step::key;
        }
        if (s == step::key) return true;
        if (s == step::more) {
            if (!settled) return false;
            // Nothing more came: a lone Escape is the key, the rest is dropped.
            bool lone_escape = c == 0x1b && p.size() == 1;
            p.clear();
            if (lone_escape) *code = ESC_KEY;
            return lone_escape;
        }
    }
    return false;
}
