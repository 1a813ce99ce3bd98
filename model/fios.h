// Work shared by threads: pieces of a range that do not depend on each
// other, and texts formatted row by row in threads and written in order.
// The pieces are cut the same way whatever the number of threads, so
// nothing written depends on it.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#include "platform/progend.h"

// Runs trabalha() on nfios - 1 threads of their own and chamador() on the
// caller's (alone when no other thread can be started), then waits for all.
// The threads started go on when the next cannot start (no resources, or no
// memory for it or the list): they are joined, not dropped.
template <class T, class C> void em_fios(int nfios, T trabalha, C chamador)
{
    std::vector<std::thread> fios;
    try {
        for (int t = 1; t < nfios; t++)
            fios.emplace_back([&] {
                signals_to_main_thread();
                trabalha();
            });
    } catch (const std::exception &) {
    }
    chamador();
    for (auto &t : fios) t.join();
}

// Runs f(a, b) for the pieces [a, b) of [0, n), pedaco items each, on at
// most nfios threads; the caller's thread takes pieces too (and all of them
// when no other thread can be started).
template <class F> void em_pedacos(int nfios, long long n, long long pedaco, F f)
{
    long long npedacos = (n + pedaco - 1) / pedaco;
    std::atomic<long long> seguinte{0};
    auto trabalha = [&] {
        for (long long k; (k = seguinte.fetch_add(1, std::memory_order_relaxed)) < npedacos;)
            f(k * pedaco, std::min(n, (k + 1) * pedaco));
    };
    em_fios(int(std::min<long long>(nfios, npedacos)), trabalha, trabalha);
}

// Writes n rows to f: linha(p, i) puts row i at p, in at most LINHA_MAX
// characters, and gives the end of its text. Rows are formatted by pieces
// on at most nfios threads, each piece into a text of its own, and the
// texts written in order by the caller's thread, each as soon as it and
// those before it are done, while the others are formatted.
constexpr int LINHA_MAX = 4096;
void escreve_linhas(FILE *f, int nfios, int n, const std::function<char *(char *, int)> &linha);
