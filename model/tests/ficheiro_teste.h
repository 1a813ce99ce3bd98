// Files of the readers' and writers' tests, in memory of the test's own.
#pragma once
#include <cstdio>
#include <string>

// A temporary file holding texto, positioned at its start.
inline FILE *ficheiro(const std::string &texto)
{
    FILE *f = std::tmpfile();
    std::fputs(texto.c_str(), f);
    std::rewind(f);
    return f;
}

// What f holds up to where it stands.
inline std::string texto_de(FILE *f)
{
    std::string s(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    s.resize(std::fread(s.data(), 1, s.size(), f));
    return s;
}
