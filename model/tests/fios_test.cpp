// The rows of a table formatted in threads and written in order.
#include "model/fios.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/tests/memfile.h"

namespace {

// Row i: its number and as many letters as its number's last digit, so
// that rows differ in length.
char *linha(char *p, int i)
{
    p += std::sprintf(p, "%d ", i);
    for (int k = 0; k < i % 10; k++) *p++ = char('a' + k);
    *p++ = '\n';
    return p;
}

std::string esperado(int n)
{
    std::string s;
    char l[LINHA_MAX];
    for (int i = 0; i < n; i++) s.append(l, linha(l, i) - l);
    return s;
}

}  // namespace

TEST(Fios, RowsAreWrittenInOrderOnAnyNumberOfThreads)
{
    // No row, fewer rows than a piece, several pieces, and more rows than
    // are formatted in one go (131,072).
    for (int n : {0, 1, 2047, 2049, 10000, 300001}) {
        std::string certo = esperado(n);
        for (int fios : {1, 2, 3, 8}) {
            std::string escrito = written_by([&](FILE *f) { escreve_linhas(f, fios, n, linha); });
            EXPECT_TRUE(escrito == certo) << n << " rows on " << fios << " threads";
        }
    }
}

TEST(Fios, EveryPieceIsDoneOnceWhateverTheThreads)
{
    for (int fios : {1, 2, 3, 8}) {
        std::vector<std::atomic<int>> vezes(100003);
        em_pedacos(fios, (long long)vezes.size(), 1000, [&](long long a, long long b) {
            EXPECT_TRUE(b - a == 1000 || b == (long long)vezes.size());
            for (long long i = a; i < b; i++) vezes[size_t(i)]++;
        });
        for (auto &v : vezes) ASSERT_EQ(v.load(), 1) << fios << " threads";
    }
}
