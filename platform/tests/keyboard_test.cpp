#include <gtest/gtest.h>

#include "keyboard.h"
#include "progend.h"
#include "screen.h"
#include "process.h"
#include "tempdir.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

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
    EXPECT_EQ(run("ab{{\n{Up}\xc3\xa7" "ç{Enter}q", show_keys), 5);
    EXPECT_TRUE(screen_headless());
    std::string screen = read_file("screen.txt");
    // Up is 0 then scan code 72 ('H'); Enter is 13, shown as its PC glyph.
    EXPECT_EQ(screen.substr(0, screen.find('\n')), "ab{#H\xc3\xa7\xc3\xa7\xe2\x99\xaa" + std::string(72, ' '));
    EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
}

TEST_F(KeyFile, RunningOutEndsWithAFailureStatus)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("ab", show_keys), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ran out"), std::string::npos);
    EXPECT_EQ(read_file("screen.txt").substr(0, 2), "ab");
}

TEST_F(KeyFile, AMalformedOrMissingFileIsAClearErrorWithStatusTwo)
{
    static bool ran;
    ran = false;
    auto body = [](int, char **) { ran = true; return 0; };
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

int parent_keys(int, char **)
{
    if (key_read() != '1') return 10;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 11;
    self[n] = 0;
    std::string line = std::string(self) + " --gtest_filter=KeyFileChild.ReadsTheKeysItIsGiven", error;
    if (dos_system(line.c_str(), &error) != 4) return 12;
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
    std::exit(run_program(child_keys, 1, argv));
}

TEST_F(KeyFile, AChildProgramGoesOnWithTheKeysAndLeavesTheRest)
{
    std::string keys = "1c{F2}{{xyzq";
    EXPECT_EQ(run(keys, parent_keys), 0);
    EXPECT_EQ(read_file("child.txt"), "0063 3C00 007B ");
    EXPECT_EQ(read_file("keys.txt"), keys) << "the user's key file is left alone";
    EXPECT_EQ(getenv("KORVAN_KEYS_BACK"), nullptr);
}
