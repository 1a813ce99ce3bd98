// Files replaced whole: the new version beside the old one until it is
// complete and durable, then renamed over it; anything else leaves the old
// file byte for byte and no temporary behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/progend.h"
#include "platform/replace.h"
#include "platform/tests/file_limit.h"
#include "platform/tests/tempdir.h"

namespace {

namespace fs = std::filesystem;

struct Replace : TempDir {
    static std::set<std::string> here()
    {
        std::set<std::string> s;
        for (auto &e : fs::directory_iterator(".")) s.insert(e.path().filename().string());
        return s;
    }
    // A content of n lines, longer than a stdio buffer for large n.
    static std::string linhas(int n)
    {
        std::string s;
        for (int i = 0; i < n; i++) s += std::to_string(i) + " 0.000000 1.000000 2.000000\n";
        return s;
    }
};

TEST_F(Replace, CommitPutsTheNewVersionInPlaceOfTheOldOne)
{
    write_file("EXEMPLO.RES", "old\n");
    chmod("EXEMPLO.RES", 0640);
    FILE *leitor = std::fopen("EXEMPLO.RES", "r");  // opened before: keeps the old file
    file_replace r;
    FILE *f = replace_begin(r, "EXEMPLO.RES");
    ASSERT_NE(f, nullptr) << dos_error_text();
    std::string novo = linhas(2000);
    std::fputs(novo.c_str(), f);
    EXPECT_EQ(read_file("EXEMPLO.RES"), "old\n") << "nothing changes before the commit";
    ASSERT_EQ(replace_commit(r), 0) << dos_error_text();
    EXPECT_EQ(read_file("EXEMPLO.RES"), novo);
    char antigo[8] = {};
    EXPECT_EQ(std::fread(antigo, 1, sizeof antigo, leitor), 4u);
    EXPECT_STREQ(antigo, "old\n");
    std::fclose(leitor);
    struct stat st;
    ASSERT_EQ(stat("EXEMPLO.RES", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the old file's permissions";
    EXPECT_EQ(here(), std::set<std::string>{"EXEMPLO.RES"});
}

TEST_F(Replace, TheFileIsFoundWithoutRegardToCase)
{
    write_file("exemplo.res", "old\n");
    file_replace r;
    ASSERT_NE(replace_begin(r, "EXEMPLO.RES"), nullptr);
    std::fputs("new\n", r.f);
    ASSERT_EQ(replace_commit(r), 0);
    EXPECT_EQ(here(), std::set<std::string>{"exemplo.res"});
    EXPECT_EQ(read_file("exemplo.res"), "new\n");
    // A new file takes the name as spelled, its permissions those of a file
    // created now.
    file_replace n;
    ASSERT_NE(replace_begin(n, "NOVO.DES"), nullptr);
    ASSERT_EQ(replace_commit(n), 0);
    EXPECT_EQ(read_file("NOVO.DES"), "");
    mode_t mask = umask(0);
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat("NOVO.DES", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

TEST_F(Replace, AbandonedOrEndedLeavesTheOldFileAndNoTemporary)
{
    write_file("P.dat", "old\n");
    {
        file_replace r;
        ASSERT_NE(replace_begin(r, "P.dat"), nullptr);
        std::fputs("partial", r.f);
        std::fflush(r.f);
        EXPECT_EQ(here().size(), 2u) << "the temporary stands beside the file";
    }  // the end of the replacement abandons it
    EXPECT_EQ(read_file("P.dat"), "old\n");
    EXPECT_EQ(here(), std::set<std::string>{"P.dat"});
    file_replace r;
    ASSERT_NE(replace_begin(r, "Q.dat"), nullptr);
    replace_abandon(r);
    EXPECT_EQ(replace_commit(r), 0) << "nothing begun: nothing to put in place";
    EXPECT_EQ(here(), std::set<std::string>{"P.dat"});
}

TEST_F(Replace, AFolderUnderTheNameIsRefusedAtTheStart)
{
    fs::create_directory("P.RES");
    file_replace r;
    EXPECT_EQ(replace_begin(r, "p.res"), nullptr);
    EXPECT_STREQ(dos_error_text(), "Is a directory");
    EXPECT_EQ(here(), std::set<std::string>{"P.RES"});
}

// A write that fails at any step, up to the last byte: the commit says so
// with the system's reason, and the old file is whole.
TEST_F(Replace, AWriteThatFailsAtAnyStepLeavesTheOldFile)
{
    const std::string novo = linhas(600);  // about 18 kB: several buffers
    for (long limite : {0L, 1L, 4095L, 4096L, 4097L, long(novo.size() / 2), long(novo.size() - 1)}) {
        SCOPED_TRACE(limite);
        write_file("P.RES", "old\n");
        int r = with_file_limit(limite, [&] {
            file_replace f;
            if (!replace_begin(f, "P.RES")) return 10;
            std::fputs(novo.c_str(), f.f);
            if (replace_commit(f) == 0) return 0;
            return std::string(dos_error_text()) == "File too large" ? 1 : 11;
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(read_file("P.RES"), "old\n");
        EXPECT_EQ(here(), std::set<std::string>{"P.RES"});
    }
    EXPECT_EQ(with_file_limit(long(novo.size()),
                              [&] {
                                  file_replace f;
                                  if (!replace_begin(f, "P.RES")) return 10;
                                  std::fputs(novo.c_str(), f.f);
                                  return replace_commit(f) == 0 ? 0 : 1;
                              }),
              0);
    EXPECT_EQ(read_file("P.RES"), novo);
}

TEST_F(Replace, FilesCommittedTogetherAreAllNewOrAllOld)
{
    write_file("P.dat", "old dat\n");
    write_file("P.cfg", "old cfg\n");
    file_replace a, b, c;
    ASSERT_NE(replace_begin(a, "P.dat"), nullptr);
    ASSERT_NE(replace_begin(b, "P.SEC"), nullptr);
    ASSERT_NE(replace_begin(c, "P.cfg"), nullptr);
    for (file_replace *r : {&a, &b, &c}) std::fputs(("new " + r->name).c_str(), r->f);
    // The third cannot be renamed: a folder took its name meanwhile.
    fs::remove("P.cfg");
    fs::create_directory("P.cfg");
    write_file("P.cfg/x", "");
    file_replace *todos[] = {&a, &b, &c};
    EXPECT_EQ(replace_commit_all(todos, 3), 3);
    EXPECT_EQ(read_file("P.dat"), "old dat\n") << "the old version is back";
    EXPECT_FALSE(fs::exists("P.SEC")) << "a file that had none has none again";
    EXPECT_EQ(here(), (std::set<std::string>{"P.dat", "P.cfg"}));

    fs::remove_all("P.cfg");
    write_file("P.cfg", "old cfg\n");
    for (file_replace *r : todos) {
        ASSERT_NE(replace_begin(*r, r->name.c_str()), nullptr);
        std::fputs(("new " + r->name).c_str(), r->f);
    }
    EXPECT_EQ(replace_commit_all(todos, 3), 0);
    for (const char *n : {"P.dat", "P.SEC", "P.cfg"}) EXPECT_EQ(read_file(n), std::string("new ") + n);
    EXPECT_EQ(here(), (std::set<std::string>{"P.dat", "P.SEC", "P.cfg"}));
}

// This program and the programs it starts read a file being replaced in its
// new version; others read the file itself. A child finds the list in its
// environment, and takes from it only a temporary of the very file named.
TEST_F(Replace, AFileBeingReplacedIsReadInItsNewVersionHereAndInAChild)
{
    auto le = [](const char *nome) {
        FILE *f = dos_open(nome, "r");
        char buf[16] = {};
        if (f) {
            if (!std::fgets(buf, sizeof buf, f)) buf[0] = 0;
            std::fclose(f);
        }
        return std::string(buf);
    };
    write_file("P.dat", "old\n");
    file_replace r;
    ASSERT_NE(replace_begin(r, "P.dat"), nullptr);
    std::fputs("new\n", r.f);
    std::fflush(r.f);
    EXPECT_EQ(le("p.DAT"), "new\n");
    EXPECT_EQ(replace_pending_mark(), "KORVAN_PENDING=" + r.target + "\n" + r.temp + "\n");
    replace_abandon(r);
    EXPECT_EQ(le("P.dat"), "old\n");
    EXPECT_EQ(replace_pending_mark(), "KORVAN_PENDING=");

    const std::string aqui = dos_getcwd() + "/";
    write_file(".P.dat.tmp-AbC123", "child\n");
    write_file("P.cfg", "cfg\n");
    const struct {
        std::string lista, lido;
    } casos[] = {
        {aqui + "P.dat\n" + aqui + ".P.dat.tmp-AbC123\n", "child\n"},
        {aqui + "P.dat\n" + aqui + "P.cfg\n", "old\n"},              // not a temporary
        {aqui + "P.dat\n" + aqui + ".Q.dat.tmp-AbC123\n", "old\n"},  // another file's
        {aqui + "P.dat\n" + "/tmp/.P.dat.tmp-AbC123\n", "old\n"},    // another folder
        {"P.dat\n.P.dat.tmp-AbC123\n", "old\n"},                     // not absolute
        {aqui + "P.dat\n" + aqui + ".P.dat.tmp-AbC123", "old\n"},    // cut short
    };
    for (const auto &c : casos) {
        setenv("KORVAN_PENDING", c.lista.c_str(), 1);
        EXPECT_EQ(le("P.dat"), c.lido) << c.lista;
    }
    unsetenv("KORVAN_PENDING");
}

// The holder of a structure's lock clears the temporaries of that
// structure's files; the plotter's, those of its scratch files. Neither
// touches another's, though the names be alike: a live temporary removed
// would fail the other's commit.
TEST_F(Replace, TemporariesLeftByAKilledProgramAreClearedForTheirStructure)
{
    const std::set<std::string> todos = {".EXEMPLO.dat.tmp-a1B2c3",  ".exemplo.SOL.tmp-Zz9yY8",
                                         ".EXEMPLO2.dat.tmp-a1B2c3", ".EXEMPLO.dat.tmp-short",
                                         ".EXEMPLO.dat-backup",      "EXEMPLO.dat",
                                         ".aux_S.tmp-x1y2z3",        ".aux_S.dat.tmp-x1y2z3",
                                         ".A.dat.tmp-q1w2e3",        ".A.dat.SOL.tmp-q1w2e3"};
    const struct {
        const char *stem;
        bool exact;
        std::set<std::string> limpos;
    } casos[] = {
        {"Exemplo", false, {".EXEMPLO.dat.tmp-a1B2c3", ".exemplo.SOL.tmp-Zz9yY8"}},
        {"aux_S", true, {".aux_S.tmp-x1y2z3"}},       // the plotter's scratch file
        {"aux_S", false, {".aux_S.dat.tmp-x1y2z3"}},  // a structure of that name
        {"A.dat", false, {".A.dat.SOL.tmp-q1w2e3"}},  // not structure A's .dat
        {"A", false, {".A.dat.tmp-q1w2e3"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.stem);
        for (const std::string &n : todos) write_file(n, "x");
        replace_clear_stale(c.stem, c.exact);
        std::set<std::string> ficam;
        for (const std::string &n : todos)
            if (!c.limpos.count(n)) ficam.insert(n);
        EXPECT_EQ(here(), ficam);
    }
}

// A signal that ends the program removes the temporaries; a program killed
// outright leaves its temporary, which the next writer clears.
TEST_F(Replace, ASignalEndsTheProgramWithNoTemporaryLeft)
{
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGKILL}) {
        SCOPED_TRACE(sig);
        write_file("P.RES", "old\n");
        pid_t pid = fork();
        if (pid == 0) {
            std::signal(sig, SIG_DFL);  // as a program started in a terminal finds it
            fatal_signals_catch();
            file_replace r;
            if (!replace_begin(r, "P.RES")) _exit(10);
            std::fputs(linhas(1000).c_str(), r.f);
            std::fflush(r.f);
            raise(sig);
            _exit(11);
        }
        int status;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        EXPECT_EQ(read_file("P.RES"), "old\n");
        if (sig == SIGKILL) {
            EXPECT_EQ(here().size(), 2u);
            replace_clear_stale("P", false);
        }
        EXPECT_EQ(here(), std::set<std::string>{"P.RES"});
    }
}

// While the main thread holds the ending signals (a commit changing its
// list of temporaries), one from outside waits for it, even with another
// thread of the program running: that thread leaves such signals to the
// main one instead of ending the program in the middle of the commit.
TEST_F(Replace, ASignalFromOutsideWaitsForTheMainThreadWhateverOtherThreadsRun)
{
    pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGTERM, SIG_DFL);
        fatal_signals_catch();
        std::atomic<bool> pronto{false}, parar{false};
        std::thread outro([&] {
            signals_to_main_thread();
            pronto = true;
            while (!parar) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        while (!pronto) std::this_thread::yield();
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &term, nullptr);
        kill(getpid(), SIGTERM);
        // Long enough for the other thread to have taken it, had it not left
        // it to this one.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sigset_t pendentes;
        sigpending(&pendentes);
        parar = true;
        outro.join();
        _exit(sigismember(&pendentes, SIGTERM) ? 0 : 20);
    }
    int status;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A run started with a signal ignored (nohup, a script's background job)
// was asked to outlive it: the signal neither ends it nor costs its files.
TEST_F(Replace, ASignalIgnoredAtTheStartLeavesTheRunGoingOn)
{
    for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) {
        SCOPED_TRACE(sig);
        write_file("P.RES", "old\n");
        pid_t pid = fork();
        if (pid == 0) {
            std::signal(sig, SIG_IGN);
            fatal_signals_catch();
            file_replace r;
            if (!replace_begin(r, "P.RES")) _exit(10);
            std::fputs("new\n", r.f);
            raise(sig);
            _exit(replace_commit(r) == 0 ? 0 : 11);
        }
        int status;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(read_file("P.RES"), "new\n");
        EXPECT_EQ(here(), std::set<std::string>{"P.RES"});
    }
}

// A file size limit (ulimit -f) met with the signal at its default: the
// write fails and is reported as a full disk is, the program goes on, and
// the old file stays beside no temporary.
TEST_F(Replace, AFileSizeLimitIsAFailedWriteNotTheEndOfTheProgram)
{
    write_file("P.RES", "old\n");
    pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        fatal_signals_catch();
        set_file_limit(100);
        file_replace r;
        if (!replace_begin(r, "P.RES")) _exit(10);
        std::fputs(linhas(1000).c_str(), r.f);
        if (replace_commit(r) == 0) _exit(11);
        _exit(std::string(dos_error_text()) == "File too large" ? 0 : 12);
    }
    int status;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_file("P.RES"), "old\n");
    EXPECT_EQ(here(), std::set<std::string>{"P.RES"});
}

}  // namespace
