#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwctype>

#include <set>
#include <string>

#include "platform/cp860.h"
#include "platform/terminal.h"

namespace {

// The system's own converter is the independent reference for 128-255.
std::string iconv_utf8(unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-8", "CP860");
    if (cd == (iconv_t)-1) return "";
    char in[1] = {(char)byte}, out[8];
    char *ip = in, *op = out;
    size_t il = 1, ol = sizeof out;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    return r == (size_t)-1 ? "" : std::string(out, op - out);
}

// Number of code points in s, or -1 when s is not well-formed UTF-8.
int code_points(const std::string &s)
{
    int n = 0;
    for (size_t i = 0; i < s.size(); n++) {
        unsigned char c = s[i];
        size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (len == 0 || i + len > s.size()) return -1;
        for (size_t k = 1; k < len; k++)
            if (((unsigned char)s[i + k] & 0xC0) != 0x80) return -1;
        i += len;
    }
    return n;
}

}  // namespace

TEST(Cp860Table, UpperHalfAgreesWithTheSystemConverter)
{
    if (iconv_utf8(0x80).empty()) GTEST_SKIP() << "no CP860 converter on this system";
    for (int b = 128; b < 256; b++) EXPECT_EQ(cp860_utf8[b], iconv_utf8((unsigned char)b)) << "byte " << b;
}

TEST(Cp860Table, ControlCodesShowTheirPcGlyphs)
{
    // The glyphs have no CP860 code, so they are written as their UTF-8 bytes.
    const struct {
        int byte;
        const char *utf8;
    } cases[] = {
        {1, "\xe2\x98\xba"},    // white smiling face
        {2, "\xe2\x98\xbb"},    // black smiling face
        {3, "\xe2\x99\xa5"},    // heart
        {7, "\xe2\x80\xa2"},    // bullet
        {13, "\xe2\x99\xaa"},   // eighth note
        {16, "\xe2\x96\xba"},   // right-pointing pointer
        {24, "\xe2\x86\x91"},   // up arrow
        {27, "\xe2\x86\x90"},   // left arrow
        {31, "\xe2\x96\xbc"},   // down-pointing triangle
        {127, "\xe2\x8c\x82"},  // house
        {0, " "},
    };
    for (const auto &c : cases) EXPECT_STREQ(cp860_utf8[c.byte], c.utf8) << c.byte;
}

TEST(Cp860Table, EveryCodeIsOneCharacterAndPrintableOnesAreThemselves)
{
    std::set<std::string> seen;
    for (int b = 0; b < 256; b++) {
        EXPECT_EQ(code_points(cp860_utf8[b]), 1) << "byte " << b;
        if (b > 32 && b < 127) {
            EXPECT_EQ(std::string(cp860_utf8[b]), std::string(1, (char)b));
        }
        if (b != 0) {
            EXPECT_TRUE(seen.insert(cp860_utf8[b]).second) << "byte " << b << " shows as another byte";
        }
    }
}

TEST(Cp860Table, SourceLiteralsBecomeTheBytesTheTableShows)
{
    // "ã" and "╔" are written in UTF-8 here and compiled to CP860.
    const unsigned char a_tilde = (unsigned char)"ã"[0], corner = (unsigned char)"╔"[0];
    EXPECT_STREQ(cp860_utf8[a_tilde], "\xc3\xa3");
    EXPECT_STREQ(cp860_utf8[corner], "\xe2\x95\x94");
}

// The reference: the byte's character, its case changed by the C library,
// and the code page 860 byte of the result (none: the byte has no other case
// here). The accented letters are the Latin ones above 127 (ß and µ stand
// for the Greek β and μ in this code page).
TEST(Cp860Letters, CasesAndAccentedLettersAgreeWithTheSystem)
{
    if (iconv_utf8(0x80).empty() || !std::setlocale(LC_CTYPE, "C.UTF-8"))
        GTEST_SKIP() << "no converter or locale";
    auto character = [](int b) {
        std::string utf8 = b < 128 ? std::string(1, (char)b) : iconv_utf8((unsigned char)b);
        wchar_t wc = 0;
        std::mbstate_t st{};
        std::mbrtowc(&wc, utf8.data(), utf8.size(), &st);
        return wc;
    };
    auto byte_of = [&](wchar_t wc, int b) {
        for (int k = 1; k < 256; k++)
            if (character(k) == wc) return k;
        return b;
    };
    int accented = 0;
    for (int b = 1; b < 256; b++) {
        wchar_t wc = character(b);
        ASSERT_NE(wc, 0) << b;
        EXPECT_EQ(cp860_lower((unsigned char)b), byte_of((wchar_t)std::towlower((wint_t)wc), b))
            << "byte " << b;
        EXPECT_EQ(cp860_upper((unsigned char)b), byte_of((wchar_t)std::towupper((wint_t)wc), b))
            << "byte " << b;
        bool latin = std::iswalpha((wint_t)wc) && wc >= 0xAA && wc < 0x250 && wc != 0xDF && wc != 0xB5;
        EXPECT_EQ(cp860_accented_letter((unsigned char)b), b >= 128 && latin) << "byte " << b;
        accented += cp860_accented_letter((unsigned char)b);
    }
    EXPECT_EQ(accented, 27 + 2 + 8 + 1);  // 128-154, Ù Ó, á to º, Ò
    std::setlocale(LC_CTYPE, "C");
}

TEST(Cp860Names, ConvertedBothWays)
{
    // "Ação/Ω.RES" compiled to code page 860, and its UTF-8 form.
    const std::string cp = "Ação/Ω.RES", utf8 = "A\xc3\xa7\xc3\xa3o/\xce\xa9.RES";
    EXPECT_EQ(cp860_to_utf8(cp), utf8);
    std::string back;
    EXPECT_TRUE(utf8_to_cp860(utf8, &back));
    EXPECT_EQ(back, cp);
    EXPECT_EQ(cp860_to_utf8("a\x01b"), "a\x01b") << "control codes are not glyphs in names";
    for (const char *bad : {"\xe2\x82\xac", "a\xc3", "\x80x", "\xc3\x28"})  // a euro sign, cut, stray, broken
        EXPECT_FALSE(utf8_to_cp860(bad, &back)) << testing::PrintToString(std::string(bad));
}

TEST(AttributeSgr, PcColoursMapToAnsi)
{
    const struct {
        unsigned char color;
        const char *sgr;
    } cases[] = {
        {0x07, "\x1b[0;37;40m"},    // light grey on black
        {0x1F, "\x1b[0;97;44m"},    // white on blue
        {0x4E, "\x1b[0;93;41m"},    // yellow on red
        {0x30, "\x1b[0;30;46m"},    // black on cyan
        {0x62, "\x1b[0;32;43m"},    // green on brown
        {0x59, "\x1b[0;94;45m"},    // light blue on magenta
        {0x08, "\x1b[0;90;40m"},    // dark grey
        {0x8C, "\x1b[0;91;40;5m"},  // blinking light red
        {0xF3, "\x1b[0;36;47;5m"},  // blinking cyan on light grey
    };
    for (const auto &c : cases) EXPECT_EQ(attr_sgr(c.color), c.sgr) << std::hex << (int)c.color;
}
