/*
 * Checks the memory estimate against two ceilings: the machine's physical memory, and an address
 * space limit set in a forked child so that the test program itself stays unlimited. The child's
 * verdict comes back as its exit status.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/memavail.h"

TEST(AvailableMemory, NoMoreThanTheSystemHasFree)
{
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    double m = available_memory();
    EXPECT_GT(m, 0);
    EXPECT_LE(m, double(pages) * double(size));
    EXPECT_TRUE(fits_in_memory(1 << 20));
    EXPECT_FALSE(fits_in_memory(double(pages) * double(size) * 2));
}

TEST(AvailableMemory, AnAddressSpaceLimitLowersIt)
{
    // In a child: the address space limited to what it uses now plus
    // 64 MiB leaves at most that much.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        unsigned long long total = 0;
        FILE *f = std::fopen("/proc/self/statm", "r");
        if (!f || std::fscanf(f, "%llu", &total) != 1) _exit(2);
        std::fclose(f);
        // The first number in statm is the total size in pages, hence the multiplication to get
        // bytes.
        double used = double(total) * double(sysconf(_SC_PAGESIZE)), room = 64.0 * (1 << 20);
        rlimit r{rlim_t(used + room), rlim_t(used + room)};
        if (setrlimit(RLIMIT_AS, &r) != 0) _exit(2);
        double m = available_memory();
        // Status 1 means the estimate was wrong, 2 that the setup failed.
        _exit(m <= room && !fits_in_memory(2 * room) ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
}
