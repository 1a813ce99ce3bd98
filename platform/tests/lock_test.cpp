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
            if (sig) std::signal(sig, SIG_DFL);  // as a program started in a terminal finds it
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

// A lock file removed by hand while held lets a second holder in (nothing
// can stop that); the first one's release must not then remove the second
// one's file, or a third would come in beside it.
TEST_F(Lock, ALockFileRemovedByHandStaysTheNextHoldersFile)
{
    dos_lock a, b, c;
    ASSERT_EQ(dos_lock_take(a, "EXEMPLO", 0), 0);
    fs::remove(".exemplo.lock");
    ASSERT_EQ(dos_lock_take(b, "EXEMPLO", 0), 0);
    dos_lock_release(a);
    EXPECT_TRUE(fs::exists(".exemplo.lock")) << "the second holder's file";
    EXPECT_EQ(dos_lock_take(c, "EXEMPLO", 0), 1);
    dos_lock_release(b);
    EXPECT_FALSE(fs::exists(".exemplo.lock"));
}

// With the current folder gone there is no folder to lock in: an error,
// and no lock file anywhere else (the root of the file system).
TEST_F(Lock, NoLockWhereTheCurrentFolderIsGone)
{
    const fs::path raiz = "/.sumida.lock";
    ASSERT_FALSE(fs::exists(raiz));
    fs::create_directory("sumida");
    fs::current_path("sumida");
    fs::remove(fs::path(dir) / "sumida");
    dos_lock l;
    EXPECT_EQ(dos_lock_take(l, "SUMIDA", 0), -1);
    EXPECT_FALSE(fs::exists(raiz));
    dos_lock_release(l);
    fs::remove(raiz);
    fs::current_path(dir);
}

}  // namespace
