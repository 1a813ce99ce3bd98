// The launcher driven by scripted keys on the headless screen, in a folder of
// stand-in programs that log how they were started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/janelas.h"
#include "launcher/korvan.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "platform/tests/tempdir.h"

using namespace korvan;

namespace {

class Launcher : public TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        screen_start_headless();
        while (key_queued() > 0) key_read_code();
    }
    // A program that appends its name to log and ends with status.
    void stand_in(const std::string &name, int status = 0)
    {
        write_file(name, "#!/bin/sh\necho " + name + " \"$@\" >> log\nexit " + std::to_string(status) + "\n");
        chmod(name.c_str(), 0755);
    }
    void all_stand_ins()
    {
        for (const char *p : {"quintaro", "vesnado", "orbexa", "fendal", "lumbrax"}) stand_in(p);
    }
    std::string log() { return read_file("log"); }
    // Runs the launcher on keys; the status it ended with, or -1 when the
    // keys ran out inside it.
    int run(const std::string &keys)
    {
        EXPECT_TRUE(key_push_notation(keys));
        try {
            return korvan::korvan(0, nullptr);
        } catch (const program_end &) {
            return -1;
        }
    }
    // Row r as the code-page-860 bytes the screen holds, like the literals here.
    static std::string row(int r)
    {
        std::string s;
        for (int c = 0; c < SCREEN_COLS; c++) s += (char)screen_cells()[r * SCREEN_COLS + c].chr;
        return s;
    }
};

// The keys that pick option n on a fresh menu, whose bar starts on option 0.
std::string option(int n)
{
    std::string k;
    for (int i = 0; i < n; i++) k += "{Down}";
    return k + "{Enter}";
}

const std::string LEAVE = "{Up}{Enter}{Enter}";  // EXIT - DOS, then "Sim"

TEST_F(Launcher, EachOptionRunsItsProgramAndTheMenuComesBack)
{
    all_stand_ins();
    EXPECT_EQ(run(option(0) + option(1) + option(2) + option(3) + option(4) + LEAVE), 0);
    EXPECT_EQ(log(), "quintaro\nvesnado\norbexa\nfendal\nlumbrax\n");
}

TEST_F(Launcher, MenuShowsItsSixOptions)
{
    run("");
    EXPECT_NE(row(10).find("═══ KORVAN ═══"), std::string::npos);
    EXPECT_NE(row(11).find("║ CRIAR      ESTRUTURA  ║"), std::string::npos);
    EXPECT_NE(row(13).find("║ ANÁLISE SÍSMICA/VENTO ║"), std::string::npos);
    EXPECT_NE(row(16).find("║     EXIT - DOS        ║"), std::string::npos);
}

TEST_F(Launcher, MissingProgramIsReportedWithItsFileName)
{
    all_stand_ins();
    std::filesystem::remove("fendal");
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(run(option(3)), -1);  // the keys run out at the report's wait
    EXPECT_NE(row(23).find("File [    Fendal.exe ]"), std::string::npos) << row(23);
    EXPECT_NE(row(23).find("MAIN"), std::string::npos);
    EXPECT_NE(row(23).find("No such file or directory"), std::string::npos) << row(23);
}

TEST_F(Launcher, FailedChildShowsItsExitStatus)
{
    all_stand_ins();
    stand_in("orbexa", 3);
    EXPECT_EQ(run(option(2)), -1);
    EXPECT_NE(row(23).find("Exit status 3"), std::string::npos) << row(23);
    EXPECT_NE(row(23).find("Orbexa.exe"), std::string::npos) << row(23);
}

TEST_F(Launcher, AfterAReportTheMenuReturns)
{
    all_stand_ins();
    stand_in("vesnado", 1);
    EXPECT_EQ(run(option(1) + "{Enter}" + option(0) + LEAVE), 0);
    EXPECT_EQ(log(), "vesnado\nquintaro\n");
}

TEST_F(Launcher, EscapeDoesNothingAndTheBarWraps)
{
    all_stand_ins();
    // Escape leaves the bar on option 0; Space and Down move it; Up from
    // option 0 wraps to EXIT and Down from there back to option 0.
    EXPECT_EQ(run("{Esc} {Down}{Enter}{Up}{Down}{Enter}" + LEAVE), 0);
    EXPECT_EQ(log(), "orbexa\nquintaro\n");
}

TEST_F(Launcher, ManyPassesNeverRunOutOfWindows)
{
    all_stand_ins();
    std::string keys;
    for (int i = 0; i < 10; i++) keys += "{Up}{Enter}{Down}{Enter}";  // EXIT, then "Não"
    for (int n = 0; n < 5; n++) keys += option(n) + option(n);
    EXPECT_EQ(run(keys + LEAVE), 0);
    EXPECT_EQ(log(),
              "quintaro\nquintaro\nvesnado\nvesnado\norbexa\norbexa\nfendal\nfendal\nlumbrax\nlumbrax\n");
    // Every window was released: the lowest slot is free again.
    int w = open_window(0, 0, 3, 10, 7, 0, nullptr, 0, nullptr);
    EXPECT_EQ(w, 0);
    close_window(w);
}

}  // namespace
