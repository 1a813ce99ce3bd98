/*
 * Carries the chosen directory from one run to the next in a one-line text file. Writer and reader
 * share linha_valida, so a directory stored here is one the reader accepts back.
 */
#include "viewer/definicoes.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/replace.h"

namespace fendal {

namespace {

constexpr char CHAVE[] = "Directoria=";
constexpr size_t MAXIMO = 4096;  // longest line taken: a path of the system

std::string caminho(const std::string &suite) { return suite + "/" + DEFINICOES; }

bool linha_valida(const std::string &d)
{
    if (d.empty() || d.size() > MAXIMO) return false;
    for (unsigned char c : d)
        if (c < 32 || c == 127) return false;
    return true;
}

}  // namespace

std::string directoria_guardada(const std::string &suite)
{
    FILE *f = std::fopen(caminho(suite).c_str(), "r");
    if (!f) return "";
    std::string texto;
    char bloco[512];
    // Stops within a block of the longest valid text, so a huge file is never loaded whole.
    for (size_t n; texto.size() <= MAXIMO + sizeof CHAVE && (n = std::fread(bloco, 1, sizeof bloco, f)) > 0;)
        texto.append(bloco, n);
    std::fclose(f);
    // One line, ended by its line break, of the key and a directory.
    if (texto.size() < 2 || texto.back() != '\n' || texto.rfind(CHAVE, 0) != 0) return "";
    // sizeof CHAVE is 12 with its final zero: "Directoria=DATA\n", 16 bytes, gives substr(11, 4),
    // "DATA".
    std::string d = texto.substr(sizeof CHAVE - 1, texto.size() - sizeof CHAVE);
    return linha_valida(d) ? d : "";
}

bool guarda_directoria(const std::string &suite)
{
    std::string aqui = dos_getcwd(), d;
    if (aqui == suite) d = ".";
    else if (aqui.rfind(suite + "/", 0) == 0) d = aqui.substr(suite.size() + 1);
    else d = aqui;
    if (!linha_valida(d)) return false;
    file_replace novo;
    FILE *f = replace_begin(novo, caminho(suite).c_str());
    if (!f) return false;
    std::fprintf(f, "%s%s\n", CHAVE, d.c_str());
    return replace_commit(novo) == 0;
}

}  // namespace fendal
