#include "platform/tokens.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace {

// Longer number tokens are refused unread: no number of the files needs more.
constexpr size_t MAX_NUMBER = 64;

bool space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The next token, at most max characters of it kept; *whole is false when it
// was longer (the rest is consumed). False at the end of the file. A file is
// read by one thread: its bytes are taken without the stream's lock, which
// every call takes once the program has a second thread (the clock's, the
// solver's), at a third more time to read a large structure file.
bool next_token(FILE *f, std::string &tok, size_t max, bool *whole)
{
    int c;
    while ((c = getc_unlocked(f)) != EOF && space(c)) {
    }
    if (c == EOF) return false;
    tok.clear();
    *whole = true;
    for (; c != EOF && !space(c); c = getc_unlocked(f)) {
        if (tok.size() < max) tok += char(c);
        else *whole = false;
    }
    if (c != EOF) std::ungetc(c, f);
    return true;
}

bool number_token(FILE *f, std::string &tok)
{
    bool whole;
    return next_token(f, tok, MAX_NUMBER, &whole) && whole;
}

size_t digits(const std::string &s, size_t i)
{
    while (i < s.size() && std::isdigit((unsigned char)s[i])) i++;
    return i;
}

// [sign] digits [. digits] [e [sign] digits], with a digit before or after
// the point.
bool real_syntax(const std::string &s)
{
    size_t i = s[0] == '+' || s[0] == '-' ? 1 : 0;
    size_t j = digits(s, i);
    bool mantissa = j > i;
    if (j < s.size() && s[j] == '.') {
        size_t k = digits(s, j + 1);
        mantissa = mantissa || k > j + 1;
        j = k;
    }
    if (!mantissa) return false;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1 < s.size() && (s[j + 1] == '+' || s[j + 1] == '-') ? j + 2 : j + 1;
        j = digits(s, k);
        if (j == k) return false;
    }
    return j == s.size();
}

}  // namespace

bool read_int(FILE *f, long long lo, long long hi, int &v)
{
    std::string tok;
    if (!number_token(f, tok)) return false;
    size_t i = tok[0] == '+' || tok[0] == '-' ? 1 : 0;
    if (digits(tok, i) != tok.size() || tok.size() == i) return false;
    errno = 0;
    long long n = std::strtoll(tok.c_str(), nullptr, 10);
    if (errno == ERANGE || n < lo || n > hi || n < INT_MIN || n > INT_MAX) return false;
    v = int(n);
    return true;
}

namespace {

// strtof for a float, strtod for a double: each rounds the text once.
template <class R> bool read_real_as(FILE *f, R &v)
{
    std::string tok;
    if (!number_token(f, tok) || !real_syntax(tok)) return false;
    R x;
    if constexpr (std::is_same_v<R, float>) x = std::strtof(tok.c_str(), nullptr);
    else x = std::strtod(tok.c_str(), nullptr);
    if (!std::isfinite(x)) return false;
    v = x;
    return true;
}

}  // namespace

bool read_real(FILE *f, float &v) { return read_real_as(f, v); }

bool read_real(FILE *f, double &v) { return read_real_as(f, v); }

bool read_word(FILE *f, char *s, size_t size)
{
    std::string tok;
    bool whole;
    if (!next_token(f, tok, size - 1, &whole)) return false;
    tok.copy(s, tok.size());
    s[tok.size()] = '\0';
    return true;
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
