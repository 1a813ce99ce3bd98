/*
 * Checks the readers of whitespace-separated values, read_int(), read_real() and read_word(), on
 * streams held in memory. A value counts only if its entire token is well formed and fits, so a
 * misplaced or missing field is reported instead of being read in part. The real-number cases take
 * the C library's own conversion as the reference and compare bit for bit. The last cases read
 * several values from one stream, to show where each call leaves it.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/tokens.h"

namespace {

// A stream holding text, closed at the end of the test.
struct texto {
    FILE *f;
    // The extra byte leaves room for the terminating null and keeps the size above zero for an
    // empty text. The library allocates the buffer, and fclose() frees it.
    explicit texto(const std::string &s) : f(fmemopen(nullptr, s.size() + 1, "w+"))
    {
        std::fwrite(s.data(), 1, s.size(), f);
        // Besides going back to the start, this is the repositioning that a stream needs between
        // writing and reading.
        std::rewind(f);
    }
    ~texto() { std::fclose(f); }
};

}  // namespace

TEST(Tokens, IntegersAreWholeTokensInTheirRange)
{
    // The value column matters only where ok is true. 4294967298 is 2^32 + 2 and would pass as 2
    // if cut to 32 bits; 2147483648 lies within the given limits but not within int.
    struct caso {
        const char *text;
        long long lo, hi;
        bool ok;
        int value;
    } casos[] = {
        {"12", 0, 100, true, 12},
        {"  -7\n", -10, 10, true, -7},
        {"+3", 0, 9, true, 3},
        {"0.200000", 0, 9, false, 0},
        {"3x", 0, 9, false, 0},
        {"4294967298", 0, 1 << 20, false, 0},
        {"2147483648", 0, 1LL << 40, false, 0},
        {"-2147483649", -(1LL << 40), 0, false, 0},
        {"99999999999999999999999", 0, 9, false, 0},
        {"11", 0, 10, false, 0},
        {"-1", 0, 10, false, 0},
        {"-", -5, 5, false, 0},
        {"", 0, 9, false, 0},
        {"1e3", 0, 5000, false, 0},
        {"\v\f5", 0, 9, true, 5},
    };
    for (const caso &c : casos) {
        texto t(c.text);
        // Outside the accepted ranges, so a success that stored nothing would be noticed.
        int v = -12345;
        EXPECT_EQ(read_int(t.f, c.lo, c.hi, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Tokens, RealsAreWholeFiniteTokens)
{
    // The library's conversions accept inf, nan and 0x10, but these readers must not. 1e39 is
    // refused because it is beyond the largest float, about 3.4e38.
    struct caso {
        const char *text;
        bool ok;
        float value;
    } casos[] = {
        {"0.200000", true, 0.2f}, {"-3", true, -3.0f},   {".5", true, 0.5f},    {"5.", true, 5.0f},
        {"1e-3", true, 1e-3f},    {"2.5E+2", true, 250}, {"1e38", true, 1e38f}, {"1e39", false, 0},
        {"inf", false, 0},        {"nan", false, 0},     {"0x10", false, 0},    {"1.2.3", false, 0},
        {"1e", false, 0},         {".", false, 0},       {"-.e1", false, 0},    {"3,5", false, 0},
        {"", false, 0},
    };
    for (const caso &c : casos) {
        texto t(c.text);
        float v = -1;
        EXPECT_EQ(read_real(t.f, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    texto t("1e300 1e400");
    double d;
    EXPECT_TRUE(read_real(t.f, d));
    EXPECT_EQ(d, 1e300);
    // 1e400 is too large even for a double.
    EXPECT_FALSE(read_real(t.f, d));
}

TEST(Tokens, ARealReadsAsFormattedInputRoundsIt)
{
    for (const char *s : {"0.1", "123456.789012", "-0.000001", "3.4028234e38", "16777217"}) {
        // Two streams with the same text, since each reader uses up its own.
        texto a(s), b(s);
        float v, w;
        ASSERT_TRUE(read_real(a.f, v)) << s;
        ASSERT_EQ(std::fscanf(b.f, "%f", &w), 1);
        // Comparing bytes demands the same rounding to the last bit: 16777217 is 2^24 + 1, which
        // no float holds, and must become 16777216 both ways.
        EXPECT_EQ(std::memcmp(&v, &w, sizeof v), 0) << s;
    }
}

TEST(Tokens, ARealIsTheNumberTheLibraryReadsFromItsText)
{
    // Either sign, a '+' the faster conversion does not take, no digit before
    // or after the point, the ends of each type's range (subnormals, values
    // that round to the largest or to zero, or overflow), ties of decimal
    // to binary, long mantissas and exponents.
    const char *textos[] = {"+1.5",
                            "-0",
                            "+0.0",
                            ".5",
                            "-5.",
                            "1e-40",
                            "1.4e-45",
                            "7e-46",
                            "1e-50",
                            "3.4028235e38",
                            "3.40282356e38",
                            "3.40282357e38",
                            "-3.4028236e38",
                            "16777217",
                            "16777219",
                            "0.1000000000000000055511151231257827",
                            "2.2250738585072011e-308",
                            "4.9e-324",
                            "2e-324",
                            "1.7976931348623158e308",
                            "1.7976931348623159e308",
                            "123456789012345678901234567890123456789012345678901234567890.5",
                            "1e+0010",
                            "0.000000000000000000000000000000000000000000000000001e50"};
    for (const char *s : textos) {
        // The reference also decides success: 3.40282356e38 still rounds to the largest float,
        // while 3.40282357e38 becomes infinite and must be refused. A value that rounds to zero,
        // such as 1e-50, is finite and accepted.
        float esperado_f = std::strtof(s, nullptr);
        double esperado_d = std::strtod(s, nullptr);
        texto a(s), b(s);
        float v = -1;
        double w = -1;
        EXPECT_EQ(read_real(a.f, v), std::isfinite(esperado_f)) << s;
        if (std::isfinite(esperado_f)) {
            // An ordinary comparison would take -0 for 0; the bytes differ in the sign.
            EXPECT_EQ(std::memcmp(&v, &esperado_f, sizeof v), 0) << s;
        }
        EXPECT_EQ(read_real(b.f, w), std::isfinite(esperado_d)) << s;
        if (std::isfinite(esperado_d)) {
            EXPECT_EQ(std::memcmp(&w, &esperado_d, sizeof w), 0) << s;
        }
    }
}

TEST(Tokens, ARecordShortOfAValueIsNotReadIntoTheNext)
{
    // "nboun nmats nprop noutp poisson" with noutp missing.
    texto t("1 1 3 0.200000\n");
    int a, b, c, d;
    EXPECT_TRUE(read_int(t.f, 0, 99, a));
    EXPECT_TRUE(read_int(t.f, 0, 99, b));
    EXPECT_TRUE(read_int(t.f, 0, 99, c));
    // Reading just the 0 of 0.200000 would pass the next field off as the missing one.
    EXPECT_FALSE(read_int(t.f, 0, 99, d));
}

TEST(Tokens, WordsAreCutAndTheRestOfTheTokenSkipped)
{
    texto t("PORTICO_DE_TRES_ANDARES\v12\fAB\n");
    // Room for seven characters and the terminating null, hence "PORTICO".
    char s[8];
    ASSERT_TRUE(read_word(t.f, s, sizeof s));
    EXPECT_STREQ(s, "PORTICO");
    int n;
    // This succeeds only because the cut-off "_DE_TRES_ANDARES" was skipped; the \v and \f around
    // 12 count as white space.
    ASSERT_TRUE(read_int(t.f, 0, 99, n));
    EXPECT_EQ(n, 12);
    ASSERT_TRUE(read_word(t.f, s, sizeof s));
    EXPECT_STREQ(s, "AB");
    // Only the newline is left, and white space alone is no word.
    EXPECT_FALSE(read_word(t.f, s, sizeof s));
}
