// Cards and the field editor driven by tables of keys on the headless screen.
#include <cstring>
#include <string>

#include "kit/tests/ecra_teste.h"
#include "platform/progend.h"
#include "viewer/cardlib.h"
#include "viewer/winstr.h"

using namespace fendal;

namespace {

// A card at row 2, column 0: its interior row r is screen row 3 + r and its
// interior column c screen column 1 + c.
class Card : public KitScreen {
protected:
    int win = -1;
    void SetUp() override
    {
        KitScreen::SetUp();
        CardInit();
        win = OpenCard(0, 2, 40, 3, " T ", 15, 7, 0);
        ASSERT_GE(win, 0);
    }
    void TearDown() override
    {
        CloseCard();
        KitScreen::TearDown();
    }
    // Two "c12" text fields, on interior rows 0 and 1.
    void two_fields(char *a, char *b)
    {
        _CardField(2, 0, T_TEXT, "c12", a, nullptr, 15, 1, F_EDIT);
        _CardField(2, 1, T_TEXT, "c12", b, nullptr, 15, 1, F_EDIT);
    }
    int read(const std::string &keys)
    {
        EXPECT_TRUE(key_push_notation(keys));
        int r = CardRead();
        EXPECT_EQ(key_queued(), 0) << keys;
        return r;
    }
};

TEST_F(Card, TypedTextAndEnterFillTheVariableWithZerosAfterIt)
{
    char v[13];
    std::memset(v, 'x', sizeof v);
    v[0] = 0;
    ASSERT_EQ(_CardField(2, 1, T_TEXT, "c12", v, nullptr, 15, 1, F_EDIT), 0);
    EXPECT_EQ(text_at(4, 3, 12), std::string(12, ' '));
    EXPECT_EQ(read("TEMP{Enter}"), 1);
    EXPECT_STREQ(v, "TEMP");
    for (int i = 4; i < 13; i++) EXPECT_EQ(v[i], 0) << i;
    EXPECT_EQ(text_at(4, 3, 12), "TEMP        ");
    EXPECT_EQ(read("{Del}{Del}{Del}{Del}{Enter}"), 1);  // emptied: stored as a blank
    EXPECT_STREQ(v, " ");
}

struct edit_case {
    const char *fmt, *start, *keys, *result;
};

// Each row edits start with keys under fmt and leaves with Enter. Insert
// mode starts off, and Enter turns it off again, so each row starts alike.
TEST_F(Card, FieldEditorKeys)
{
    const edit_case cases[] = {
        {"c12", "ABC", "X{Enter}", "XBC"},  // overwrite from the first cell
        {"c12", "ABC", "{Ins}X{Enter}", "XABC"},
        {"c12", "ABC", "{End}D{Enter}", "ABCD"},
        {"c12", "ABC", "{End}{Bksp}{Enter}", "AB"},
        {"c12", "ABC", "{Bksp}{Enter}", "ABC"},  // nothing before the first cell
        {"c12", "ABC", "{Del}{Enter}", "BC"},
        {"c12", "ABC", "{Right}{Right}{Right}{Right}{Right}Z{Enter}", "ABCZ"},  // not past the text
        {"c12", "ABC", "{Right}{Left}{Left}Z{Enter}", "ZBC"},
        {"c12", "ABC", "{Right}{Home}Z{Enter}", "ZBC"},
        {"c12", "ABC  ", "{End}D{Enter}", "ABCD"},                 // trailing blanks are cut first
        {"c12", "", "ABCDEFGHIJKLM{Enter}", "ABCDEFGHIJKM"},       // the last cell is replaced
        {"c12", "", "{Ins}ABCDEFGHIJKLM{Enter}", "ABCDEFGHIJKL"},  // full in insert mode: refused
        {"c12", "ABCDEFGHIJKL", "{End}Z{Enter}", "ABCDEFGHIJKZ"},
        {"c3", "", "{Enter}", " "},
        {"c3", "", "{Tab}a{F1}{Enter}", "a"},  // keys that are no characters are ignored
        {"d5", "0", "{Enter}", "0"},
        {"d5", "12", "7{Enter}", "7"},            // the first key clears a number
        {"d5", "12", "{End}7{Enter}", "127"},     // unless another key came first
        {"d5", "", "-1-2x{Enter}", "-12"},        // a minus only first, no letters
        {"d6.2", "", "12.3.45{Enter}", "12.34"},  // one point, two decimals at most
        {"d6", "", "1.5{Enter}", "15"},           // no decimals, no point
        {"d6.2", "", "{Enter}", "0"},
    };
    for (const edit_case &c : cases) {
        char text[FIELD_MAX + 1];
        std::strcpy(text, c.start);
        ASSERT_TRUE(key_push_notation(c.keys));
        EXPECT_EQ(wgetstr(win, text, 2, 1, c.fmt, 15, 1, "%-12s"), WS_ENTER) << c.keys;
        EXPECT_STREQ(text, c.result) << c.fmt << " '" << c.start << "' " << c.keys;
        EXPECT_EQ(key_queued(), 0) << c.keys;
        EXPECT_FALSE(winstr_insert());
    }
}

// 32 to 154, and the accented letters above: 162 ó, 167 º, 159 Ó; not 155 ¢,
// 200 ╚, 224 α.
TEST_F(Card, CharactersFrom32To154AndTheAccentedLettersAreTaken)
{
    char text[FIELD_MAX + 1] = "";
    for (unsigned code : {31u, 32u, 154u, 155u, 162u, 200u, 167u, 224u, 159u, 13u}) key_push_code(code);
    EXPECT_EQ(wgetstr(win, text, 2, 1, "c5", 15, 1, "%-5s"), WS_ENTER);
    EXPECT_STREQ(text, " \x9a\xa2\xa7\x9f");
}

TEST_F(Card, LeavingKeysAndTheirResults)
{
    struct {
        const char *keys;
        int result;
        bool insert_after;
    } cases[] = {
        {"{Ins}{Up}", WS_UP, false},    {"{Ins}{Down}", WS_DOWN, false}, {"{Ins}{PgUp}", WS_PGUP, true},
        {"{Ins}{PgDn}", WS_PGDN, true}, {"{Ins}{Esc}", WS_ESCAPE, true},
    };
    for (auto &c : cases) {
        char text[FIELD_MAX + 1] = "AB";
        ASSERT_TRUE(key_push_notation(c.keys));
        EXPECT_EQ(wgetstr(win, text, 2, 1, "c5", 15, 1, "%-5s"), c.result) << c.keys;
        EXPECT_EQ(winstr_insert(), c.insert_after) << c.keys;
        EXPECT_STREQ(text, "AB");
        if (winstr_insert()) key_push_notation("{Ins}{Enter}");  // back off
        else key_push_notation("{Enter}");
        wgetstr(win, text, 2, 1, "c5", 15, 1, "%-5s");
    }
}

TEST_F(Card, UpOnTheFirstFieldGoesToTheLastAndEnterThereCompletes)
{
    char a[13] = "", b[13] = "";
    two_fields(a, b);
    EXPECT_EQ(read("{Up}X{Enter}"), 1);
    EXPECT_STREQ(a, " ");
    EXPECT_STREQ(b, "X");
    EXPECT_EQ(read("{Down}{Up}Y{Down}{Down}"), 1);  // Up on the second goes back to the first
    EXPECT_STREQ(a, "Y");
}

TEST_F(Card, EscapeAbandonsTheCardButKeepsWhatWasTyped)
{
    char a[13] = "", b[13] = "";
    two_fields(a, b);
    EXPECT_EQ(read("AB{Enter}C{Esc}"), 0);
    EXPECT_STREQ(a, "AB");
    EXPECT_STREQ(b, "C");
}

int hook_calls;
unsigned char stay_once(unsigned char move) { return hook_calls++ == 0 ? 16 : move; }

TEST_F(Card, AHookCanKeepTheFieldAndShownFieldsArePassed)
{
    hook_calls = 0;
    char a[6] = "", b[6] = "fixo", c[6] = "";
    _CardField(2, 0, T_TEXT, "c5", a, stay_once, 15, 1, F_EDIT);
    _CardField(2, 1, T_TEXT, "c5", b, nullptr, 15, 1, F_SHOW);
    _CardField(9, 1, T_TEXT, "c5", c, nullptr, 15, 1, F_EDIT);
    EXPECT_EQ(read("A{Enter}B{Enter}C{Enter}"), 1);  // the first field is edited twice
    EXPECT_STREQ(a, "B");
    EXPECT_STREQ(b, "fixo");
    EXPECT_STREQ(c, "C");
    EXPECT_EQ(text_at(4, 3, 5), "fixo ");
}

TEST_F(Card, NumbersAreShownByTheirTypeAndReadBack)
{
    int n = 42;
    float x = 1.5f;
    unsigned char byte = 200;
    _CardField(2, 0, T_INT, "d5", &n, nullptr, 15, 1, F_EDIT);
    _CardField(10, 0, T_FLOAT, "d6.2", &x, nullptr, 15, 1, F_EDIT);
    _CardField(20, 0, T_BYTE, "d3", &byte, nullptr, 15, 1, F_EDIT);
    ShowCard();
    EXPECT_EQ(text_at(3, 3, 5), "   42");  // numbers end at the field's last cell
    EXPECT_EQ(text_at(3, 11, 6), "  1.50");
    EXPECT_EQ(text_at(3, 21, 3), "200");
    EXPECT_EQ(read("{Enter}-7.25{Enter}17{Enter}"), 1);
    EXPECT_EQ(n, 42);
    EXPECT_FLOAT_EQ(x, -7.25f);
    EXPECT_EQ(byte, 17);
}

TEST_F(Card, FixedTextIsWrittenAsItStands)
{
    CardWrite(1, 2, "%n%s%d", 14, 7);
    EXPECT_EQ(text_at(5, 2, 6), "%n%s%d");
    EXPECT_EQ(cell_at(5, 2).color, 7 * 16 + 14);
}

TEST_F(Card, TablesRefuseOneMore)
{
    static char v[CARD_FIELDS_MAX + 1][2];
    for (int i = 0; i < CARD_FIELDS_MAX; i++)
        EXPECT_EQ(_CardField(0, 0, T_TEXT, "c1", v[i], nullptr, 15, 1, F_EDIT), 0) << i;
    EXPECT_EQ(_CardField(0, 0, T_TEXT, "c1", v[CARD_FIELDS_MAX], nullptr, 15, 1, F_EDIT), 1);
    EXPECT_EQ(FieldInfo(CARD_FIELDS_MAX), nullptr);
    EXPECT_NE(FieldInfo(CARD_FIELDS_MAX - 1), nullptr);
    for (const char *bad : {"x5", "c", "c0", "c256", "d"})
        EXPECT_EQ(_CardField(0, 0, T_TEXT, bad, v[0], nullptr, 15, 1, F_EDIT), 1) << bad;

    // Fifteen more cards fit; the seventeenth is refused and pushes nothing.
    FIELD *first = FieldInfo(0);
    int opened = 0;
    while (OpenCard(0, 0, 1, 1, nullptr, 15, 7, 0) >= 0) opened++;
    EXPECT_EQ(opened, CARDS_MAX - 1);
    EXPECT_EQ(FieldInfo(0), nullptr);  // the top card has no fields
    for (int i = 0; i < opened; i++) CloseCard();
    EXPECT_EQ(FieldInfo(0), first);  // the first card is current again
}

const char *const numbers[] = {"um", "dois", "tres", "quatro", "cinco"};

// A select field at interior (4, 0): its cells are screen row 3, columns 5
// to 10 and its mark column 11; the list's rows are screen rows 5 to 7.
class Select : public Card {
protected:
    unsigned short index = 2;
    void SetUp() override
    {
        Card::SetUp();
        ASSERT_EQ(_CardSelect(4, 0, 6, &index, nullptr, 15, 1, 14, 4, numbers, 3, 5), 0);
        ShowCard();
    }
};

TEST_F(Select, ListKeysChooseTheIndex)
{
    EXPECT_EQ(text_at(3, 5, 7), "tres  \x17");
    struct {
        const char *keys;
        int read;
        unsigned short index;
    } cases[] = {
        {"{Enter}", 1, 2},
        {" {Down}{Enter}{Enter}", 1, 3},
        {" {End}{Enter}{Down}", 1, 4},
        {" {PgDn}{Enter}{Enter}", 1, 4},        // not past the last
        {" {Up}{Up}{Up}{Enter}{Enter}", 1, 0},  // nor before the first
        {" {Home}{Down}{Esc}{Enter}", 1, 2},    // Escape closes the list unchanged
        {" {Home}{PgDn}{Enter}{Enter}", 1, 3},
        {"x{Tab}{Esc}", 0, 2},  // Escape outside the list abandons the card
    };
    for (auto &c : cases) {
        index = 2;
        EXPECT_EQ(read(c.keys), c.read) << c.keys;
        EXPECT_EQ(index, c.index) << c.keys;
        EXPECT_EQ(text_at(3, 5, 6),
                  std::string(numbers[index]) + std::string(6 - std::strlen(numbers[index]), ' '));
    }
}

TEST_F(Select, TheListScrollsAndItsMarkSaysWhichWayItGoesOn)
{
    struct {
        const char *keys;
        const char *rows[3];
        unsigned char mark;
        int bar;  // row of the bar
    } cases[] = {
        {" {Home}", {"um    ", "dois  ", "tres  "}, 25, 0},
        {" {End}", {"tres  ", "quatro", "cinco "}, 24, 2},
        {" {Home}{Down}{Down}{Down}", {"dois  ", "tres  ", "quatro"}, 18, 2},
    };
    for (auto &c : cases) {
        ASSERT_TRUE(key_push_notation(c.keys));
        try {
            CardRead();  // the keys run out inside the list
        } catch (const program_end &) {
        }
        for (int r = 0; r < 3; r++) {
            EXPECT_EQ(text_at(5 + r, 5, 6), c.rows[r]) << c.keys << " row " << r;
            EXPECT_EQ(cell_at(5 + r, 5).color, r == c.bar ? 4 * 16 + 14 : 1 * 16 + 15)
                << c.keys << " row " << r;
        }
        EXPECT_EQ(cell_at(3, 11).chr, c.mark) << c.keys;
        // The keys ran out with the list open: a new card for the next row.
        wreset();
        CloseCard();
        win = OpenCard(0, 2, 40, 3, " T ", 15, 7, 0);
        _CardSelect(4, 0, 6, &index, nullptr, 15, 1, 14, 4, numbers, 3, 5);
        ShowCard();
    }
}

TEST(CardNone, FieldsNeedAnOpenCard)
{
    fresh_screen(programa::fendal);
    CardInit();
    char v[3];
    EXPECT_EQ(_CardField(0, 0, T_TEXT, "c2", v, nullptr, 15, 1, F_EDIT), 1);
    EXPECT_EQ(CardRead(), 0);
    CloseCard();  // nothing to close: harmless
}

}  // namespace
