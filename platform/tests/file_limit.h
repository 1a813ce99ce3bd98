// A body run in a child process whose files cannot grow past a size: every
// write beyond it fails (EFBIG, "File too large") as on a full disk, the
// signal such a write raises ignored. For the tests of writers that must
// leave the old files whole when a write fails at a chosen step.
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

// In the body: another size from here on (the steps before wrote freely).
inline void set_file_limit(long bytes)
{
    rlimit r;
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &r);
}

// The body's result as the child's exit status (0 to 255), or -1 when the
// child did not exit.
inline int with_file_limit(long bytes, const std::function<int()> &body)
{
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        set_file_limit(bytes);
        _exit(body());
    }
    int status;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// In the body: files may grow again (to write what the test looks at).
inline void lift_file_limit()
{
    rlimit r;
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_FSIZE, &r);
}
