#include "recursos.h"

#include <sched.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

int nucleos_disponiveis()
{
    cpu_set_t s;
    if (sched_getaffinity(0, sizeof s, &s) != 0)
        return 1;
    int n = CPU_COUNT(&s);
    return n > 0 ? n : 1;
}

namespace {

// MemAvailable of /proc/meminfo, in bytes; -1 when it cannot be read.
long long disponivel_no_sistema()
{
    FILE *f = std::fopen("/proc/meminfo", "r");
    if (!f)
        return -1;
    char linha[128];
    long long kib = -1;
    while (std::fgets(linha, sizeof linha, f))
        if (std::sscanf(linha, "MemAvailable: %lld kB", &kib) == 1)
            break;
    std::fclose(f);
    return kib < 0 ? -1 : kib * 1024;
}

} // namespace

long long memoria_disponivel()
{
    long long m = disponivel_no_sistema();
    rlimit r;
    if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
        long long limite = (long long)r.rlim_cur;
        if (m < 0 || limite < m)
            m = limite;
    }
    return m;
}
