#include "platform/recursos.h"

#include <sched.h>

int nucleos_disponiveis()
{
    cpu_set_t s;
    if (sched_getaffinity(0, sizeof s, &s) != 0) return 1;
    int n = CPU_COUNT(&s);
    return n > 0 ? n : 1;
}
