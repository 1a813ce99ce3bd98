#include "platform/progend.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/printer.h"
#include "platform/replace.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace {

std::vector<void (*)()> cleanups;

void run_cleanups()
{
    for (auto cleanup : cleanups) cleanup();
}

// Only async-signal-safe calls: no allocation, no stdio. A lock the program
// holds goes with the process.
void on_fatal_signal(int sig)
{
    replace_remove_now();
    terminal_restore_now();
    std::signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace

// Only the pointer travels in the exception, so line must outlive the unwinding, as a literal
// does.
void end_program(int status, const char *line) { throw program_end{status, line}; }

void program_end_register(void (*cleanup)())
{
    if (std::find(cleanups.begin(), cleanups.end(), cleanup) == cleanups.end()) cleanups.push_back(cleanup);
}

// A signal from outside that the program was started with ignored (nohup,
// a background job of a script) stays ignored: the run was asked to outlive
// it. A file grown past the size limit (ulimit -f) fails its write, which is
// reported as a full disk is, instead of ending the program.
void fatal_signals_catch()
{
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_fatal_signal;
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction now;
        if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaction(sig, &sa, nullptr);
    }
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &sa, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

void signals_to_main_thread()
{
    sigset_t outside;
    sigemptyset(&outside);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGPIPE, SIGCHLD}) sigaddset(&outside, sig);
    pthread_sigmask(SIG_BLOCK, &outside, nullptr);
}

int run_program(int (*body)(int argc, char **argv), int argc, char **argv)
{
    int status;
    const char *line = nullptr;
    fatal_signals_catch();
    try {
        screen_start();
        status = body(argc, argv);
    } catch (const program_end &end) {
        status = end.status;
        line = end.line;
    } catch (const std::exception &e) {
        run_cleanups();
        screen_stop();
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, e.what());
        status = 1;
    } catch (...) {
        run_cleanups();
        screen_stop();
        std::fprintf(stderr, "%s: an unexpected failure ended the program\n", program_invocation_short_name);
        status = 1;
    }
    run_cleanups();  // each does nothing the second time
    screen_stop();   // nor does a second stop
    if (line) std::puts(line);
    printer_close();
    return status;
}
