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

// What the process's control group still allows (cgroup v2: memory.max less
// memory.current); -1 without a limit.
long long disponivel_no_grupo()
{
    FILE *f = std::fopen("/proc/self/cgroup", "r");
    if (!f)
        return -1;
    char linha[512], caminho[600];
    bool achado = false;
    while (!achado && std::fgets(linha, sizeof linha, f))
        if (std::strncmp(linha, "0::", 3) == 0) {
            linha[std::strcspn(linha, "\n")] = '\0';
            achado = true;
        }
    std::fclose(f);
    if (!achado)
        return -1;
    auto le = [&](const char *nome) {
        std::snprintf(caminho, sizeof caminho, "/sys/fs/cgroup%s/%s", linha + 3, nome);
        long long v = -1;
        if (FILE *g = std::fopen(caminho, "r")) {
            if (std::fscanf(g, "%lld", &v) != 1)
                v = -1;  // "max": no limit
            std::fclose(g);
        }
        return v;
    };
    long long maximo = le("memory.max"), usado = le("memory.current");
    if (maximo < 0 || usado < 0)
        return -1;
    return maximo > usado ? maximo - usado : 0;
}

} // namespace

long long memoria_disponivel()
{
    long long m = disponivel_no_sistema(), grupo = disponivel_no_grupo();
    if (grupo >= 0 && (m < 0 || grupo < m))
        m = grupo;
    rlimit r;
    if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
        long long limite = (long long)r.rlim_cur;
        if (m < 0 || limite < m)
            m = limite;
    }
    return m;
}
