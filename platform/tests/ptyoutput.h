// What a program wrote to a pseudo-terminal, read on its master side.
#pragma once
#include <poll.h>
#include <unistd.h>

#include <string>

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
