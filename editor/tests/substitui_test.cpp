// Replacing a structure's files: the old versions are kept aside until the
// new ones are complete, and put back when the entry is abandoned.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "editor/fich_substitui.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/tests/tempdir.h"

using namespace quintaro;

namespace {

namespace fs = std::filesystem;

struct Substitui : TempDir {
    void SetUp() override
    {
        TempDir::SetUp();
        screen_start_headless();
        wreset();
        init_CRT();
        programa_set(programa::quintaro);
        DrawScreen();
    }
    void TearDown() override
    {
        CloseScreen();
        wreset();
        TempDir::TearDown();
    }
    static std::string mensagem()
    {
        std::string s;
        for (int c = 13; c < 79; c++) s += (char)screen_cells()[23 * SCREEN_COLS + c].chr;
        return s;
    }
    const char *const nomes[3] = {"P.dat", "P.cfg", "P.SEC"};
};

TEST_F(Substitui, CompletedEntryDropsTheOldVersions)
{
    write_file("p.DAT", "old dat\n");
    write_file("P.SEC", "old sec\n");
    substituicao s;
    ASSERT_EQ(substitui_inicio(s, nomes, 3, "QUINTARO"), 0);
    EXPECT_FALSE(fs::exists("p.DAT"));
    EXPECT_FALSE(fs::exists("P.SEC"));
    for (const char *n : nomes) write_file(n, std::string("new ") + n);
    substitui_fim(s);
    EXPECT_EQ(read_file("P.dat"), "new P.dat");
    EXPECT_EQ(read_file("P.SEC"), "new P.SEC");
    std::set<std::string> left;
    for (auto &e : fs::directory_iterator(".")) left.insert(e.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"P.dat", "P.cfg", "P.SEC"})) << "no backup is left";
}

TEST_F(Substitui, AbandonedEntryPutsTheOldFilesBackAndRemovesTheNewOnes)
{
    write_file("P.dat", "old dat\n");
    write_file("P.cfg", "old cfg\n");
    substituicao s;
    ASSERT_EQ(substitui_inicio(s, nomes, 3, "QUINTARO"), 0);
    write_file("P.dat", "partial");
    write_file("P.cfg", "partial");
    write_file("P.SEC", "partial");
    substitui_desfaz(s, "QUINTARO");
    EXPECT_EQ(read_file("P.dat"), "old dat\n");
    EXPECT_EQ(read_file("P.cfg"), "old cfg\n");
    EXPECT_FALSE(fs::exists("P.SEC")) << "a file that had no old version is removed";
    EXPECT_FALSE(fs::exists("P.dat.bak"));
    EXPECT_NE(mensagem().find("ficheiros anteriores repostos"), std::string::npos) << mensagem();
}

TEST_F(Substitui, AbandonedFirstEntryLeavesNothing)
{
    substituicao s;
    ASSERT_EQ(substitui_inicio(s, nomes, 2, "QUINTARO"), 0);
    write_file("P.dat", "partial");
    substitui_desfaz(s, "QUINTARO");
    EXPECT_TRUE(fs::is_empty("."));
    EXPECT_NE(mensagem().find("nada gravado"), std::string::npos) << mensagem();
}

TEST_F(Substitui, AFileThatCannotBeMovedLeavesEverythingAsItWas)
{
    write_file("P.dat", "old dat\n");
    write_file("P.cfg", "old cfg\n");  // cannot become P.cfg.bak: the backup name is a non-empty directory
    fs::create_directory("P.cfg.bak");
    write_file("P.cfg.bak/x", "");
    ASSERT_TRUE(key_push_notation("{Enter}"));  // the file error report waits for a key
    substituicao s;
    EXPECT_EQ(substitui_inicio(s, nomes, 3, "QUINTARO"), -1);
    EXPECT_EQ(read_file("P.dat"), "old dat\n");
    EXPECT_FALSE(fs::exists("P.dat.bak"));
    EXPECT_EQ(read_file("P.cfg"), "old cfg\n");
}

}  // namespace
