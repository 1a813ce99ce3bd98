/*
 * Plays scripted keys into the file name prompt and the file checks, against real files in a
 * temporary directory. A dialogue whose keys run out ends with program_end and leaves its window
 * on the screen to be read; one that gets its answer must put the covered cells back. The program
 * given to fresh_screen matters throughout: vesnado's names come without the Enter code, while
 * quintaro's and lumbrax's keep it as a final "\r" for the check that follows.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/fich.h"
#include "kit/janelas.h"
#include "kit/programa.h"
#include "kit/tests/ecra_teste.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"

namespace {

// The kit looks names up in the working directory, which belongs to the whole process, so each
// test moves into an empty directory of its own and leaves it at the end.
struct Ficheiros : testing::Test {
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/fichXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        fresh_screen(programa::vesnado);
    }
    void TearDown() override
    {
        // The process leaves the directory before it is removed, so the next test does not start
        // from one that is gone.
        wreset();
        (void)!chdir("/");
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!std::system(cmd.c_str());
    }
    // Makes an empty file, or empties one that exists. It returns nothing because the ASSERT
    // macros need a void function.
    static void cria(const char *name)
    {
        FILE *f = std::fopen(name, "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
};

// The prompt window at (13, 10): interior row 0 is screen row 14, interior
// column 0 screen column 11.
constexpr int PROMPT_ROW = 14, PROMPT_COL = 11;

TEST_F(Ficheiros, NameWithoutTheEnterCode)
{
    auto before = snapshot();
    ASSERT_TRUE(key_push_notation("EXEMPLO2{Enter}"));
    char nome[32];
    EXPECT_EQ(ler_fich(13, 10, nome, " RESOLUÇÃO ", sizeof nome), 0);
    EXPECT_STREQ(nome, "EXEMPLO2");
    EXPECT_EQ(differs(before), "");  // window closed
}

TEST_F(Ficheiros, LongNameNamesFilesByItsFirstEight)
{
    cria("ESTRUTUR.dat");
    ASSERT_TRUE(key_push_notation("ESTRUTURA12{Enter}"));
    char nome[32];
    ASSERT_EQ(ler_fich(13, 10, nome, " RESOLUÇÃO ", sizeof nome), 0);
    EXPECT_STREQ(nome, "ESTRUTURA12");
    // With 0 as the third argument the check asks nothing and returns 1 for a file found and 0 for
    // a missing one.
    EXPECT_EQ(verify_fich(nome, 1, 0), 1);
    EXPECT_EQ(verify_fich(nome, 2, 0), 0);
    cria("estrutur.SOL");  // names match without regard to case
    EXPECT_EQ(verify_fich(nome, 2, 0), 1);
}

TEST_F(Ficheiros, EmptyNameIsAskedAgain)
{
    // The two backspaces take AB away again, so Enter meets an empty field. No key is left for the
    // second asking, and the run ends with the prompt open.
    ASSERT_TRUE(key_push_notation("AB{Bksp}{Bksp}{Enter}"));
    char nome[32];
    EXPECT_THROW(ler_fich(13, 10, nome, " RESOLUÇÃO ", sizeof nome), program_end);
    EXPECT_EQ(text_at(13, 26, 11), " RESOLUÇÃO ");  // still open
    // The label's 16 characters are followed by 10 blanks, which shows that the typed letters were
    // erased as well.
    EXPECT_EQ(text_at(PROMPT_ROW, PROMPT_COL + 1, 26), "Ficheiro Dados :          ");
    EXPECT_EQ(screen_cursor_row(), PROMPT_ROW);
    // The label and its blank take interior columns 1 to 17, so 18 is the first cell of the field.
    EXPECT_EQ(screen_cursor_col(), PROMPT_COL + 18);
}

TEST_F(Ficheiros, NameThatLeavesTheDirectoryIsAskedAgain)
{
    // The solver's field takes every byte, control codes too.
    for (const char *bad : {"../X{Enter}", "..{Enter}", "A/B{Enter}", "A\\B{Enter}", ".X{Enter}"}) {
        fresh_screen(programa::vesnado);
        ASSERT_TRUE(key_push_notation(bad));
        // Both answers are queued before the call: the prompt must refuse the first and go on to
        // the second within one call, which leaves the queue empty.
        ASSERT_TRUE(key_push_notation("OK{Enter}"));
        char nome[32];
        EXPECT_EQ(ler_fich(13, 10, nome, " RESOLUÇÃO ", sizeof nome), 0) << bad;
        EXPECT_STREQ(nome, "OK") << bad;
        EXPECT_EQ(key_queued(), 0) << bad;
    }
    // The Message line says what a name must be until one is taken.
    fresh_screen(programa::quintaro);
    DrawScreen();
    ASSERT_TRUE(key_push_notation("A/B{Enter}"));
    char lido[32];
    // The keys run out after the refusal, so the Message line can be read while the prompt is
    // still asking.
    EXPECT_THROW(ler_fich(13, 10, lido, " EDITAR ", sizeof lido), program_end);
    EXPECT_NE(message_line().find(" Nome de estrutura sem / nem \\ e sem . no início"), std::string::npos)
        << message_line();
    ASSERT_TRUE(key_push_notation("A/B{Enter}OK{Enter}"));
    EXPECT_EQ(ler_fich(13, 10, lido, " EDITAR ", sizeof lido), 0);
    EXPECT_STREQ(lido, "OK\r");
    // Once a name is taken the note must be gone, so the whole line of 66 columns is blank again.
    EXPECT_EQ(message_line(), std::string(66, ' '));
    CloseScreen();
    fresh_screen(programa::vesnado);
    // Code 13 ends the field as Enter does, so the first name is A followed by control code 1. It
    // is refused, and B answers the second asking.
    for (unsigned k : {unsigned('A'), 1u, 13u}) key_push_code(k);
    ASSERT_TRUE(key_push_notation("B{Enter}"));
    char nome[32];
    EXPECT_EQ(ler_fich(13, 10, nome, " RESOLUÇÃO ", sizeof nome), 0);
    EXPECT_STREQ(nome, "B");
}

// Left and the first Enter use up one asking without a name; C answers the next.
TEST_F(Ficheiros, KeyThatEndsTheTextEarlyGivesNoName)
{
    // A non-navigation extended key puts a 0 byte first: nothing usable.
    ASSERT_TRUE(key_push_notation("{Left}{Enter}C{Enter}"));
    char nome[32];
    EXPECT_EQ(ler_fich(13, 10, nome, " RESOLUÇÃO ", sizeof nome), 0);
    EXPECT_STREQ(nome, "C");
}

TEST_F(Ficheiros, EscapeClosesThePrompt)
{
    auto before = snapshot();
    ASSERT_TRUE(key_push_notation("AB{Esc}"));
    char nome[32];
    // The letters typed before Esc do not count as a name: the result is -1 and the window closes.
    EXPECT_EQ(ler_fich(13, 10, nome, " RESOLUÇÃO ", sizeof nome), -1);
    EXPECT_EQ(differs(before), "");
}

TEST_F(Ficheiros, EditorKeepsTheEnterCodeForItsCheck)
{
    fresh_screen(programa::quintaro);
    cria("PORT.dat");
    ASSERT_TRUE(key_push_notation("PORT{Enter}"));
    char nome[32];
    ASSERT_EQ(ler_fich(20, 10, nome, " EDITAR ", sizeof nome), 0);
    EXPECT_STREQ(nome, "PORT\r");
    // The bar starts on the option that accepts, so Down and Enter decline.
    ASSERT_TRUE(key_push_notation("{Down}{Enter}"));
    // Without a third argument this program asks when the file exists. The check also cuts the
    // "\r" off the caller's buffer, declined or not.
    EXPECT_EQ(verify_fich(nome, 1), -1);  // asked, declined
    EXPECT_STREQ(nome, "PORT");
    EXPECT_TRUE(dos_exists("PORT.dat"));
    // The name has lost its "\r" by now, so a check that always dropped the last character would
    // leave "POR". There is no .sol file, hence 0.
    EXPECT_EQ(verify_fich(nome, 2), 0);  // a second check keeps the name whole
    EXPECT_STREQ(nome, "PORT");
}

TEST_F(Ficheiros, PlotterPrompt)
{
    fresh_screen(programa::lumbrax);
    ASSERT_TRUE(key_push_notation("{Enter}"));
    char nome[32];
    // The short form brings its own place and title. Enter on the empty field is refused, and the
    // run ends at the next asking.
    EXPECT_THROW(ler_fich(nome, sizeof nome), program_end);
    EXPECT_EQ(text_at(13, 28, 7), " DRAWK ");
    EXPECT_EQ(text_at(PROMPT_ROW, PROMPT_COL, 17), "Ficheiro Dados : ");

    fresh_screen(programa::lumbrax);
    ASSERT_TRUE(key_push_notation("DES{Enter}"));
    EXPECT_EQ(ler_fich(nome, sizeof nome), 0);
    EXPECT_STREQ(nome, "DES\r");
}

TEST_F(Ficheiros, CheckAsksBeforeReplacing)
{
    cria("X.dat");
    // Down moves the bar but chooses nothing, so the question stays open for its text to be read.
    ASSERT_TRUE(key_push_notation("{Down}"));
    char nome[] = "X";
    EXPECT_THROW(verify_fich(nome, 1, 1), program_end);  // the question is open
    EXPECT_EQ(text_at(12, 29, 7), " ERROR ");
    EXPECT_EQ(text_at(13, 10, 31), "Ficheiro < X.dat > já existe ! ");
    EXPECT_EQ(text_at(14, 10, 22), "Criar NOVO Ficheiro ! ");

    fresh_screen(programa::vesnado);
    auto before = snapshot();
    ASSERT_TRUE(key_push_notation("{Down}{Enter}"));
    EXPECT_EQ(verify_fich(nome, 1, 1), -1);
    EXPECT_TRUE(dos_exists("X.dat"));
    EXPECT_EQ(differs(before), "");

    ASSERT_TRUE(key_push_notation("{Enter}"));
    // Accepting returns 0, the same as for a missing file, because the check has removed the old
    // one: to the caller the name is free in both cases.
    EXPECT_EQ(verify_fich(nome, 1, 1), 0);
    EXPECT_FALSE(dos_exists("X.dat"));

    ASSERT_TRUE(key_push_notation("{Enter}"));
    EXPECT_EQ(verify_fich(nome, 1, 1), 0);  // missing: nothing asked
    // The Enter is still queued, which shows that no question took it.
    EXPECT_EQ(key_queued(), 1);
}

TEST_F(Ficheiros, ReplaceQuestionKeepsTheFile)
{
    fresh_screen(programa::quintaro);
    cria("X.dat");
    auto before = snapshot();
    // The lower-case name must still find X.dat, and the array is writable because the check
    // shortens it.
    char sim[] = "x\r";
    ASSERT_TRUE(key_push_notation("{Enter}"));
    // Accepting returns 0 as verify_fich does, but here the file stays.
    EXPECT_EQ(verify_substitui(sim, 1), 0);
    EXPECT_STREQ(sim, "x");
    EXPECT_TRUE(dos_exists("X.dat")) << "Sim leaves the old file for the caller to move aside";
    EXPECT_EQ(differs(before), "");

    char nao[] = "X\r";
    ASSERT_TRUE(key_push_notation("{Down}{Enter}"));
    EXPECT_EQ(verify_substitui(nao, 1), -1);
    EXPECT_TRUE(dos_exists("X.dat"));

    char falta[] = "X\r";
    ASSERT_TRUE(key_push_notation("{Enter}"));
    EXPECT_EQ(verify_substitui(falta, 2), 0);  // no X.sol: nothing asked
    EXPECT_EQ(key_queued(), 1);
}

// found and missing are the results expected with and without the file on disk; ext is the code
// that chooses the extension.
struct CheckCase {
    programa p;
    const char *file;
    int ext;
    int found;
    int missing;
};

// No key is queued in these cases, so a check that asked something would end the run instead of
// returning.
TEST_F(Ficheiros, ChecksWithoutQuestion)
{
    const CheckCase cases[] = {
        {programa::vesnado, "S.dat", 1, 1, 0}, {programa::vesnado, "S.SOL", 2, 1, 0},
        {programa::vesnado, "S.vet", 3, 1, 0}, {programa::vesnado, "S.dsi", 4, 1, 0},
        {programa::orbexa, "S.dat", 1, -1, 0}, {programa::orbexa, "S.sis", 3, -1, 0},
        {programa::orbexa, "S.vet", 3, 0, 0},  // code 3 is .sis here
    };
    for (const CheckCase &c : cases) {
        fresh_screen(c.p);
        auto before = snapshot();
        char nome[] = "S\r";
        char sem_enter[] = "S";
        // orbexa is called without the third argument and returns -1 for a file found, with no
        // question. vesnado passes 0 to keep the question away and gets 1.
        EXPECT_EQ(c.p == programa::orbexa ? verify_fich(nome, c.ext) : verify_fich(sem_enter, c.ext, 0),
                  c.missing)
            << c.file;
        // The missing case comes first, while the directory is still empty; only then is the file
        // made for the second call.
        cria(c.file);
        char nome2[] = "S\r";
        EXPECT_EQ(c.p == programa::orbexa ? verify_fich(nome2, c.ext) : verify_fich(sem_enter, c.ext, 0),
                  c.found)
            << c.file;
        EXPECT_EQ(differs(before), "") << c.file;
        // S.dat serves vesnado and later orbexa, so a file left behind would be found where
        // orbexa's missing case expects none.
        std::remove(c.file);
    }
}

}  // namespace
