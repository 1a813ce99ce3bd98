// Paging through a listing in the view window: every line whole on some
// page, Home, End, PgUp and PgDn on page starts, Left and Right sideways.
#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "viewer/server.h"
#include "viewer/tests/fendal_teste.h"
#include "viewer/visuali.h"

using namespace fendal;

namespace {

// Restates the interior size and the sideways step that visuali.cpp keeps in its own unnamed
// namespace, so a change there must be repeated here. A window of 13 rows by 80 columns less its
// frame leaves 11 by 78.
constexpr int ROWS = 11, COLS = 78, HALF = 39;

// Inside this namespace the fixture hides the function of the same name, which is why the calls
// below say fendal::View.
class View : public ViewerDir {
protected:
    // The view window's rows after keys (then Escape), on file name.
    std::vector<std::string> after(const std::string &name, const std::string &keys)
    {
        // The pager reads the shared fp and neither opens nor closes it, so the file must be open
        // before the call and is closed here after it.
        fp = dos_open(name.c_str(), "r");
        EXPECT_NE(fp, nullptr);
        int win = open_window(9, 0, 13, 80, 0, 7, " VIEW ", 0, nullptr);
        wtcolor(win, 1, 7);
        // The pager returns only on Escape, so the keys are queued before it runs and end with
        // one. An empty queue afterwards shows that it did not leave earlier.
        EXPECT_TRUE(key_push_notation(keys + "{Esc}"));
        fendal::View(win);
        EXPECT_EQ(key_queued(), 0) << keys;
        std::vector<std::string> rows;
        // The frame's top left corner is at row 9, column 0, so the interior starts at row 10,
        // column 1. The rows must be read before close_window takes the window off the screen.
        for (int r = 0; r < ROWS; r++) rows.push_back(text_at(10 + r, 1, COLS));
        close_window(win);
        std::fclose(fp);
        fp = nullptr;
        return rows;
    }
    // Page k of lines as the window shows it from column shift.
    static std::vector<std::string> page(const std::vector<std::string> &lines, size_t k, size_t shift)
    {
        std::vector<std::string> rows;
        for (size_t r = 0; r < (size_t)ROWS; r++) {
            size_t i = k * ROWS + r;
            // A line no longer than the shift gives a blank row, and the size test keeps substr
            // from throwing when the shift lies past the line's end. Rows after the last line come
            // out blank too.
            std::string s = i < lines.size() && lines[i].size() > shift ? lines[i].substr(shift, COLS) : "";
            rows.push_back(s + std::string(COLS - s.size(), ' '));
        }
        return rows;
    }
    static std::string times(const char *key, size_t n)
    {
        std::string s;
        while (n--) s += key;
        return s;
    }
};

TEST_F(View, EveryLineOfTheExampleIsShownWholeOnItsPage)
{
    write_file("EXEMPLO.RES", example_listing());
    std::vector<std::string> lines = lines_of(example_listing());
    ASSERT_EQ(lines.size(), 534u);
    // Rounds up: (534 + 10) / 11 gives 49 pages, numbered 0 to 48.
    size_t pages = (lines.size() + ROWS - 1) / ROWS;
    for (const std::string &l : lines) ASSERT_LE(l.size(), (size_t)(HALF + COLS));  // two views hold it
    for (size_t k = 0; k < pages; k++) {
        EXPECT_EQ(after("EXEMPLO.RES", times("{PgDn}", k)), page(lines, k, 0)) << "page " << k;
        // Right shifts only a page with a line wider than the window.
        size_t widest = 0;
        // The widest line is sought on this page alone, because Right is judged by the page on the
        // screen and not by the whole file.
        for (size_t i = k * ROWS; i < lines.size() && i < (k + 1) * ROWS; i++)
            widest = std::max(widest, lines[i].size());
        size_t shift = widest > (size_t)COLS ? HALF : 0;
        EXPECT_EQ(after("EXEMPLO.RES", times("{PgDn}", k) + "{Right}"), page(lines, k, shift))
            << "page " << k;
    }
}

TEST_F(View, NavigationLandsOnPageStarts)
{
    write_file("EXEMPLO.RES", example_listing());
    std::vector<std::string> lines = lines_of(example_listing());
    // Pages count from 0 and shifts are in columns. A second Right changes nothing, since 80 is
    // more than 78 but not more than 39 + 78 = 117.
    struct {
        const char *keys;
        size_t page, shift;
    } cases[] = {
        {"", 0, 0},
        {"{PgDn}{PgDn}", 2, 0},
        {"{End}", 48, 0},        // the last page with text: 6 lines
        {"{End}{PgDn}", 48, 0},  // nothing past it
        {"{End}{PgUp}", 47, 0},
        {"{End}{PgUp}{PgUp}{PgDn}", 47, 0},
        {"{PgDn}{PgDn}{Home}", 0, 0},
        {"{PgUp}", 0, 0},  // nothing before the first
        {"{End}{Home}{PgDn}", 1, 0},
        {"{Right}{Right}", 0, HALF},  // lines of 80: one shift shows their end
        {"{Right}{Left}{Left}", 0, 0},
        {"{Right}{PgDn}", 1, HALF},  // the shift is kept from page to page
        {"q", 1, 0},                 // letters with the code of a key act as it
        {"xz{F1}", 0, 0},            // other keys do nothing
    };
    for (auto &c : cases) EXPECT_EQ(after("EXEMPLO.RES", c.keys), page(lines, c.page, c.shift)) << c.keys;
}

// The bottom frame line tells the page shown and how many there are.
TEST_F(View, TheFrameShowsThePageAndThePageCount)
{
    write_file("EXEMPLO.RES", example_listing());
    write_file("5.TXT", "a\nb\nc\nd\ne");
    // The page number is padded to the width of the total, so page 1 of 49 has two blanks before
    // it and page 1 of 1 has one.
    struct {
        const char *file, *keys, *footer;
    } cases[] = {
        {"EXEMPLO.RES", "", " Pág.  1 de 49 "},
        {"EXEMPLO.RES", "{PgDn}{PgDn}", " Pág.  3 de 49 "},
        {"EXEMPLO.RES", "{End}", " Pág. 49 de 49 "},
        {"EXEMPLO.RES", "{End}{PgUp}", " Pág. 48 de 49 "},
        {"EXEMPLO.RES", "{End}{Home}", " Pág.  1 de 49 "},
        {"EXEMPLO.RES", "{Right}", " Pág.  1 de 49 "},
        {"5.TXT", "{PgDn}", " Pág. 1 de 1 "},
    };
    for (auto &c : cases) {
        fp = dos_open(c.file, "r");
        int win = open_window(9, 0, 13, 80, 0, 7, " VIEW ", 0, nullptr);
        EXPECT_TRUE(key_push_notation(std::string(c.keys) + "{Esc}"));
        fendal::View(win);
        std::string footer = c.footer;
        // Row 21 is the window's last, 9 + 13 - 1. The footer's start moves with its length, so
        // that it ends at column 77.
        EXPECT_EQ(text_at(21, 78 - (int)footer.size(), (int)footer.size()), footer) << c.keys;
        EXPECT_EQ(text_at(21, 78, 2), "\xc4\xd9") << "one frame cell, then the corner";
        // Column 70 falls inside the footer in each case; 0x70 is ink 0 on paper 7, the colours
        // the window was opened with.
        EXPECT_EQ(cell_at(21, 70).color, 0x70);
        close_window(win);
        std::fclose(fp);
        fp = nullptr;
    }
}

TEST_F(View, WindowsLineEndsShowTheSamePages)
{
    std::string crlf;
    for (char ch : example_listing()) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    write_file("EXEMPLO.RES", crlf);
    // The expected pages come from the listing with plain newlines. The pager has no case for a
    // carriage return: one that reached it would be drawn as a blank and counted in the line's
    // width.
    std::vector<std::string> lines = lines_of(example_listing());
    struct {
        const char *keys;
        size_t page, shift;
    } cases[] = {
        {"", 0, 0},
        {"{PgDn}{PgDn}{PgDn}", 3, 0},
        {"{End}", 48, 0},
        {"{End}{PgUp}", 47, 0},
        {"{PgDn}{Home}", 0, 0},
        {"{PgDn}{Right}", 1, HALF},
    };
    for (auto &c : cases) EXPECT_EQ(after("EXEMPLO.RES", c.keys), page(lines, c.page, c.shift)) << c.keys;
}

TEST_F(View, PagesOfSmallFiles)
{
    std::string thirty, twenty_two;
    for (int i = 1; i <= 30; i++) thirty += "linha " + std::to_string(i) + "\n";
    for (int i = 1; i <= 22; i++) twenty_two += "linha " + std::to_string(i) + "\n";
    write_file("30.TXT", thirty);
    write_file("22.TXT", twenty_two);
    write_file("5.TXT", "a\nb\nc\nd\ne");  // no line end after the last
    write_file("0.TXT", "");
    struct {
        const char *file, *keys;
        size_t page;
    } cases[] = {
        {"30.TXT", "{End}", 2},        {"30.TXT", "{End}{PgDn}", 2}, {"22.TXT", "{End}", 1},  // no empty page
        {"22.TXT", "{PgDn}{PgDn}", 1}, {"5.TXT", "{PgDn}", 0},       {"5.TXT", "{End}", 0},
        {"0.TXT", "{PgDn}{End}", 0},
    };
    for (auto &c : cases) {
        std::vector<std::string> lines = lines_of(read_file(c.file));
        EXPECT_EQ(after(c.file, c.keys), page(lines, c.page, 0)) << c.file << " " << c.keys;
    }
}

TEST_F(View, RightGoesOnWhileTheWidestLineOfThePageHasMore)
{
    std::string wide;
    for (int i = 0; i < 200; i++) wide += (char)('0' + i % 10);
    write_file("LARGO.TXT", "curta\n" + wide + "\n");
    // 200 columns: shifts of 39 up to 156, whose view shows the last 44.
    std::vector<std::string> rows = after("LARGO.TXT", "{Right}{Right}{Right}{Right}{Right}{Right}");
    // Right needs 200 > shift + 78: that holds at 117 (195) and fails at 156 (234), so the fifth
    // and sixth presses change nothing.
    EXPECT_EQ(rows[1], wide.substr(156) + std::string(COLS - 44, ' '));
    // The whole page shifts together, led by its widest line, so the short line goes blank.
    EXPECT_EQ(rows[0], std::string(COLS, ' '));
}

TEST_F(View, TabsAreExpandedAndControlBytesShownBlank)
{
    // The literal is split because the c would otherwise be read as a digit of the hexadecimal
    // escape.
    write_file("TAB.TXT", "a\tb\x01"
                          "c\r\n");
    // The tab at column 1 fills 8 - 1 = 7 cells and puts b at column 8; the control byte takes
    // column 9 as a blank.
    EXPECT_EQ(after("TAB.TXT", "")[0].substr(0, 12), "a       b c ");
}

TEST_F(View, PageStartsAreFilePositionsOfTheirFirstLines)
{
    std::string text;
    for (int i = 1; i <= 30; i++) text += "linha " + std::to_string(i) + "\r\n";
    write_file("30.TXT", text);
    fp = dos_open("30.TXT", "r");
    std::vector<long> starts = CalcPages(ROWS);
    ASSERT_EQ(starts.size(), 3u);
    for (size_t k = 0; k < starts.size(); k++) {
        std::fseek(fp, starts[k], SEEK_SET);
        char line[32] = "";
        ASSERT_NE(std::fgets(line, sizeof line, fp), nullptr);
        // The file was written with two-byte line ends, yet the line read through fp is expected
        // to end in a single newline.
        EXPECT_EQ(std::string(line), "linha " + std::to_string(k * ROWS + 1) + "\n");
    }
    std::fclose(fp);
    fp = nullptr;
}

}  // namespace
