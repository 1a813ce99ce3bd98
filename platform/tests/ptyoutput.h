// A pseudo-terminal for the terminal back end, and what a program wrote to
// it, read on its master side.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <string>

#include "platform/terminal.h"

// An 80 x 25 pseudo-terminal whose master side does not block, with the
// terminal back end started on its slave side (as a program's own terminal,
// not a parent's); false with *error set when that fails.
inline bool pty_terminal(int *master, int *slave, std::string *error)
{
    unsetenv("KORVAN_TERMINAL");
    winsize ws = {25, 80, 0, 0};
    if (openpty(master, slave, nullptr, nullptr, &ws) != 0) return *error = "no pseudo-terminal", false;
    fcntl(*master, F_SETFL, O_NONBLOCK);
    return screen_start_terminal(*slave, *slave, error);
}

// Everything written until the terminal has been quiet for quiet_ms.
inline std::string pty_output(int master, int quiet_ms)
{
    std::string s;
    pollfd pf = {master, POLLIN, 0};
    while (poll(&pf, 1, quiet_ms) > 0) {
        char buf[65536];
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        s.append(buf, (size_t)n);
    }
    return s;
}
