/*
 * Checks how command lines are run as child programs, and how parent and child share a clock's
 * pause. The command tests write small shell scripts into a temporary folder, start them through
 * dos_system, and judge them by the returned status, the error text and the args.txt the scripts
 * leave. The clock test runs this same test binary again as the child, first by posix_spawn and
 * then by dos_system, with an environment variable switching the child's half on.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/process.h"
#include "platform/screen.h"
#include "platform/tests/tempdir.h"
#include "platform/tick.h"

extern char **environ;

namespace {

void make_program(const std::string &path, const std::string &body)
{
    TempDir::write_file(path, "#!/bin/sh\n" + body + "\n");
    // Replaces the whole mode with 0700; without the execute bit the script could not be started.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace

class Commands : public TempDir {
protected:
    std::string error;
    void SetUp() override
    {
        TempDir::SetUp();
        screen_start_headless();
    }
};

TEST_F(Commands, TheChildsStatusAndItsWordsComeBack)
{
    // The program writes its arguments one a line, then ends with status 3.
    make_program("esbovin", "for a in \"$@\"; do echo \"$a\"; done > args.txt; exit 3");
    for (const char *line :
         {"ESBOVIN.EXE ini  PORTICO", "esbovin ini PORTICO", "  Esbovin.Com\tini PORTICO "}) {
        // An earlier pass leaves the same args.txt, so it is status 3 that proves the script ran
        // this time.
        EXPECT_EQ(dos_system(line, &error), 3) << line << ": " << error;
        EXPECT_EQ(read_file("args.txt"), "ini\nPORTICO\n") << line;
    }
}

TEST_F(Commands, TheArgumentsReachTheProgramInUtf8)
{
    // The line is in code page 860, as the programs spell names; the
    // program gets its arguments as the system's names are spelt.
    make_program("esbovin", "for a in \"$@\"; do echo \"$a\"; done > args.txt");
    EXPECT_EQ(dos_system("ESBOVIN.EXE ttt AÇÃO", &error), 0) << error;
    EXPECT_EQ(read_file("args.txt"), reinterpret_cast<const char *>(u8"ttt\nAÇÃO\n"));
}

TEST_F(Commands, AProgramIsFoundOnThePathWhenNotHere)
{
    std::filesystem::create_directory("bin");
    make_program("bin/VORNELA", "exit 0");
    std::string old_path = getenv("PATH");
    // The first folder does not exist, so the search has to go on to the second.
    setenv("PATH", (dir + "/nowhere:" + dir + "/bin").c_str(), 1);
    EXPECT_EQ(dos_system("VORNELA.EXE", &error), 0) << error;
    setenv("PATH", old_path.c_str(), 1);
}

TEST_F(Commands, AMissingOrEmptyCommandIsMinusOneWithTheReason)
{
    error.clear();
    EXPECT_EQ(dos_system("NAOEXISTE.EXE ini X", &error), -1);
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    write_file("dados", "not a program\n");  // there, but not executable
    EXPECT_EQ(dos_system("dados", &error), -1);
    EXPECT_EQ(dos_system("   ", &error), -1);
    EXPECT_FALSE(error.empty());
}

TEST_F(Commands, NoShellEverSeesTheLine)
{
    make_program("echoargs", "for a in \"$@\"; do echo \"$a\"; done > args.txt");
    // A shell would create PWNED from any of these. Without one, the last can at most run touch
    // with the single argument PWNED;echoargs, which names a different file.
    const char *lines[] = {"echoargs x;touch PWNED", "echoargs $(touch PWNED)", "echoargs `touch PWNED`",
                           "echoargs a|touch PWNED", "echoargs a&&touch PWNED", "touch PWNED;echoargs"};
    for (const char *line : lines) dos_system(line, &error);
    EXPECT_FALSE(std::filesystem::exists("PWNED"));
    // The words reach the program as they were typed.
    EXPECT_EQ(dos_system("echoargs x;touch $(PWNED) *", &error), 0);
    EXPECT_EQ(read_file("args.txt"), "x;touch\n$(PWNED)\n*\n");
}

TEST_F(Commands, AKilledChildIsAFailure)
{
    make_program("crash", "kill -SEGV $$");
    // $$ is the script's own process, so it dies by signal 11 and the result is 128 + 11 = 139.
    EXPECT_EQ(dos_system("crash", &error), 128 + SIGSEGV);
    EXPECT_FALSE(error.empty());
}

// Run as a child by ClockMark.AChildPausesTheParentsClock: finds the
// parent's time and pauses its clock.
TEST(ClockMarkChild, PausesTheParentsClock)
{
    // An ordinary run of the whole suite has no parent clock to pause, so the test skips itself.
    if (!getenv("KORVAN_PAUSE_CHILD")) GTEST_SKIP() << "only as a child of ClockMark";
    ASSERT_TRUE(clock_mark_found());
    if (clock_mark_shown_time() != 3661) std::exit(2);  // the time the parent's clock shows
    clock_mark_pause(true);
    ASSERT_TRUE(clock_mark_paused());
    std::exit(clock_mark_paused() ? 0 : 1);
}

TEST(ClockMark, AChildPausesTheParentsClock)
{
    screen_start_headless();
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    // readlink writes no terminating zero; the byte held back from its size leaves room for this
    // one.
    self[n] = 0;
    clock_mark_set();
    EXPECT_EQ(clock_mark_shown_time(), -1);
    clock_mark_show_time(3661);
    EXPECT_FALSE(clock_mark_paused());
    setenv("KORVAN_PAUSE_CHILD", "1", 1);
    std::string filter = "--gtest_filter=ClockMarkChild.PausesTheParentsClock";
    char *argv[] = {self, filter.data(), nullptr};
    pid_t pid;
    // If waitpid stored nothing, -1 would not count as a normal exit.
    int status = -1;
    ASSERT_EQ(posix_spawn(&pid, self, nullptr, nullptr, argv, environ), 0);
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(clock_mark_paused()) << "the parent sees what the child set";
    // Undone here so that a pause seen after the second run could only come from that run.
    clock_mark_pause(false);

    // Through the command interpreter a child's pause does not outlive it.
    std::string line = std::string(self) + " " + filter, error;
    EXPECT_EQ(dos_system(line.c_str(), &error), 0) << error;
    unsetenv("KORVAN_PAUSE_CHILD");
    EXPECT_FALSE(clock_mark_paused());
    clock_mark_clear();
    EXPECT_FALSE(clock_mark_found());
}
