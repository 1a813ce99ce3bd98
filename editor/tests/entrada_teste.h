// The loads and seismic entries reached from the editor's main menu.
#pragma once
#include "editor/tests/editor_teste.h"

namespace quintaro {

using namespace teclas;

// Option k of a popup whose bar starts on its first line.
inline std::string opcao(int k) { return std::string(k, ' ') + "{Enter}"; }
// SOLICITAÇÕES and SISMO/VENTO of the main menu for a name.
inline std::string solicitacoes(const std::string &nome) { return "{Down}{Enter}" + n(nome); }
inline std::string sismo(const std::string &nome) { return "{Down}{Down}{Enter}" + n(nome); }

// Two bars on three nodes, clamped at both ends: bar 1 plain, 4 m; bar 2
// with rigid zones of 0.2 m (flexible length 3.6 m). A thermal coefficient.
inline const char *const VIGA =
    "Viga\n0\n3 2\n1\n1 2\n2\n2 3\n1\n0.000000 0.000000\n2\n4.000000 0.000000\n3\n8.000000 0.000000\n"
    "2 1 4 3 0.200000\n0 0\n20000000.000000 0.100000 0.001000 0.000010 2\n"
    "1\n1 1\n2 0.200000 0.200000 0.080000\n1 1 1 1\n3 1 1 0\n";

// VIGA's loads file of the ten load types once each in one action, and a
// second action of the whole-structure temperature change alone.
inline const char *const VIGA_DEZ_TIPOS = "2\nTODAS\n10\n"
                                          "1 1\n2\n2 10.000000\n"
                                          "2 1\n1 5.000000 10.000000 1.000000 2.000000\n"
                                          "3 1\n1 6.000000\n"
                                          "4 1\n2 20.000000 1.800000\n"
                                          "5 1\n1 4.000000 1.000000\n"
                                          "6 1\n1 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 \n"
                                          "7 1\n2 2 10.000000\n"
                                          "8 1\n1 2 5.000000\n"
                                          "9 1\n1 10.000000\n"
                                          "10 0\n5.000000\n"
                                          "DILATACAO\n1\n10 0\n10.000000\n"
                                          "0\n0\n";

struct Entrada : Editor {
    // The keys of an entry from the menu, then EXIT: true when the editor
    // ended normally having used every key.
    bool completa(const std::string &keys) { return corre(keys + SAIR) == 0 && key_queued() == 0; }
    bool existe(const std::string &nome) { return fs::exists(data / nome); }
};

}  // namespace quintaro
