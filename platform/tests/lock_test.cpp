// One writer at a time: the lock of a key, found without regard to case,
// held by one program (or one holder in a program) at a time, released
// however the holder ends, its file gone once released.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/lock.h"
#include "platform/progend.h"
#include "platform/tests/tempdir.h"

namespace {

namespace fs = std::filesystem;

using Lock = TempDir;

TEST_F(Lock, OneHolderAtATimeWhateverTheCase)
{
    dos_lock a, b;
    ASSERT_EQ(dos_lock_take(a, "EXEMPLO", 0), 0);
    EXPECT_TRUE(fs::exists(".exemplo.lock"));
    EXPECT_EQ(dos_lock_take(b, "exemplo", 0), 1);
    EXPECT_EQ(dos_lock_take(b, "ExEmPlO", 100), 1) << "still held after the wait";
    EXPECT_EQ(dos_lock_take(b, "OUTRA", 0), 0) << "another structure's lock";
    dos_lock_release(a);
    EXPECT_FALSE(fs::exists(".exemplo.lock"));
    EXPECT_EQ(dos_lock_take(a, "exemplo", 0), 0);
}

// Another program holds the lock for a while; a third arriving meanwhile is
// kept out, as the file it waits on goes with the release.
TEST_F(Lock, AWaiterGetsTheLockOnceItIsReleased)
{
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dos_lock a;
        char ok = dos_lock_take(a, "EXEMPLO", 0) == 0 ? 'y' : 'n';
        if (write(canal[1], &ok, 1) != 1) _exit(3);
        usleep(150 * 1000);
        dos_lock_release(a);
        _exit(0);
    }
    close(canal[1]);
    char ok = 0;
    ASSERT_EQ(read(canal[0], &ok, 1), 1);
    close(canal[0]);
    ASSERT_EQ(ok, 'y');
    dos_lock b, c;
    EXPECT_EQ(dos_lock_take(c, "EXEMPLO", 0), 1) << "held by the other program";
    EXPECT_EQ(dos_lock_take(b, "EXEMPLO", 5000), 0);
    waitpid(pid, nullptr, 0);
    EXPECT_TRUE(fs::exists(".exemplo.lock")) << "the new holder's file";
    EXPECT_EQ(dos_lock_take(c, "EXEMPLO", 0), 1);
}

TEST_F(Lock, AHolderThatEndsInAnyWayLetsItGo)
{
    for (int sig : {0, SIGTERM, SIGHUP, SIGINT, SIGKILL}) {  // 0: a plain exit
        SCOPED_TRACE(sig);
        int canal[2];
        ASSERT_EQ(pipe(canal), 0);
        pid_t pid = fork();
        if (pid == 0) {
            fatal_signals_catch();
            dos_lock l;
            char ok = dos_lock_take(l, "EXEMPLO", 0) == 0 ? 'y' : 'n';
            if (write(canal[1], &ok, 1) != 1) _exit(3);
            if (sig) raise(sig);
            std::exit(0);
        }
        close(canal[1]);
        char ok = 0;
        ASSERT_EQ(read(canal[0], &ok, 1), 1);
        close(canal[0]);
        EXPECT_EQ(ok, 'y');
        int status;
        waitpid(pid, &status, 0);
        EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, sig);
        // Only a program killed outright leaves the file; the lock is free.
        EXPECT_EQ(fs::exists(".exemplo.lock"), sig == SIGKILL);
        dos_lock l;
        EXPECT_EQ(dos_lock_take(l, "EXEMPLO", 0), 0);
    }
}

TEST_F(Lock, ALockThatCannotBeMadeIsAnError)
{
    fs::create_directory(".exemplo.lock");
    dos_lock l;
    EXPECT_EQ(dos_lock_take(l, "EXEMPLO", 0), -1);
}

}  // namespace
