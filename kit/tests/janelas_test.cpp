#include <gtest/gtest.h>

#include <cstring>

#include "kit/tests/ecra_teste.h"
#include "platform/progend.h"

namespace {

using Janelas = KitScreen;

constexpr unsigned char WHITE = 15, BLUE = 1, YELLOW = 14;

// The shadow of a window framed by rows top..bottom and columns left..right:
// blue on black over the characters of `under`, in the two columns right of
// rows top+1..bottom+1 and on row bottom+1 from column left+2.
void expect_shadow(const std::vector<cell_info> &under, int top, int left, int bottom, int right)
{
    auto shaded = [&](int r, int c) {
        EXPECT_EQ(cell_at(r, c).chr, under[r * SCREEN_COLS + c].chr) << r << "," << c;
        EXPECT_EQ(cell_at(r, c).color, 1) << r << "," << c;
    };
    for (int r = top + 1; r <= bottom + 1; r++)
        for (int c = right + 1; c <= right + 2; c++) shaded(r, c);
    for (int c = left + 2; c <= right; c++) shaded(bottom + 1, c);
}

TEST_F(Janelas, SeventeenthWindowIsRefusedAndFreedSlotsAreReusedLowestFirst)
{
    for (int i = 0; i < MAX_WINDOWS; i++) ASSERT_EQ(open_window(0, 0, 3, 5, 7, 0, nullptr, 0, nullptr), i);
    auto before = snapshot();
    EXPECT_EQ(open_window(10, 10, 5, 20, WHITE, BLUE, "X", 3, nullptr), -1);
    EXPECT_EQ(differs(before), "");
    close_window(9);
    free_window(4);
    EXPECT_EQ(open_window(0, 0, 3, 5, 7, 0, nullptr, 0, nullptr), 4);
    EXPECT_EQ(open_window(0, 0, 3, 5, 7, 0, nullptr, 0, nullptr), 9);
    EXPECT_EQ(open_window(0, 0, 3, 5, 7, 0, nullptr, 0, nullptr), -1);
}

TEST_F(Janelas, EmptySlotsAndBadHandlesAreIgnored)
{
    pattern();
    auto before = snapshot();
    for (int num : {-1, 3, MAX_WINDOWS, 200}) {
        close_window(num);
        free_window(num);
        hide_window(num);
        show_window(num);
        wmove(num, 1, 1);
        wputs(num, "abc");
        wcls(num);
    }
    EXPECT_EQ(differs(before), "");
}

TEST_F(Janelas, DoubleFrameWithShadowKeepsShadowCharacters)
{
    pattern();
    auto before = snapshot();
    int w = open_window(2, 3, 5, 10, WHITE, BLUE, nullptr, 3, nullptr);
    const unsigned char attr = 1 * 16 + 15;
    EXPECT_EQ(text_at(2, 3, 10), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(text_at(3, 3, 10), "\xBA        \xBA");
    EXPECT_EQ(text_at(6, 3, 10), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
    for (int r = 2; r <= 6; r++)
        for (int c = 3; c <= 12; c++) EXPECT_EQ(cell_at(r, c).color, attr) << r << "," << c;
    expect_shadow(before, 2, 3, 6, 12);  // columns 13-14 of rows 3..7, row 7 from column 5
    // The corners of the save area outside the shadow are untouched.
    for (auto [r, c] : {std::pair{2, 13}, {2, 14}, {7, 3}, {7, 4}})
        EXPECT_EQ(cell_at(r, c).color, before[r * 80 + c].color) << r << "," << c;
    close_window(w);
    EXPECT_EQ(differs(before), "");
}

TEST_F(Janelas, SingleFrame)
{
    open_window(0, 0, 3, 4, 7, 0, nullptr, 0, nullptr);
    EXPECT_EQ(text_at(0, 0, 4), "\xDA\xC4\xC4\xBF");
    EXPECT_EQ(text_at(1, 0, 4), "\xB3  \xB3");
    EXPECT_EQ(text_at(2, 0, 4), "\xC0\xC4\xC4\xD9");
}

TEST_F(Janelas, OverlappingWindowsRestoreExactlyInReverseOrder)
{
    struct place {
        unsigned char y1, x1, y2, x2, type;
    };
    // The last ones touch the right edge and the bottom row, where the
    // save area reaches past the screen.
    const place cases[][2] = {
        {{2, 3, 10, 30, 3}, {5, 10, 8, 40, 18}},
        {{0, 0, 25, 80, 1}, {10, 20, 5, 20, 19}},
        {{20, 60, 5, 20, 3}, {18, 50, 7, 30, 34}},
        {{22, 12, 3, 68, 0}, {22, 0, 3, 12, 2}},
    };
    for (const auto &pair : cases) {
        pattern();
        auto start = snapshot();
        int a = open_window(pair[0].y1, pair[0].x1, pair[0].y2, pair[0].x2, WHITE, BLUE, " A ", pair[0].type,
                            nullptr);
        wputs(a, "text in the first window");
        auto with_a = snapshot();
        int b = open_window(pair[1].y1, pair[1].x1, pair[1].y2, pair[1].x2, YELLOW, 4, " B ", pair[1].type,
                            nullptr);
        close_window(b);
        EXPECT_EQ(differs(with_a), "") << (int)pair[1].y1 << "," << (int)pair[1].x1;
        close_window(a);
        EXPECT_EQ(differs(start), "") << (int)pair[0].y1 << "," << (int)pair[0].x1;
    }
}

TEST_F(Janelas, WindowAtTheRightEdgeLeavesTheNextRowAlone)
{
    pattern();
    auto before = snapshot();
    int w = open_window(5, 70, 4, 10, WHITE, BLUE, nullptr, 2, nullptr);
    // The shadow columns 80 and 81 lie off the screen: columns 0 and 1 of
    // the rows below must not change.
    for (int r = 6; r <= 9; r++)
        for (int c = 0; c < 2; c++) EXPECT_EQ(cell_at(r, c).color, before[r * 80 + c].color) << r;
    close_window(w);
    EXPECT_EQ(differs(before), "");
}

TEST_F(Janelas, TitlePlacement)
{
    struct {
        unsigned char width;
        const char *title;
        int offset;
    } cases[] = {
        {13, "ABCDEFGH", 2},  // (13 - 8) / 2
        {12, "ABCDEF", 3},    // centred exactly
        {40, " ERRO! ", 16},  // (40 - 7) / 2
    };
    for (auto &t : cases) {
        pattern();
        int w = open_window(4, 10, 3, t.width, WHITE, BLUE, t.title, 0, nullptr);
        int len = (int)std::strlen(t.title);
        EXPECT_EQ(text_at(4, 10 + t.offset, len), t.title) << t.title;
        EXPECT_EQ(cell_at(4, 10 + t.offset - 1).chr, 0xC4) << t.title;
        EXPECT_EQ(cell_at(4, 10 + t.offset + len).chr, 0xC4) << t.title;
        for (int i = 0; i < len; i++) EXPECT_EQ(cell_at(4, 10 + t.offset + i).color, 0x1F);
        close_window(w);
    }
}

TEST_F(Janelas, TitleWiderThanTheWindowStaysOnItsFrame)
{
    pattern();
    auto before = snapshot();
    int w = open_window(4, 10, 3, 6, WHITE, BLUE, "0123456789", 0, nullptr);
    // (6 - 10) / 2 = -2: the title would start two columns left of the frame.
    EXPECT_EQ(text_at(4, 10, 6), "234567");
    EXPECT_EQ(cell_at(4, 9).chr, before[4 * 80 + 9].chr);
    EXPECT_EQ(cell_at(4, 16).chr, before[4 * 80 + 16].chr);
    close_window(w);
    EXPECT_EQ(differs(before), "");
}

TEST_F(Janelas, OpeningAnimationFrameSizes)
{
    // The error window, 3 x 40: 18 frames growing from 2 x 4 to 2 x 38
    // around the centre column x1 + 19.
    auto f = opening_frames(15, 10, 3, 40);
    ASSERT_EQ(f.size(), 18u);
    for (int k = 1; k <= 18; k++) {
        const frame_box &b = f[k - 1];
        EXPECT_EQ(b.row, 15) << k;
        EXPECT_EQ(b.height, 2) << k;
        EXPECT_EQ(b.width, 2 * k + 2) << k;
        EXPECT_EQ(b.col, 29 - k) << k;
    }
    // A tall window, 12 x 5 (interior 10 x 3): rows step by one, columns by
    // 0.3; n = 5 gives 4 frames.
    auto t = opening_frames(0, 0, 12, 5);
    ASSERT_EQ(t.size(), 4u);
    const frame_box tall[] = {{4, 1, 4, 3}, {3, 0, 6, 3}, {2, 0, 8, 4}, {1, 0, 10, 4}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(t[k].row, tall[k].row) << k;
        EXPECT_EQ(t[k].col, tall[k].col) << k;
        EXPECT_EQ(t[k].height, tall[k].height) << k;
        EXPECT_EQ(t[k].width, tall[k].width) << k;
    }
    EXPECT_TRUE(opening_frames(0, 0, 3, 4).empty());  // n = 1: only the final frame
    // 21 x 42 (interior 19 x 40): dy = 0.475 in single precision, just below
    // 0.475, so 2 dy + 0.05 stays below 1 and the first frame is 2 rows high.
    EXPECT_EQ(opening_frames(0, 0, 21, 42).front().height, 2);
}

TEST_F(Janelas, AnimationLeavesOnlyTheFinalPicture)
{
    pattern();
    int w = open_window(6, 8, 9, 30, WHITE, BLUE, " T ", 3, nullptr);
    auto plain = snapshot();
    close_window(w);
    open_window(6, 8, 9, 30, WHITE, BLUE, " T ", 3 + 16, nullptr);
    EXPECT_EQ(differs(plain), "");
}

TEST_F(Janelas, OptionTextsFillTheInterior)
{
    char options[4][40] = {"Primeira", "", "Terceira opcao longa", "Quarta"};
    pattern();
    auto before = snapshot();
    int w = open_window(2, 2, 6, 12, WHITE, BLUE, nullptr, 4, &options[0][0]);
    EXPECT_EQ(text_at(3, 3, 10), "Primeira  ");
    EXPECT_EQ(cell_at(4, 3).chr, ' ');           // empty text: row left as cleared
    EXPECT_EQ(text_at(5, 3, 10), "Terceira o");  // cut at the interior width
    EXPECT_EQ(text_at(6, 3, 6), "Quarta");
    EXPECT_EQ(cell_at(3, 3).color, 0x1F);
    EXPECT_EQ(wgety(w), 3);
    EXPECT_EQ(wgetx(w), 6);
    close_window(w);
    EXPECT_EQ(differs(before), "");
    char none[2][40] = {"", ""};
    w = open_window(2, 2, 4, 12, WHITE, BLUE, nullptr, 4, &none[0][0]);
    EXPECT_EQ(wgetx(w), 255);
    EXPECT_EQ(wgety(w), 0);
}

class Escrita : public KitScreen {
protected:
    int w = -1;
    // A 5 x 12 window: interior 3 rows of 10 columns at rows 11..13, columns 21..30.
    void SetUp() override
    {
        KitScreen::SetUp();
        w = open_window(10, 20, 5, 12, WHITE, BLUE, nullptr, 0, nullptr);
        wtcolor(w, YELLOW, BLUE);
    }
    std::string row(int r) { return text_at(11 + r, 21, 10); }
};

TEST_F(Escrita, ExactWidthLeavesTheCursorOnTheLastColumnThenWraps)
{
    wprintf(w, "%s", "0123456789");
    EXPECT_EQ(wgetx(w), 9);
    EXPECT_EQ(wgety(w), 0);
    EXPECT_EQ(row(1), "          ");
    wputch(w, 'X');
    EXPECT_EQ(wgety(w), 1);
    EXPECT_EQ(wgetx(w), 0);
    EXPECT_EQ(row(1), "X         ");
    EXPECT_EQ(cell_at(12, 21).color, 0x1E);
}

TEST_F(Escrita, WrapOnTheLastRowScrollsUp)
{
    wputs(w, "aaaaaaaaaabbbbbbbbbbcccccccccc");
    EXPECT_EQ(row(2), "cccccccccc");
    wputch(w, 'd');
    EXPECT_EQ(row(0), "bbbbbbbbbb");
    EXPECT_EQ(row(1), "cccccccccc");
    EXPECT_EQ(row(2), "d         ");
    for (int c = 21; c <= 30; c++) EXPECT_EQ(cell_at(13, c).color, 0x1E) << c;
    EXPECT_EQ(wgety(w), 2);
    EXPECT_EQ(wgetx(w), 0);
    EXPECT_EQ(text_at(10, 20, 12), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");  // frame untouched
}

TEST_F(Escrita, ControlCodes)
{
    struct {
        const char *text;
        const char *row0;
        int cx;
    } cases[] = {
        {"ab\tc", "abZZZZcZZZ", 6},   // tab passes over four columns, leaving them
        {"abc\rX", "XbcZZZZZZZ", 0},  // carriage return: column 0 of the same row
        {"ab\bX", "aXZZZZZZZZ", 1},   // backspace: the next character overwrites
        {"a\ab", "a\abZZZZZZZ", 2},   // other control codes are written as glyphs
        {"\b\bX", "XZZZZZZZZZ", 0},   // backing up before row 0 stays in the interior
    };
    for (auto &t : cases) {
        wcls(w);
        wputs(w, "ZZZZZZZZZZ");
        wgotoxy(w, 0, 0);
        auto before = snapshot();
        wputs(w, t.text);
        EXPECT_EQ(row(0), t.row0) << t.text;
        EXPECT_EQ(wgetx(w), t.cx) << t.text;
        EXPECT_EQ(wgety(w), 0) << t.text;
        for (int r = 0; r < 25; r++)  // nothing outside row 0 of the interior changed
            for (int c = 0; c < 80; c++)
                if (r != 11 || c < 21 || c > 30) {
                    ASSERT_EQ(cell_at(r, c).chr, before[r * 80 + c].chr) << t.text;
                }
    }
}

TEST_F(Escrita, BackspaceAtTheStartOfARowGoesToTheEndOfTheRowAbove)
{
    wputs(w, "abc\n\bZ");
    EXPECT_EQ(row(0), "abc      Z");
    EXPECT_EQ(wgety(w), 0);
    EXPECT_EQ(wgetx(w), 9);
}

TEST_F(Escrita, LineFeedOnTheBottomRowScrolls)
{
    wputs(w, "one\ntwo\nthree");
    EXPECT_EQ(row(2), "three     ");
    wputch(w, '\n');
    EXPECT_EQ(row(0), "two       ");
    EXPECT_EQ(row(1), "three     ");
    EXPECT_EQ(row(2), "          ");
    EXPECT_EQ(wgety(w), 2);
    EXPECT_EQ(wgetx(w), 255);
    wputch(w, 'x');
    EXPECT_EQ(row(2), "x         ");
}

TEST_F(Escrita, ClearingUsesTheWindowAttributeScrollingTheTextAttribute)
{
    wputs(w, "abc");
    wcls(w);
    for (int c = 21; c <= 30; c++) EXPECT_EQ(cell_at(11, c).color, 31);
    EXPECT_EQ(wgetx(w), 255);
    EXPECT_EQ(wgety(w), 0);
    wputs(w, "r0\nr1\nr2");
    wscroll_dw(w);
    EXPECT_EQ(row(0), "r1        ");
    EXPECT_EQ(row(1), "r2        ");
    for (int c = 21; c <= 30; c++) EXPECT_EQ(cell_at(13, c).color, 30);
    EXPECT_EQ(cell_at(11, 21).color, 30);  // the moved row keeps its own attribute
    wscroll_up(w);
    EXPECT_EQ(row(0), "          ");
    EXPECT_EQ(row(1), "r1        ");
    EXPECT_EQ(row(2), "r2        ");
    for (int c = 21; c <= 30; c++) EXPECT_EQ(cell_at(11, c).color, 30);
    EXPECT_EQ(wgety(w), 2);  // scrolling leaves the text cursor alone
}

TEST_F(Escrita, CursorPlacement)
{
    screen_cursor_to(0, 0);
    wgotoxy(w, 1, 4);
    EXPECT_EQ(screen_cursor_row(), 0);
    EXPECT_EQ(wgetx(w), 3);
    wputch(w, 'Q');
    EXPECT_EQ(cell_at(12, 25).chr, 'Q');
    wgoto_XY(w, 2, 7);
    EXPECT_EQ(screen_cursor_row(), 13);
    EXPECT_EQ(screen_cursor_col(), 28);
    wputch(w, 'R');
    EXPECT_EQ(screen_cursor_col(), 28);  // the hardware cursor does not follow
    EXPECT_EQ(cell_at(13, 28).chr, 'R');
}

TEST_F(Escrita, WcolorRepaintsFrameAndInteriorKeepingCharacters)
{
    wputs(w, "abc");
    wcolor(w, 0, 7);
    for (int r = 10; r <= 14; r++)
        for (int c = 20; c <= 31; c++) EXPECT_EQ(cell_at(r, c).color, 0x70);
    EXPECT_EQ(row(0), "abc       ");
    EXPECT_EQ(cell_at(10, 20).chr, 0xDA);
}

TEST_F(Escrita, ReadingALine)
{
    char buf[20];
    key_push_notation("ab{Bksp}c{Up}d{Enter}");
    wgets(w, buf, sizeof buf);
    EXPECT_STREQ(buf, "acd");
    EXPECT_EQ(row(0), "acd       ");
    EXPECT_EQ(wgety(w), 1);  // the closing line feed
    EXPECT_EQ(wgetx(w), 255);

    key_push_notation("{Bksp}xyzw{Enter}");
    wgets(w, buf, 3);
    EXPECT_STREQ(buf, "xy");  // keys past the capacity are ignored
    EXPECT_EQ(row(1), "xy        ");

    int n = 0;
    float f = 0;
    key_push_notation("12 3.5{Enter}");
    EXPECT_EQ(wscanf(w, "%d %f", &n, &f), 2);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(f, 3.5f);

    key_push_notation("k");
    EXPECT_EQ(wgetche(w), 'k');
    EXPECT_EQ(screen_cursor_get_shape(), cursor_shape::hidden);
}

class Escolha : public KitScreen {
protected:
    int w = -1;
    unsigned char attr = 0x1F, bar = 0xF1;
    void open(int options)
    {
        w = open_window(3, 5, (unsigned char)(options + 2), 20, WHITE, BLUE, nullptr, 3, nullptr);
        for (int i = 0; i < options; i++) {
            wgotoxy(w, (unsigned char)i, 0);
            wprintf(w, "option %d", i);
        }
    }
    unsigned char row_attr(int r) { return cell_at(4 + r, 6).color; }
};

TEST_F(Escolha, SingleOptionAlwaysGivesZero)
{
    open(1);
    key_push_notation("{Up}{Down} {Up}{Enter}");
    EXPECT_EQ(select(w), 0);
}

TEST_F(Escolha, WrapsBothWaysAndRemembersEscape)
{
    open(6);
    key_push_notation("{Up}{Enter}");
    EXPECT_EQ(select(w), 5);
    key_push_notation("{Down}{Enter}");
    EXPECT_EQ(select(w), 0);  // starts on the last choice, 5, and wraps to 0
    key_push_notation(" {Down}{Left}x{Esc}");
    EXPECT_EQ(select(w), -1);
    key_push_code(10);
    EXPECT_EQ(select(w), 2);  // starts where the bar was left
    for (int r = 0; r < 6; r++) EXPECT_EQ(row_attr(r), attr) << r;
}

TEST_F(Escolha, HighlightSwapsInkAndPaperOverTheWholeRow)
{
    open(4);
    key_push_notation("{Down}");
    EXPECT_THROW(select(w), program_end);  // keys run out while option 1 is lit
    for (int c = 6; c <= 23; c++) EXPECT_EQ(cell_at(5, c).color, bar) << c;
    EXPECT_EQ(cell_at(5, 5).color, attr);  // frame
    EXPECT_EQ(cell_at(5, 24).color, attr);
    EXPECT_EQ(row_attr(0), attr);
    EXPECT_EQ(text_at(5, 6, 8), "option 1");
}

TEST_F(Janelas, HideAndShowAreIdempotentAndTakeTheNewBackground)
{
    pattern();
    auto start = snapshot();
    int w = open_window(5, 5, 6, 20, WHITE, BLUE, " W ", 3, nullptr);
    wputs(w, "picture");
    hide_window(w);
    EXPECT_EQ(differs(start), "");
    hide_window(w);
    EXPECT_EQ(differs(start), "");
    // The background changes while the window is hidden.
    for (int r = 0; r < 25; r++)
        for (int c = 0; c < 80; c++) cell_at(r, c) = {'#', 0x42};
    auto changed = snapshot();
    show_window(w);
    EXPECT_EQ(text_at(6, 6, 7), "picture");
    EXPECT_EQ(cell_at(7, 25).chr, start[7 * 80 + 25].chr);  // the shadow picture as it was
    show_window(w);
    EXPECT_EQ(text_at(6, 6, 7), "picture");
    hide_window(w);
    EXPECT_EQ(differs(changed), "");
    show_window(w);
    close_window(w);
    EXPECT_EQ(differs(changed), "");
}

TEST_F(Janelas, MovingAShadowedWindowCastsItsShadowOnTheNewBackground)
{
    pattern();
    auto start = snapshot();
    int w = open_window(5, 20, 6, 20, WHITE, BLUE, " M ", 3, nullptr);
    wputs(w, "inside");
    wmove(w, 0, -5);
    // The old place shows the background again where the window left it.
    for (int r = 5; r <= 11; r++)
        for (int c = 37; c <= 41; c++) EXPECT_EQ(cell_at(r, c).chr, start[r * 80 + c].chr) << r << "," << c;
    EXPECT_EQ(cell_at(5, 36).color, start[5 * 80 + 36].color);  // right of the top row
    // The window at its new place, its shadow over the new background.
    EXPECT_EQ(cell_at(5, 15).chr, 0xC9);
    EXPECT_EQ(text_at(6, 16, 6), "inside");
    expect_shadow(start, 5, 15, 10, 34);
    for (int c = 15; c <= 16; c++) EXPECT_EQ(cell_at(11, c).color, start[11 * 80 + c].color) << c;
    close_window(w);
    EXPECT_EQ(differs(start), "");
}

TEST_F(Janelas, MovingAHiddenWindowKeepsItHidden)
{
    pattern();
    auto start = snapshot();
    int w = open_window(5, 20, 6, 20, WHITE, BLUE, nullptr, 0, nullptr);
    wputs(w, "moved");
    hide_window(w);
    wmove(w, 3, 4);
    EXPECT_EQ(differs(start), "");
    show_window(w);
    EXPECT_EQ(text_at(9, 25, 5), "moved");
    // Without a shadow the cells beside the window are the new background.
    for (int r = 8; r <= 14; r++)
        for (int c = 44; c <= 45; c++)
            EXPECT_EQ(cell_at(r, c).color, start[r * 80 + c].color) << r << "," << c;
    close_window(w);
    EXPECT_EQ(differs(start), "");
}

// Text on the bottom frame line ends one frame cell before the right corner
// and keeps the frame's attribute; a hidden window takes none.
TEST_F(Janelas, FooterTextSitsOnTheBottomFrameLine)
{
    int w = open_window(2, 3, 5, 20, 15, 1, " T ", 0, nullptr);
    wfooter(w, " 1 de 3 ");
    const std::string linha = std::string(1, '\xc0') + std::string(9, '\xc4') + " 1 de 3 \xc4\xd9";  // └─ ─┘
    EXPECT_EQ(text_at(6, 3, 20), linha);
    for (int c = 3; c < 23; c++) EXPECT_EQ(cell_at(6, c).color, 0x1F) << c;
    wfooter(w, std::string(30, 'x').c_str());  // never over the corners
    EXPECT_EQ(cell_at(6, 3).chr, 192);
    EXPECT_EQ(cell_at(6, 22).chr, 217);
    hide_window(w);
    auto before = snapshot();
    wfooter(w, " 2 de 3 ");
    EXPECT_EQ(differs(before), "");
    close_window(w);
}

TEST_F(Janelas, FreeWindowLeavesThePicture)
{
    pattern();
    int w = open_window(5, 5, 4, 10, WHITE, BLUE, nullptr, 2, nullptr);
    auto shown = snapshot();
    free_window(w);
    EXPECT_EQ(differs(shown), "");
    EXPECT_EQ(open_window(0, 0, 3, 3, 7, 0, nullptr, 0, nullptr), w);
}

TEST_F(Janelas, HiddenWindowShowsBlackCellsWhenFirstShown)
{
    pattern();
    auto start = snapshot();
    int w = open_window(5, 5, 4, 10, WHITE, BLUE, nullptr, 8, nullptr);
    EXPECT_EQ(differs(start), "");
    show_window(w);
    EXPECT_EQ(cell_at(5, 5).chr, 0);
    EXPECT_EQ(cell_at(5, 5).color, 0);
    close_window(w);
    EXPECT_EQ(differs(start), "");
}

TEST_F(Janelas, ExitMemWritesALineAndEndsWithOne)
{
    // The line comes once the program has ended and the terminal is back,
    // so that it stays visible.
    testing::internal::CaptureStdout();
    int status = run_program([](int, char **) -> int { exit_mem(); }, 0, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Out of memory!\n");
    EXPECT_EQ(status, 1);
}

}  // namespace

TEST_F(Escolha, AChoiceOfferedStartsOnItsOptionAndF10ChoosesIt)
{
    open(4);
    bool resto = false;
    key_push_notation("{Enter}");
    EXPECT_EQ(select(w, 2, &resto), 2);
    EXPECT_FALSE(resto);
    key_push_notation("{Down}{F10}");
    EXPECT_EQ(select(w, 2, &resto), 3);
    EXPECT_TRUE(resto);
    key_push_notation("{F10}{Up}{Enter}");  // without a flag F10 does nothing
    EXPECT_EQ(select(w, 1, nullptr), 0);
}
