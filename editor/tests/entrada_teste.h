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

struct Entrada : Editor {
    // The keys of an entry from the menu, then EXIT: true when the editor
    // ended normally having used every key.
    bool completa(const std::string &keys) { return corre(keys + SAIR) == 0 && key_queued() == 0; }
    bool existe(const std::string &nome) { return fs::exists(data / nome); }
};

}  // namespace quintaro
