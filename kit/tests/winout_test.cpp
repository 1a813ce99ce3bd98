#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kit/janelas.h"
#include "kit/programa.h"
#include "kit/tests/ecra_teste.h"
#include "kit/winout.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"

namespace {

// A window whose interior starts at screen row 3, column 3.
constexpr int ROW = 3, COL = 3;

struct Campo : testing::Test {
    int w = -1;
    void abre(programa p)
    {
        fresh_screen(p);
        // The frame takes one row and one column, so opening at ROW - 1, COL - 1 puts interior
        // cell 0, 0 at ROW, COL.
        w = open_window(ROW - 1, COL - 1, 6, 40, 15, 1, "", 1, nullptr);
    }
    void SetUp() override { abre(programa::quintaro); }
    // Fills the field's row with a mark, to see how far blanking reaches.
    void marca()
    {
        // Thirty marks reach past the widest field tested, 12 cells, so the first Z left shows
        // where blanking stopped.
        wgotoxy(w, 0, 0);
        wprintf(w, "%s", std::string(30, 'Z').c_str());
    }
};

// Each case's keys typed into a field read by read(&erro): the value, no
// error, every key taken.
template <class Case, size_t N, class Read> void expect_reads(const Case (&cases)[N], Read read)
{
    for (const Case &c : cases) {
        ASSERT_TRUE(key_push_notation(c.keys));
        int erro = 99;
        EXPECT_EQ(read(&erro), c.value) << c.keys;
        EXPECT_EQ(erro, 0) << c.keys;
        EXPECT_EQ(key_queued(), 0) << c.keys;
    }
}

struct IntCase {
    const char *keys;
    int value;
};

TEST_F(Campo, IntegerFieldAcceptsOrAsksAgain)
{
    const IntCase cases[] = {
        {"12{Enter}", 12},
        {"-7{Enter}", -7},
        {"0{Enter}", 0},
        {"12x{Enter}", 12},
        {"99999{Enter}7{Enter}", 7},  // beyond 16 bits: its low 16 bits would be -31073
        {"65537{Enter}8{Enter}", 8},  // and 1
        {"32768{Enter}9{Enter}", 9},
        {"32767{Enter}", 32767},
        {"-32768{Enter}5{Enter}", 5},  // six characters
        {"00{Enter}1{Enter}", 1},
        {"-0{Enter}2{Enter}", 2},
        {"x{Enter}3{Enter}", 3},
        {"123456{Enter}4{Enter}", 4},
        {"1234567890123{Enter}6{Enter}", 6},  // keys past the buffer ignored, still rejected
        {"12345{Enter}", 12345},
        {"ab{Bksp}{Bksp}-1{Enter}", -1},
    };
    expect_reads(cases, [&](int *erro) { return wle_int(w, 0, 0, erro); });
}

TEST_F(Campo, IntegerZeroNeedsPlainEnter)
{
    // "0" ended with Ctrl+Enter is not the text "0\r"; "7" with it is fine.
    for (unsigned k : {unsigned('0'), 10u, unsigned('7'), 10u}) key_push_code(k);
    int erro;
    EXPECT_EQ(wle_int(w, 0, 0, &erro), 7);
}

struct RealCase {
    const char *keys;
    float value;
};

TEST_F(Campo, RealFieldAcceptsOrAsksAgain)
{
    const RealCase cases[] = {
        {"2.5{Enter}", 2.5f},
        {"1e3{Enter}", 1000.0f},
        {"0.0{Enter}", 0.0f},
        {"0{Enter}", 0.0f},
        {"3,5{Enter}", 3.0f},  // a comma ends the number
        {"-1.5e-2{Enter}", -0.015f},
        {"7.{Enter}", 7.0f},
        {"2e{Enter}", 2.0f},  // an exponent without digits is not read
        {"12345678901{Enter}", 12345678901.0f},
        {"0.00{Enter}1{Enter}", 1.0f},
        {".0{Enter}2{Enter}", 2.0f},
        {"123456789012{Enter}3{Enter}", 3.0f},  // 12 characters
        {"abc{Enter}4{Enter}", 4.0f},
        {"inf{Enter}nan{Enter}0x10{Enter}5{Enter}", 5.0f},  // no 0x10 read as 16
        {"1e39{Enter}6{Enter}", 6.0f},                      // beyond single precision
    };
    expect_reads(cases, [&](int *erro) { return wle_float(w, 0, 0, erro); });
}

TEST_F(Campo, PlotterRealFieldTakesNineCharacters)
{
    abre(programa::lumbrax);
    int erro;
    ASSERT_TRUE(key_push_notation("1234567890{Enter}123456789{Enter}"));
    // Single precision cannot hold 123456789 and rounds it to 123456792, but the literal rounds
    // the same way, so the exact comparison holds.
    EXPECT_EQ(wle_float(w, 0, 0, &erro), 123456789.0f);
    EXPECT_EQ(key_queued(), 0);
}

TEST_F(Campo, EscapeIsToldFromTypedMinusOne)
{
    int erro = 0;
    ASSERT_TRUE(key_push_notation("12{Esc}"));
    // Escape and a typed -1 return the same value; only erro separates them, so a caller has to
    // look at it first.
    EXPECT_EQ(wle_int(w, 0, 0, &erro), -1);
    EXPECT_EQ(erro, -1);
    EXPECT_EQ(text_at(ROW, COL, 2), "12");  // left on the screen for the caller

    ASSERT_TRUE(key_push_notation("-1{Enter}"));
    EXPECT_EQ(wle_int(w, 1, 0, &erro), -1);
    EXPECT_EQ(erro, 0);

    ASSERT_TRUE(key_push_notation("3.5{Esc}"));
    EXPECT_EQ(wle_float(w, 2, 0, &erro), -1.0f);
    EXPECT_EQ(erro, -1);
    ASSERT_TRUE(key_push_notation("-1{Enter}"));
    EXPECT_EQ(wle_float(w, 2, 0, &erro), -1.0f);
    EXPECT_EQ(erro, 0);
}

struct BlankCase {
    programa p;
    bool real;
    const char *keys;
    int width;
};

TEST_F(Campo, RejectedEntryIsBlankedToTheFieldWidth)
{
    const BlankCase cases[] = {
        {programa::quintaro, false, "abc{Enter}{Esc}", 6},
        {programa::quintaro, true, "abcdefghi{Enter}{Esc}", 12},
        {programa::lumbrax, true, "abcdefghi{Enter}{Esc}", 10},
    };
    for (const BlankCase &c : cases) {
        abre(c.p);
        marca();
        ASSERT_TRUE(key_push_notation(c.keys));
        int erro;
        if (c.real) wle_float(w, 0, 0, &erro);
        else wle_int(w, 0, 0, &erro);
        EXPECT_EQ(text_at(ROW, COL, c.width + 1), std::string(c.width, ' ') + "Z") << c.keys;
        EXPECT_EQ(screen_cursor_col(), COL) << c.keys;
    }
}

TEST_F(Campo, RetryStartsAtTheFirstCell)
{
    int erro;
    ASSERT_TRUE(key_push_notation("xyz{Enter}7{Enter}"));
    EXPECT_EQ(wle_int(w, 1, 4, &erro), 7);
    EXPECT_EQ(text_at(ROW + 1, COL + 4, 6), "7     ");
}

struct TextCase {
    programa p;
    const char *keys;
    std::string text;
    int dig;
};

// Each case typed into a text field read by read(str, &dig): the text kept,
// its ending code and count.
template <size_t N, class Read> void expect_texts(Campo &t, const TextCase (&cases)[N], Read read)
{
    for (const TextCase &c : cases) {
        t.abre(c.p);
        ASSERT_TRUE(key_push_notation(c.keys));
        char str[40];
        std::memset(str, 'Q', sizeof str);
        int dig = -5;
        EXPECT_EQ(read(str, &dig), 0) << c.keys;
        EXPECT_EQ(std::string(str, c.text.size() + 1), c.text + '\0') << c.keys;
        EXPECT_EQ(dig, c.dig) << c.keys;
        EXPECT_EQ(key_queued(), 0) << c.keys;
    }
}

// The sources are compiled to code page 860: "ç" is the byte the field keeps.
TEST_F(Campo, TextFieldByProgram)
{
    const std::string ced = "ç";
    const TextCase cases[] = {
        {programa::quintaro, "a b{Enter}", "ab\r", 2},
        {programa::quintaro, "{Up}{Down}{Left}{Right}{Enter}", "\r", 0},  // no letters typed
        {programa::quintaro, "{F1}{F10}{PgUp}{PgDn}{Ins}x{Enter}", "x\r", 1},
        {programa::quintaro, "a\t{Del}b{Enter}", "ab\r", 2},
        {programa::quintaro, "Ação{Enter}", "Ação\r", 4},
        {programa::quintaro, "ÇçãõáéíóúâêôàüñÑªºÁÉÍÓÚÂÊÔÃÕÀÒÙÜèìòù{Enter}",
         "ÇçãõáéíóúâêôàüñÑªºÁÉÍÓÚÂÊÔÃÕÀÒÙÜèìòù\r", 36},
        {programa::quintaro, "a£½╔░αßµ±b{Enter}", "ab\r", 2},  // symbols, frame lines, Greek
        {programa::quintaro, "{Enter}", "\r", 0},
        {programa::quintaro, "{Bksp}{Bksp}x{Enter}", "x\r", 1},
        {programa::vesnado, "a bç{Enter}", "a b" + ced + "\r", 4},
        {programa::vesnado, "{Home}{Up}{PgUp}{End}{Down}{PgDn}{F1}x{Enter}", "x\r", 1},
        {programa::vesnado, "xy{Left}{F3}z{Enter}", "xzy\r", 3},
        {programa::orbexa, "{Up}z{Enter}", "z\r", 1},
        {programa::lumbrax, "{Up}\t{Left}ç{Enter}", "ç\t\r", 2},
        {programa::esbovin, "a b{Right}{Enter}", "a b\r", 3},
    };
    expect_texts(*this, cases, [&](char *str, int *dig) { return wgstring(w, 0, 0, str, dig, 40); });
}

// Left, Right, Home, End and Delete move and delete inside the text, as in
// any line editor; typing inserts where the cursor stands.
TEST_F(Campo, TextIsEditedInPlace)
{
    const TextCase cases[] = {
        {programa::quintaro, "abc{Left}{Left}X{Enter}", "aXbc\r", 4},
        {programa::quintaro, "abc{Home}X{Enter}", "Xabc\r", 4},
        {programa::quintaro, "abc{Home}{Del}{Enter}", "bc\r", 2},
        {programa::quintaro, "abc{Left}{Bksp}{Enter}", "ac\r", 2},
        {programa::quintaro, "abc{Home}{Right}{Del}{Enter}", "ac\r", 2},
        {programa::quintaro, "abc{Home}{End}d{Enter}", "abcd\r", 4},
        {programa::quintaro, "ab{Left}{Left}{Left}{Bksp}c{Enter}", "cab\r", 3},  // nothing before the first
        {programa::quintaro, "ab{Right}{Right}{Del}c{Enter}", "abc\r", 3},       // nothing after the last
        {programa::quintaro, "ção{Home}{Del}{Del}a{Enter}", "ao\r", 2},
        {programa::vesnado, "ab{Home}{Del}{Del}{Del}{Enter}", "\r", 0},
    };
    expect_texts(*this, cases, [&](char *str, int *dig) { return wgstring(w, 0, 0, str, dig, 40); });
}

TEST_F(Campo, TheScreenShowsTheTextAndTheCursorWhereTheNextKeyGoes)
{
    struct {
        const char *keys;
        const char *shown;
        int cursor;
    } cases[] = {
        {"abc{Left}{Left}X", "aXbc  ", 2},
        {"abcd{Home}{Del}", "bcd   ", 0},
        {"abcd{Left}{Left}{Bksp}", "acd   ", 1},
        {"ação{Left}", "ação  ", 3},
        {"ab{Up}{F1}", "ab    ", 2},
    };
    for (const auto &c : cases) {
        abre(programa::quintaro);
        ASSERT_TRUE(key_push_notation(c.keys));
        char str[16];
        int dig;
        EXPECT_THROW(wgstring(w, 1, 2, str, &dig, sizeof str), program_end) << c.keys;  // keys ran out
        EXPECT_EQ(text_at(ROW + 1, COL + 2, 6), c.shown) << c.keys;
        EXPECT_EQ(screen_cursor_row(), ROW + 1) << c.keys;
        EXPECT_EQ(screen_cursor_col(), COL + 2 + c.cursor) << c.keys;
    }
}

TEST_F(Campo, TitleFieldKeepsBlanksAndFiltersTheRest)
{
    const TextCase cases[] = {
        {programa::quintaro, "a b{Enter}", "a b\r", 3},
        {programa::quintaro, " x  {Enter}", " x  \r", 4},
        {programa::quintaro, "a\tç{Up}{Enter}", "aç\r", 2},
        {programa::quintaro, "a {Bksp}{Bksp}c d{Enter}", "c d\r", 3},
        {programa::quintaro, "Pórtico ação{Left}{Left}{Left}{Left}da {Enter}", "Pórtico da ação\r", 15},
    };
    expect_texts(*this, cases, [&](char *str, int *dig) { return wgstring_esp(w, 0, 0, str, dig, 40); });
    ASSERT_TRUE(key_push_notation("a b c{Enter}"));
    char str[4];
    int dig;
    EXPECT_EQ(wgstring_esp(w, 0, 0, str, &dig, sizeof str), 0);
    EXPECT_STREQ(str, "a \r") << "a blank counts against the buffer like any character";
}

// A key that finds the field full sounds the bell and the Message line says
// how much the field holds, until the field is left.
TEST_F(Campo, AFullTextFieldSaysSo)
{
    DrawScreen();
    ASSERT_TRUE(key_push_notation("abcd"));
    char str[5];
    int dig;
    EXPECT_THROW(wgstring(w, 0, 0, str, &dig, sizeof str), program_end);
    EXPECT_NE(message_line().find(" Campo cheio: no máximo 3 caracteres"), std::string::npos)
        << message_line();
    ASSERT_TRUE(key_push_notation("abcd{Bksp}e{Enter}"));
    EXPECT_EQ(wgstring(w, 0, 0, str, &dig, sizeof str), 0);
    EXPECT_STREQ(str, "abe\r");
    EXPECT_EQ(message_line(), std::string(66, ' '));
    // A number field says nothing: a text too long for it is refused at Enter.
    ASSERT_TRUE(key_push_notation("1234567{Enter}8{Enter}"));
    int erro;
    EXPECT_EQ(wle_int(w, 1, 0, &erro), 8);
    EXPECT_EQ(message_line(), std::string(66, ' '));
    CloseScreen();
}

TEST_F(Campo, CtrlEnterEndsTheText)
{
    key_push_code('x');
    // Code 10 is stored as it came, so the caller can tell Ctrl+Enter from Enter's "\r".
    key_push_code(10);
    char str[8];
    int dig;
    EXPECT_EQ(wgstring(w, 0, 0, str, &dig, sizeof str), 0);
    EXPECT_STREQ(str, "x\n");
}

TEST_F(Campo, BackspaceTakesBackTheLastCharacter)
{
    ASSERT_TRUE(key_push_notation("ab{Bksp}"));
    char str[8];
    int dig;
    EXPECT_THROW(wgstring(w, 1, 2, str, &dig, sizeof str), program_end);  // keys ran out mid-entry
    // The letter b stood at COL + 3; Backspace blanks that cell and puts the cursor back on it.
    EXPECT_EQ(text_at(ROW + 1, COL + 2, 3), "a  ");
    EXPECT_EQ(screen_cursor_row(), ROW + 1);
    EXPECT_EQ(screen_cursor_col(), COL + 3);  // where b was

    ASSERT_TRUE(key_push_notation("ab{Bksp}c{Enter}"));
    EXPECT_EQ(wgstring(w, 1, 2, str, &dig, sizeof str), 0);
    EXPECT_STREQ(str, "ac\r");
    EXPECT_EQ(text_at(ROW + 1, COL + 2, 3), "ac ");
}

TEST_F(Campo, EscapeLeavesTheCountAlone)
{
    ASSERT_TRUE(key_push_notation("ab{Esc}"));
    char str[8];
    int dig = 42;
    // Escape still closes the text with its own code and a zero, but returns -1 without writing
    // dig.
    EXPECT_EQ(wgstring(w, 0, 0, str, &dig, sizeof str), -1);
    EXPECT_STREQ(str, "ab\x1b");
    EXPECT_EQ(dig, 42);
}

TEST_F(Campo, KeysPastTheBufferAreIgnored)
{
    // Room for three characters, the ending code and the zero.
    ASSERT_TRUE(key_push_notation("abcdefg{Bksp}z{Enter}"));
    char str[6];
    std::memset(str, 'Q', sizeof str);
    int dig;
    // The array has six bytes but only five are offered, so the last Q proves the limit is kept.
    // Backspace removes c, the last character accepted, not the ignored g, and z takes its place.
    EXPECT_EQ(wgstring(w, 0, 0, str, &dig, 5), 0);
    EXPECT_EQ(std::string(str, 6), std::string("abz\r\0Q", 6));
    EXPECT_EQ(dig, 3);
    EXPECT_EQ(text_at(ROW, COL, 4), "abz ");
}

TEST_F(Campo, BlankingCoversTheLongerOfTwoWidths)
{
    marca();
    // The larger of 9 and 4 counts: columns 2 to 10 are blanked and column 11 keeps its mark. With
    // 1 and 4 below, columns 2 to 5 are.
    wlinha(w, 0, 2, 9, 4);
    EXPECT_EQ(text_at(ROW, COL, 12), "ZZ         Z");
    marca();
    wlinha(w, 0, 2, 1, 4);
    EXPECT_EQ(text_at(ROW, COL, 7), "ZZ    Z");
    EXPECT_EQ(screen_cursor_col(), COL + 2);
    EXPECT_EQ(screen_cursor_row(), ROW);
}

}  // namespace

// A field that offers a value: Enter keeps it, a character typed replaces
// it, the editing keys change it, F10 ends the field when the caller lets it.
struct InicioCase {
    const char *inicial, *keys;
    float value;
    int erro;
};

TEST_F(Campo, AnInitialTextIsKeptReplacedOrEdited)
{
    const InicioCase cases[] = {
        {"2.5", "{Enter}", 2.5f, 0},
        {"2.5", "7{Enter}", 7.0f, 0},
        {"2.5", "{Bksp}3{Enter}", 2.3f, 0},
        {"25", "{Home}1{Enter}", 125.0f, 0},
        {"25", "{Left}{Del}{Enter}", 2.0f, 0},
        {"25", "{Left}0{Enter}", 205.0f, 0},
        {"25", "{Up}{PgDn}{F1}{Enter}", 25.0f, 0},  // keys that edit nothing keep it whole
        {"25", "{Up}7{Enter}", 7.0f, 0},
        {"25", "{F10}", 25.0f, CAMPO_RESTO},
        {"25", "3{F10}", 3.0f, CAMPO_RESTO},
        {"-1.2345679e+10", "{Enter}", -1.2345679e10f, 0},  // longer than a text typed may be
        {"-1.2345679e+10", "{End}{Bksp}1{Enter}7{Enter}", 7.0f, 0},
        {"0.00", "{Enter}8{Enter}", 8.0f, 0},  // refused: the field is asked empty
    };
    for (const InicioCase &c : cases) {
        ASSERT_TRUE(key_push_notation(c.keys));
        int erro = 99;
        EXPECT_EQ(wle_float(w, 0, 0, &erro, {c.inicial, true}), c.value) << c.inicial << " " << c.keys;
        EXPECT_EQ(erro, c.erro) << c.inicial << " " << c.keys;
        EXPECT_EQ(key_queued(), 0) << c.inicial << " " << c.keys;
    }
    int erro;
    ASSERT_TRUE(key_push_notation("{F10}{Enter}"));  // F10 does nothing unless the caller lets it
    EXPECT_EQ(wle_int(w, 0, 0, &erro, {"-32768"}), -32768);
    EXPECT_EQ(erro, 0);
    ASSERT_TRUE(key_push_notation("9{Esc}"));
    EXPECT_EQ(wle_int(w, 0, 0, &erro, {"12", true}), -1);
    EXPECT_EQ(erro, -1);
}

TEST_F(Campo, TheInitialTextShowsAndGoesWhenTypedOver)
{
    marca();
    ASSERT_TRUE(key_push_notation("x"));
    char str[16];
    int dig;
    EXPECT_THROW(wgstring(w, 0, 0, str, &dig, sizeof str, {"Portal"}), program_end);
    EXPECT_EQ(text_at(ROW, COL, 8), "x     ZZ");
    EXPECT_EQ(screen_cursor_col(), COL + 1);
    const TextCase cases[] = {
        {programa::quintaro, "{Enter}", "Portal\r", 6},
        {programa::quintaro, "{Bksp}{Bksp}{Enter}", "Port\r", 4},
        {programa::quintaro, "Viga{Enter}", "Viga\r", 4},
    };
    expect_texts(*this, cases, [&](char *s, int *d) { return wgstring(w, 0, 0, s, d, 40, {"Portal"}); });
    ASSERT_TRUE(key_push_notation("{F10}"));
    EXPECT_EQ(wgstring(w, 0, 0, str, &dig, sizeof str, {"Portal", true}), CAMPO_RESTO);
    EXPECT_EQ(std::string(str), "Portal\r");
}

// The initial text of a real is the field's value as an engineer types it,
// plain decimals where they fit the field, and reads back as the same value,
// exactly.
TEST_F(Campo, TheTextOfARealReadsBackAsIt)
{
    const std::pair<float, const char *> textos[] = {
        {25.0f, "25"},
        {10.0f, "10"},
        {250.0f, "250"},
        {-20.0f, "-20"},
        {0.1f, "0.1"},
        {1.35f, "1.35"},
        {0.002604167f, "0.002604167"},
        {29000000.0f, "29000000"},
        {1.943e-05f, "0.00001943"},
        {1e-7f, "0.0000001"},
        {1e-12f, "1e-12"},
        {3.4e38f, "3.4e+38"},
        {-0.0f, "0"},
    };
    for (const auto &[v, t] : textos) EXPECT_EQ(texto_real(v), t) << v;
    EXPECT_EQ(texto_int(-7), "-7");
    std::vector<float> v = {1e-7f, 1.943e-05f, 3.4e38f, -1.17549435e-38f, 12345678901.0f, 0.3f};
    unsigned x = 12345;
    for (int i = 0; i < 2000; i++) {
        x = x * 1103515245u + 12345u;
        float f;
        std::memcpy(&f, &x, sizeof f);
        if (std::isfinite(f)) v.push_back(f);
    }
    for (float f : v) {
        std::string t = texto_real(f);
        ASSERT_TRUE(key_push_notation("{Enter}"));
        int erro;
        EXPECT_EQ(wle_float(w, 0, 0, &erro, {t.c_str()}), f) << t;
        EXPECT_LE(t.size(), 15u) << t;
    }
}
