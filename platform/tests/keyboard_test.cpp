#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "platform/tests/tempdir.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <algorithm>

TEST(KeyNotation, NamedKeysAndBraces)
{
    screen_start_headless();
    ASSERT_TRUE(key_push_notation("a{Enter}{Up}{{{F10}"));
    EXPECT_EQ(key_read(), 'a');
    EXPECT_EQ(key_read(), 13);
    EXPECT_EQ(key_read(), 0);
    EXPECT_EQ(key_read(), SCAN_UP);
    EXPECT_EQ(key_read_code(), (unsigned)'{');
    EXPECT_EQ(key_read_code(), (unsigned)SCAN_F10 << 8);
    EXPECT_EQ(key_queued(), 0);
}

TEST(KeyNotation, MalformedQueuesNothing)
{
    screen_start_headless();
    for (const char *bad : {"{Nope}", "{Enter", "{F11}", "{F0}"}) {
        EXPECT_FALSE(key_push_notation(bad)) << bad;
        EXPECT_EQ(key_queued(), 0) << bad;
    }
}

TEST(KeyNotation, RunningOutEndsTheProgram)
{
    screen_start_headless();
    EXPECT_THROW(key_read(), program_end);
}

// Whole runs from a key file, through run_program as a program's main does.
class KeyFile : public TempDir {
protected:
    void TearDown() override
    {
        unsetenv("KORVAN_KEYS");
        unsetenv("KORVAN_SCREEN");
        TempDir::TearDown();
    }
    int run(const std::string &keys, int (*body)(int, char **))
    {
        write_file("keys.txt", keys);
        setenv("KORVAN_KEYS", (dir + "/keys.txt").c_str(), 1);
        setenv("KORVAN_SCREEN", (dir + "/screen.txt").c_str(), 1);
        screen_stop();
        char name[] = "test";
        char *argv[] = {name, nullptr};
        return run_program(body, 1, argv);
    }
};

namespace {

// Shows every key it reads on row 0 until 'q'.
int show_keys(int, char **)
{
    int col = 0;
    for (int k; (k = key_read()) != 'q';) screen_cells()[col++] = {(unsigned char)(k ? k : '#'), 7};
    return 5;
}

}  // namespace

TEST_F(KeyFile, KeysAreReadAndTheFinalScreenIsWritten)
{
    // "ç" once as UTF-8 (a key file typed in an editor), once as the CP860
    // byte the literal compiles to.
    EXPECT_EQ(run("ab{{\n{Up}\xc3\xa7"
                  "ç{Enter}q",
                  show_keys),
              5);
    EXPECT_TRUE(screen_headless());
    std::string screen = read_file("screen.txt");
    // Up is 0 then scan code 72 ('H'); Enter is 13, shown as its PC glyph.
    EXPECT_EQ(screen.substr(0, screen.find('\n')),
              "ab{#H\xc3\xa7\xc3\xa7\xe2\x99\xaa" + std::string(72, ' '));
    EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
}

TEST_F(KeyFile, RunningOutEndsWithAFailureStatusAndNamesTheProgram)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("ab", show_keys), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string(program_invocation_short_name) + ": the scripted keys ran out\n");
    EXPECT_EQ(read_file("screen.txt").substr(0, 2), "ab");
}

TEST_F(KeyFile, ARelativeScreenFileIsTakenFromWhereTheProgramStarted)
{
    // The programs change into DATA and a run whose keys run out ends there.
    std::filesystem::create_directory("DATA");
    write_file("keys.txt", "ab");
    setenv("KORVAN_KEYS", "keys.txt", 1);
    setenv("KORVAN_SCREEN", "screen.txt", 1);
    screen_stop();
    auto body = [](int, char **) {
        EXPECT_EQ(chdir("DATA"), 0);
        return show_keys(0, nullptr);
    };
    char name[] = "test";
    char *argv[] = {name, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_program(body, 1, argv), 2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(chdir(dir.c_str()), 0);
    EXPECT_EQ(read_file("screen.txt").substr(0, 2), "ab");
    EXPECT_FALSE(std::filesystem::exists("DATA/screen.txt"));
    // A program it starts from DATA writes the same file.
    EXPECT_EQ(std::string(std::getenv("KORVAN_SCREEN")), dir + "/screen.txt");
}

TEST_F(KeyFile, TheScreenWrittenIsTheOneOfTheLastWaitForAKey)
{
    // Draws, waits for a key, draws more, then clears the screen as the
    // programs do when they end.
    auto body = [](int, char **) {
        screen_cells()[0] = {'A', 7};
        key_read();
        screen_cells()[1] = {'B', 7};
        key_read();
        screen_cells()[2] = {'C', 7};
        for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++) screen_cells()[i] = {' ', 7};
        return 0;
    };
    EXPECT_EQ(run("xy", body), 0);
    EXPECT_EQ(read_file("screen.txt").substr(0, 3), "AB ");
}

TEST_F(KeyFile, AMalformedOrMissingFileIsAClearErrorWithStatusTwo)
{
    static bool ran;
    ran = false;
    auto body = [](int, char **) {
        ran = true;
        return 0;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("ok{PgDown}", body), 2);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("malformed"), std::string::npos) << message;
    EXPECT_FALSE(ran);

    setenv("KORVAN_KEYS", (dir + "/none.txt").c_str(), 1);
    screen_stop();
    testing::internal::CaptureStderr();
    char name[] = "test";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(run_program(body, 1, argv), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("none.txt"), std::string::npos);
    EXPECT_FALSE(ran);
}

namespace {

// The child of KeyFile.AChildProgramGoesOnWithTheKeysAndLeavesTheRest: notes
// the codes it reads up to 'x' in child.txt.
int child_keys(int, char **)
{
    FILE *f = std::fopen("child.txt", "w");
    for (unsigned code; (code = key_read_code()) != 'x';) std::fprintf(f, "%04X ", code);
    std::fclose(f);
    return 4;
}

// Reads one key and ends at once, as a program that crashes would.
int dying_child_keys(int, char **)
{
    key_read();
    std::_Exit(9);
}

std::string child_line()
{
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = 0;
    return std::string(self) + " --gtest_filter=KeyFileChild.ReadsTheKeysItIsGiven";
}

// Reads '1', runs the child, then expects the keys up to 'q' to be "yz".
int parent_keys(int, char **)
{
    if (key_read() != '1') return 10;
    std::string error;
    if (dos_system(child_line().c_str(), &error) != 4) return 12;
    std::string rest;
    for (int k; (k = key_read()) != 'q';) rest += (char)k;
    return rest == "yz" ? 0 : 13;
}

}  // namespace

TEST(KeyFileChild, ReadsTheKeysItIsGiven)
{
    if (!getenv("KORVAN_KEYS_BACK")) GTEST_SKIP() << "only as a child of KeyFile";
    screen_stop();
    char name[] = "child";
    char *argv[] = {name, nullptr};
    std::exit(run_program(getenv("KORVAN_CHILD_DIES") ? dying_child_keys : child_keys, 1, argv));
}

TEST_F(KeyFile, AChildProgramGoesOnWithTheKeysAndLeavesTheRest)
{
    std::string keys = "1c{F2}{{xyzq";
    EXPECT_EQ(run(keys, parent_keys), 0);
    EXPECT_EQ(read_file("child.txt"), "0063 3C00 007B ");
    EXPECT_EQ(read_file("keys.txt"), keys) << "the user's key file is left alone";
    EXPECT_EQ(getenv("KORVAN_KEYS_BACK"), nullptr);
}

TEST_F(KeyFile, AChildThatDiesGivesNoKeyBackASecondTime)
{
    setenv("KORVAN_CHILD_DIES", "1", 1);
    auto parent = [](int, char **) {
        std::string error;
        if (key_read() != '1' || dos_system(child_line().c_str(), &error) != 9) return 10;
        return key_queued();
    };
    EXPECT_EQ(run("1abq", parent), 0) << "the child took a, b and q with it";
    unsetenv("KORVAN_CHILD_DIES");
}

TEST_F(KeyFile, KeysGivenToAProgramOutsideTheSuiteComeBack)
{
    auto parent = [](int, char **) {
        std::string error;
        if (key_read() != '1' || dos_system("sh -c true", &error) != 0) return 10;
        const unsigned expected[] = {'a', SCAN_UP << 8, 'b'};
        for (unsigned code : expected)
            if (key_read_code() != code) return 11;
        return key_read() == 'q' ? 0 : 12;
    };
    EXPECT_EQ(run("1a{Up}bq", parent), 0);
}
