#include "platform/memavail.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The value of the line of /proc/meminfo that starts with key, in bytes; -1
// when there is none.
double meminfo(const char *key)
{
    double v = -1;
    if (FILE *f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        size_t n = std::strlen(key);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, key, n) == 0) {
                v = std::atof(line + n) * 1024;
                break;
            }
        std::fclose(f);
    }
    return v;
}

// A number held alone in a file (a control group's limit or usage); -1 when
// the file is missing or says "max".
double file_number(const char *path)
{
    double v = -1;
    if (FILE *f = std::fopen(path, "r")) {
        unsigned long long n;
        if (std::fscanf(f, "%llu", &n) == 1) v = double(n);
        std::fclose(f);
    }
    return v;
}

// Room left under a resource limit, given what is already used.
double room_under(int resource, double used)
{
    rlimit r;
    if (getrlimit(resource, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return -1;
    return std::max(0.0, double(r.rlim_cur) - used);
}

}  // namespace

double address_space_room()
{
    double page = double(sysconf(_SC_PAGESIZE));
    // statm: total, resident, shared, text, library, data (in pages).
    unsigned long long total = 0, data = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu %*u %*u %*u %*u %llu", &total, &data) != 2) total = data = 0;
        std::fclose(f);
    }
    double limits[] = {
        room_under(RLIMIT_AS, double(total) * page),
        room_under(RLIMIT_DATA, double(data) * page),
    };
    double room = std::numeric_limits<double>::infinity();
    for (double l : limits)
        if (l >= 0) room = std::min(room, l);
    return room;
}

double available_memory()
{
    double avail = meminfo("MemAvailable:");
    if (avail < 0) avail = double(sysconf(_SC_AVPHYS_PAGES)) * double(sysconf(_SC_PAGESIZE));
    avail = std::min(avail, address_space_room());
    double max = file_number("/sys/fs/cgroup/memory.max"),
           current = file_number("/sys/fs/cgroup/memory.current");
    if (max >= 0 && current >= 0) avail = std::min(avail, std::max(0.0, max - current));
    return avail;
}

bool fits_in_memory(double bytes) { return bytes <= available_memory(); }
