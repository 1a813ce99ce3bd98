/*
 * Checks verify(), which opens a small window with the answers Sim and Não, moves a bar by keys
 * and returns a number for the line chosen. Keys are queued before the call, because verify()
 * waits for them; when they run out in a wait it ends in program_end with the window still open,
 * and the tests use that to look at the window and the cursor. Each run starts from fresh_screen
 * for its program.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/janelas.h"
#include "kit/programa.h"
#include "kit/tests/ecra_teste.h"
#include "kit/verify.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"

namespace {

struct AnswerCase {
    programa p;
    const char *keys;
    int answer;
};

TEST(Verify, AnswersByProgram)
{
    // The number for a line depends on the program. In vesnado the first line gives 0 and the
    // second 1; in orbexa and esbovin it is the reverse. The bar wraps: two Downs come back to the
    // first line, and one Up from it reaches the second. In korvan a blank moves the bar too.
    const AnswerCase cases[] = {
        {programa::vesnado, "{Enter}", 0},
        {programa::vesnado, "{Down}{Enter}", 1},
        {programa::vesnado, "{Esc}{Down}{Esc}{Enter}", 1},  // Escape changes nothing
        {programa::vesnado, "{Down}{Down}{Enter}", 0},
        {programa::quintaro, "{Up}{Enter}", 1},
        {programa::korvan, " {Enter}", 1},
        {programa::orbexa, "{Enter}", 1},  // its callers take 1 as the yes
        {programa::orbexa, "{Down}{Enter}", 0},
        {programa::esbovin, "{Enter}", 1},
        {programa::esbovin, "{Down}{Enter}", 0},
    };
    for (const AnswerCase &c : cases) {
        fresh_screen(c.p);
        auto before = snapshot();
        ASSERT_TRUE(key_push_notation(c.keys));
        EXPECT_EQ(verify(), c.answer) << (int)c.p << " " << c.keys;
        // A key left over would be read by the next case.
        EXPECT_EQ(key_queued(), 0);
        EXPECT_EQ(differs(before), "") << (int)c.p;  // window closed, shadow included
    }
}

// Above the status lines (row 22) in a program that has them, its shadow
// included (rows 17 to 21); at row 20, column 60 in the diagram plotter,
// which has none.
TEST(Verify, WindowShowsBothAnswersAboveTheStatusLines)
{
    struct {
        programa p;
        int row, col;
    } cases[] = {{programa::vesnado, 17, 64}, {programa::quintaro, 17, 64}, {programa::lumbrax, 20, 60}};
    for (const auto &c : cases) {
        fresh_screen(c.p);
        if (c.p != programa::lumbrax) DrawScreen();
        auto before = snapshot();
        ASSERT_TRUE(key_push_notation("{Down}"));
        EXPECT_THROW(verify(), program_end);  // still open when the keys run out
        EXPECT_EQ(text_at(c.row, c.col + 2, 8), " VERIFY ");
        EXPECT_EQ(text_at(c.row + 1, c.col + 1, 11), "    Sim    ");
        // In the one-byte code page "Não" is three characters, so 4 + 3 + 4 fills the 11 columns.
        EXPECT_EQ(text_at(c.row + 2, c.col + 1, 11), "    Não    ");
        // The bar stays where Down left it: on "Não", ink and paper exchanged.
        EXPECT_EQ(cell_at(c.row + 2, c.col + 1).color, 0xF4);
        EXPECT_EQ(cell_at(c.row + 1, c.col + 1).color, 0x4F);
        if (c.p == programa::lumbrax) continue;
        const cell_info *now = screen_cells();
        // From row 22 to the end of the screen: neither window nor shadow may touch the status
        // lines.
        for (int i = 22 * SCREEN_COLS; i < SCREEN_ROWS * SCREEN_COLS; i++)
            ASSERT_TRUE(now[i].chr == before[i].chr && now[i].color == before[i].color) << "cell " << i;
        CloseScreen();
    }
}

struct CursorCase {
    programa p;
    cursor_shape while_open;
    cursor_shape after;
};

TEST(Verify, CursorByProgram)
{
    const CursorCase cases[] = {
        {programa::vesnado, cursor_shape::hidden, cursor_shape::underline},
        {programa::quintaro, cursor_shape::hidden, cursor_shape::underline},
        {programa::orbexa, cursor_shape::hidden, cursor_shape::underline},
        {programa::korvan, cursor_shape::block, cursor_shape::block},
        {programa::fendal, cursor_shape::block, cursor_shape::block},
        {programa::esbovin, cursor_shape::block, cursor_shape::block},
    };
    for (const CursorCase &c : cases) {
        fresh_screen(c.p);
        // Starts from a block, so the table tells programs that end with an underline from those
        // still showing the block.
        cursor_block();
        EXPECT_THROW(verify(), program_end);
        EXPECT_EQ(screen_cursor_get_shape(), c.while_open) << (int)c.p;
        // The run above left its window open, so the closing run needs a new screen and the block
        // set again.
        fresh_screen(c.p);
        cursor_block();
        ASSERT_TRUE(key_push_notation("{Enter}"));
        verify();
        EXPECT_EQ(screen_cursor_get_shape(), c.after) << (int)c.p;
    }
}

}  // namespace
