// Text through in-memory files: what a writer writes to a file, and what a
// reader makes of a text given as a file.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

// The bytes write(FILE *) wrote.
template <class F> std::string written_by(F write)
{
    char *buf = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&buf, &n);
    write(f);
    std::fclose(f);
    std::string s(buf, n);
    std::free(buf);
    return s;
}

// read(FILE *) on the text, and what it returned.
template <class F> auto read_from(std::string text, F read)
{
    FILE *f = fmemopen(text.data(), text.size(), "r");
    auto r = read(f);
    std::fclose(f);
    return r;
}
