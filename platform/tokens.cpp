#include "platform/tokens.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace {

// Longer number tokens are refused unread: no number of the files needs more.
constexpr size_t MAX_NUMBER = 64;

bool space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool digit(char c) { return c >= '0' && c <= '9'; }

// Gives back the byte getc_unlocked has just taken, which the stream's
// buffer still holds: the one step back of the read position that ungetc
// takes for it, without ungetc's lock and call, which cost as much as the
// rest of the token. The fields are the C library's own, those its getc
// macros use.
void put_back(FILE *f) { f->_IO_read_ptr--; }

// The next token into t (room for max characters and the terminator), its
// first max characters kept; *whole is false when it was longer (the rest is
// consumed). Its length kept, or -1 at the end of the file. A file is read
// by one thread: its bytes are taken without the stream's lock, which every
// call takes once the program has a second thread (the clock's, the
// solver's), at a third more time to read a large structure file.
long next_token(FILE *f, char *t, size_t max, bool *whole)
{
    int c;
    while ((c = getc_unlocked(f)) != EOF && space(c)) {
    }
    if (c == EOF) return -1;
    size_t n = 0;
    *whole = true;
    for (; c != EOF && !space(c); c = getc_unlocked(f)) {
        if (n < max) t[n++] = char(c);
        else *whole = false;
    }
    t[n] = '\0';
    if (c != EOF) put_back(f);
    return long(n);
}

// A whole number token into t (MAX_NUMBER + 1 characters); its length, or
// -1.
long number_token(FILE *f, char *t)
{
    bool whole;
    long n = next_token(f, t, MAX_NUMBER, &whole);
    return n >= 0 && whole ? n : -1;
}

size_t digits(const char *s, size_t i)
{
    while (digit(s[i])) i++;
    return i;
}

// [sign] digits [. digits] [e [sign] digits], with a digit before or after
// the point.
bool real_syntax(const char *s, size_t n)
{
    size_t i = s[0] == '+' || s[0] == '-' ? 1 : 0;
    size_t j = digits(s, i);
    bool mantissa = j > i;
    if (s[j] == '.') {
        size_t k = digits(s, j + 1);
        mantissa = mantissa || k > j + 1;
        j = k;
    }
    if (!mantissa) return false;
    if (s[j] == 'e' || s[j] == 'E') {
        size_t k = s[j + 1] == '+' || s[j + 1] == '-' ? j + 2 : j + 1;
        j = digits(s, k);
        if (j == k) return false;
    }
    return j == n;
}

}  // namespace

bool read_int(FILE *f, long long lo, long long hi, int &v)
{
    char t[MAX_NUMBER + 1];
    long n = number_token(f, t);
    if (n <= 0) return false;
    size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    if (digits(t, i) != size_t(n) || size_t(n) == i) return false;
    // Summed as long as it can still be an int: a larger one is refused.
    long long x = 0;
    for (; i < size_t(n); i++) {
        x = 10 * x + (t[i] - '0');
        if (x > -(long long)INT_MIN) return false;
    }
    if (t[0] == '-') x = -x;
    if (x < lo || x > hi || x < INT_MIN || x > INT_MAX) return false;
    v = int(x);
    return true;
}

namespace {

// The text rounded once to the nearest number of the type, as strtof and
// strtod round it (from_chars rounds the same, faster); a value beyond the
// type's range, or below its smallest, is what those give (an infinity, a
// subnormal or zero).
template <class R> R valor(const char *t, long n)
{
    const char *inicio = t[0] == '+' ? t + 1 : t;
    R x;
    auto [fim, erro] = std::from_chars(inicio, t + n, x);
    if (erro == std::errc() && fim == t + n) return x;
    if constexpr (std::is_same_v<R, float>) return std::strtof(t, nullptr);
    else return std::strtod(t, nullptr);
}

template <class R> bool read_real_as(FILE *f, R &v)
{
    char t[MAX_NUMBER + 1];
    long n = number_token(f, t);
    if (n <= 0 || !real_syntax(t, size_t(n))) return false;
    R x = valor<R>(t, n);
    if (!std::isfinite(x)) return false;
    v = x;
    return true;
}

}  // namespace

bool read_real(FILE *f, float &v) { return read_real_as(f, v); }

bool read_real(FILE *f, double &v) { return read_real_as(f, v); }

bool read_word(FILE *f, char *s, size_t size)
{
    bool whole;
    return next_token(f, s, size - 1, &whole) >= 0;
}

bool at_end(FILE *f)
{
    int c;
    while ((c = std::fgetc(f)) != EOF && space(c)) {
    }
    if (c == EOF) return true;
    std::ungetc(c, f);
    return false;
}
