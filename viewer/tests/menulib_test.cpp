// The menu library driven by tables of keys on the headless screen.
#include <string>

#include "kit/tests/ecra_teste.h"
#include "viewer/menulib.h"

using namespace fendal;

namespace {

std::string ran;                          // the options whose routines ran, in order
unsigned char results[4] = {1, 1, 1, 0};  // the fourth ends the menu, like Fim

template <int N> unsigned char routine()
{
    ran += (char)('0' + N);
    return results[N];
}

const char *const texts[] = {" {V}isualizar ", " {L}istagens  ", " {S}erver     ", " {F}im        "};

class Menu : public KitScreen {
protected:
    MENU m{};
    void SetUp() override
    {
        KitScreen::SetUp();
        ran.clear();
        ASSERT_EQ(_OpenMenu(&m, 3, 11, nullptr, texts, 11, 7, 1, 15, 1, 15, 0, 4, 34), 0);
        menu_funct f[] = {routine<0>, routine<1>, routine<2>, routine<3>};
        for (unsigned char i = 0; i < 4; i++) _MenuOptionAdd(&m, i, f[i], 1, 0);
    }
    void TearDown() override
    {
        _CloseMenu(&m);
        KitScreen::TearDown();
    }
    unsigned char select(const std::string &keys)
    {
        EXPECT_TRUE(key_push_notation(keys));
        unsigned char r = _MenuSelect(&m);
        EXPECT_EQ(key_queued(), 0) << keys;
        return r;
    }
};

// The menu's interior row k is screen row 12 + k; its texts start at column 5.
unsigned char attr_of_option(int k) { return cell_at(12 + k, 5).color; }
constexpr unsigned char BAR = 1 * 16 + 15, TEXT = 7 * 16 + 1, LETTER = 7 * 16 + 15, DISABLED = 7 * 16 + 0;

TEST_F(Menu, IsSixRowsBySixteenColumnsWithTwelveCharacterTextsAndTheirLetters)
{
    EXPECT_EQ(text_at(11, 3, 16), "┌──────────────┐");
    EXPECT_EQ(text_at(16, 3, 16), "└──────────────┘");
    EXPECT_EQ(text_at(17, 3, 1), " ");
    const char *shown[] = {" Visualizar ", " Listagens  ", " Server     ", " Fim        "};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(text_at(12 + k, 4, 14), std::string(" ") + shown[k] + " ") << k;
        EXPECT_EQ(cell_at(12 + k, 6).color, k == 0 ? BAR : LETTER) << k;  // the capital letter
        EXPECT_EQ(cell_at(12 + k, 7).color, k == 0 ? BAR : TEXT) << k;
    }
    EXPECT_EQ(m.mxwidth, 12);
}

struct keys_case {
    const char *keys;
    unsigned char result;
    const char *ran;
    unsigned char bar;  // option remembered, and drawn with the bar
};

TEST_F(Menu, KeysTable)
{
    const keys_case cases[] = {
        {"l{Esc}", MENU_ESCAPE, "1", 1},  // a shortcut runs at once
        {"L{Esc}", MENU_ESCAPE, "1", 1},
        {"F", MENU_ROTINA_ZERO, "3", 3},                        // a routine returning 0 leaves
        {"x{Esc}", MENU_ESCAPE, "", 0},                         // no option has x
        {"{Up}{Esc}", MENU_ESCAPE, "", 3},                      // wraps above the first
        {"{Down}{Down}{Down}{Down}{Esc}", MENU_ESCAPE, "", 0},  // and past the last
        {"{End}{Esc}", MENU_ESCAPE, "", 3},
        {"{End}{Home}{Esc}", MENU_ESCAPE, "", 0},
        {"{Down}{Enter}{Down}{Enter}{Esc}", MENU_ESCAPE, "12", 2},
        {"{Down}{Down}{Down}{Enter}", MENU_ROTINA_ZERO, "3", 3},
        {"{PgDn}{F3}{Left}{Esc}", MENU_ESCAPE, "", 0},  // unbound extended keys do nothing
    };
    for (const keys_case &c : cases) {
        ran.clear();
        m.lstopt = 0;
        EXPECT_EQ(select(c.keys), c.result) << c.keys;
        EXPECT_EQ(ran, c.ran) << c.keys;
        EXPECT_EQ(_MenuCoption(&m), c.bar) << c.keys;
        EXPECT_EQ(attr_of_option(c.bar), BAR) << c.keys;
        // Back to a known picture: the bar off the option it was left on.
        _MenuOptionED(&m, c.bar, 1);
    }
}

TEST_F(Menu, TheNextSelectStartsOnTheOptionEscapeLeft)
{
    EXPECT_EQ(select("{Down}{Down}{Esc}"), MENU_ESCAPE);
    EXPECT_EQ(select("{Enter}{Esc}"), MENU_ESCAPE);
    EXPECT_EQ(ran, "2");
}

TEST_F(Menu, EscapeDisabledIsIgnored)
{
    _MenuEscED(&m, 0);
    EXPECT_EQ(select("{Esc}{Down}{Esc}{Esc}F"), MENU_ROTINA_ZERO);
    EXPECT_EQ(ran, "3");
}

TEST_F(Menu, DisabledOptionsAreSkippedAndKeepTheirLettersOff)
{
    _MenuOptionED(&m, 0, 0);
    EXPECT_EQ(attr_of_option(0), DISABLED);
    EXPECT_EQ(cell_at(12, 6).color, DISABLED);  // no letter colour either
    EXPECT_EQ(select("{Esc}"), MENU_ESCAPE);    // the bar starts on option 1
    EXPECT_EQ(_MenuCoption(&m), 1);
    EXPECT_EQ(select("{Up}{Esc}"), MENU_ESCAPE);  // Up from 1 skips 0 to the last
    EXPECT_EQ(_MenuCoption(&m), 3);
    EXPECT_EQ(select("{Home}{Esc}"), MENU_ESCAPE);  // Home lands on 0 and moves on
    EXPECT_EQ(_MenuCoption(&m), 1);
    EXPECT_EQ(select("v{Enter}{Esc}"), MENU_ESCAPE);  // its letter does nothing
    EXPECT_EQ(ran, "1");
}

TEST_F(Menu, NoEnabledOptionReturnsAtOnceHoweverTheyWereDisabled)
{
    for (unsigned char i = 0; i < 3; i++) _MenuOptionED(&m, i, 0);
    // The last one through _MenuOptionAdd, which keeps no count of its own.
    _MenuOptionAdd(&m, 3, routine<3>, 0, 0);
    EXPECT_EQ(menabops(&m), 0);
    EXPECT_EQ(select(""), MENU_SEM_OPCOES);
    _MenuOptionAdd(&m, 2, routine<2>, 1, 0);
    EXPECT_EQ(select("{Enter}{Esc}"), MENU_ESCAPE);  // the bar found the one enabled
    EXPECT_EQ(ran, "2");
}

TEST(MenuLetters, AreSearchedFromTheOptionAfterTheBarAndCyclically)
{
    fresh_screen(programa::fendal);
    ran.clear();
    const char *const same[] = {" {A}um ", " {A}dois ", " tr{E}s ", " {A}{B}x "};
    MENU m{};
    ASSERT_EQ(_OpenMenu(&m, 0, 0, " T ", same, 11, 7, 1, 15, 1, 15, 0, 4, 0), 0);
    EXPECT_EQ(m.mxwidth, 7);
    EXPECT_EQ(text_at(4, 2, 7), " ABx   ");
    menu_funct f[] = {routine<0>, routine<1>, routine<2>, routine<3>};
    for (unsigned char i = 0; i < 4; i++) _MenuOptionAdd(&m, i, f[i], 1, 0);
    // A letter is compared with the upper-case key: "e" finds E; the last
    // letter in braces is the option's: B, not A; the option under the bar
    // is tried last, so a second "e" runs it again.
    ASSERT_TRUE(key_push_notation("aaaeeb"));
    EXPECT_EQ(_MenuSelect(&m), MENU_ROTINA_ZERO);
    EXPECT_EQ(ran, "101223");
    _CloseMenu(&m);
}

TEST_F(Menu, KeyBindingsMoveTheBarThenRunTheirRoutineAndTheTableRefusesMore)
{
    _MenuKeyAdd(&m, SCAN_F1 << 8, routine<3>, 2);
    EXPECT_EQ(select("{F1}"), MENU_ROTINA_ZERO);
    EXPECT_EQ(ran, "3");
    EXPECT_EQ(attr_of_option(2), BAR);
    for (int i = 1; i < MENU_SHORTCUTS; i++)
        _MenuKeyAdd(&m, (unsigned)(SCAN_F1 + 1) << 8, routine<1>, MENU_NO_OPTION);
    _MenuKeyAdd(&m, (unsigned)(SCAN_F1 + 2) << 8, routine<0>, 0);  // the 21st: no room
    ran.clear();
    EXPECT_EQ(select("{F2}{F3}{Esc}"), MENU_ESCAPE);
    EXPECT_EQ(ran, "1");
}

int settled[8], n_settled;
void on_key(unsigned char op) { settled[n_settled++ % 8] = op; }

bool menu_was_hidden;
MENU *running;
unsigned char look_at_menu()
{
    menu_was_hidden = cell_at(12, 5).chr != 'V';
    _MenuOptionED(running, 1, 0);  // not drawn over what is on the screen now
    menu_was_hidden = menu_was_hidden && cell_at(13, 6).color != DISABLED;
    return 1;
}

TEST_F(Menu, OnKeyHearsEachSettledOptionAndHideFlagHidesTheMenuDuringTheRoutine)
{
    n_settled = 0;
    _OnKeyMenu(&m, on_key);
    EXPECT_EQ(select("{Down}{Down}{Esc}"), MENU_ESCAPE);
    EXPECT_EQ(n_settled, 3);
    EXPECT_EQ(settled[0] * 100 + settled[1] * 10 + settled[2], 12);
    _MenuOptionAdd(&m, 0, look_at_menu, 1, 1);
    running = &m;
    EXPECT_EQ(select("v{Esc}"), MENU_ESCAPE);
    EXPECT_TRUE(menu_was_hidden);
    EXPECT_EQ(cell_at(12, 6).chr, 'V');         // shown again after it
    EXPECT_EQ(cell_at(13, 6).color, DISABLED);  // with the option disabled meanwhile
    EXPECT_EQ(attr_of_option(0), BAR);
}

TEST_F(Menu, StatesOpenTwiceNeverOpenedAndClosed)
{
    EXPECT_EQ(_OpenMenu(&m, 0, 0, nullptr, texts, 11, 7, 1, 15, 1, 15, 0, 4, 0), MENU_JA_ABERTO);
    EXPECT_EQ(_OpenMenu(nullptr, 0, 0, nullptr, texts, 11, 7, 1, 15, 1, 15, 0, 4, 0), MENU_RECUSADO);
    MENU never{};
    _HideMenu(&never);
    EXPECT_EQ(never.mstate, MENU_NUNCA);  // not taken for a hidden menu
    EXPECT_EQ(_MenuSelect(&never), MENU_FECHADO);
    EXPECT_EQ(_MenuCoption(&never), MENU_NO_OPTION);
    _HideMenu(&m);
    EXPECT_EQ(m.mstate, MENU_ESCONDIDO);
    EXPECT_EQ(select("{Esc}"), MENU_ESCAPE);  // shown first
    EXPECT_EQ(m.mstate, MENU_MOSTRADO);
    EXPECT_EQ(cell_at(12, 6).chr, 'V');
    _CloseMenu(&m);
    EXPECT_EQ(m.mstate, MENU_FECHADO);
    EXPECT_EQ(text_at(12, 4, 14), std::string(14, ' '));  // the screen under it is back
    EXPECT_EQ(_MenuSelect(&m), MENU_FECHADO);
    EXPECT_EQ(_OpenMenu(&m, 3, 11, nullptr, texts, 11, 7, 1, 15, 1, 15, 0, 4, 34), 0);
}

TEST(MenuLimits, MoreOptionsThanTheTableHoldsAreRefused)
{
    fresh_screen(programa::fendal);
    const char *many[MENU_OPTIONS + 1];
    for (const char *&t : many) t = " x ";
    MENU m{};
    EXPECT_EQ(_OpenMenu(&m, 0, 0, nullptr, many, 11, 7, 1, 15, 1, 15, 0, MENU_OPTIONS + 1, 0), MENU_RECUSADO);
    EXPECT_EQ(m.mstate, MENU_NUNCA);
    // No window left: refused as well, nothing drawn.
    while (open_window(0, 0, 3, 3, 7, 0, nullptr, 0, nullptr) >= 0) {
    }
    EXPECT_EQ(_OpenMenu(&m, 0, 0, nullptr, many, 11, 7, 1, 15, 1, 15, 0, 2, 0), MENU_RECUSADO);
    wreset();
}

}  // namespace
