// The shipped example typed anew on the editor's screens, from the main
// menu: its geometry, its loads and its seismic data, each with the values
// a test may change.
#pragma once
#include <string>
#include <vector>

#include "editor/tests/entrada_teste.h"

namespace quintaro {

namespace exemplo {

using namespace teclas;

// Bar, Le, Ld and A' of the example's bars, all of type 1.
inline const char *const RIGIDAS[14][4] = {
    {"1", "0", "0.25", "0.1"},        {"2", "0", "0.25", "0.1"},        {"3", "0", "0.25", "0.1"},
    {"4", "0.2", "0.2", "0.104167"},  {"5", "0.2", "0.2", "0.104167"},  {"6", "0.25", "0.25", "0.1"},
    {"7", "0.25", "0.25", "0.1"},     {"8", "0.25", "0.25", "0.1"},     {"9", "0.2", "0.2", "0.104167"},
    {"10", "0.2", "0.2", "0.104167"}, {"11", "0.25", "0.25", "0.1"},    {"12", "0.25", "0.25", "0.1"},
    {"13", "0.25", "0", "0.1"},       {"14", "0.2", "0.2", "0.104167"},
};

inline std::string seccao(const char *b, const char *h, const char *barras, const std::string &confirma = SIM)
{
    return SIM + sim("B25") + sim("A400") + n(b) + n(h) + n("0.03") + n(barras) + confirma;
}

// What a run types besides the example's values: rejected blocks typed
// first, the answers to the two preview offers, and values changed.
struct variante {
    std::string andares_rejeitados, seccao_rejeitada;
    std::string oferta_grelha = "N", oferta_geometria = "N";
    std::vector<std::string> vaos = {"5", "5"};
    const char *h_viga = "0.5";  // the depth of section type 2, the beams
};

// Everything up to the change records: title, generation, bays, storeys.
inline std::string grelha(const variante &v)
{
    std::string k = geometria("EXEMPLO") + sim("Portico 2 tramos x 3 andares - exemplo") + "S" + n("2") +
                    sim("3") + n("0");
    for (const std::string &l : v.vaos) k += sim(l);
    return k + SIM + v.andares_rejeitados + n("0") + sim("3") + sim("3") + sim("3") + SIM;
}

// From the global counts to the last support.
inline std::string resto(const variante &v)
{
    std::string k = n("3") + n("2") + NAO + "{Down}{Down}{Enter}" + n("0.2") + SIM;
    k += v.seccao_rejeitada + seccao("0.3", "0.4", "9") + seccao("0.25", v.h_viga, "5");
    for (const char *b : {"4", "5", "9", "10", "14"}) k += sim(b);
    k += SIM;
    k += sim("1") + n("1") + sim("14");
    for (auto &r : RIGIDAS) k += n(r[0]) + n(r[1]) + n(r[2]) + sim(r[3]);
    for (const char *no : {"1", "2", "3"}) k += n(no) + n("1") + n("1") + sim("1");
    return k;
}

// The geometry from the main menu to its completion, for a new structure
// (replace: the keys of the replace question when the files exist).
inline std::string geometria_teclas(const variante &v = {}, const std::string &replace = "")
{
    std::string g = grelha(v);
    g.insert(geometria("EXEMPLO").size(), replace);
    return g + v.oferta_grelha + sim("1") + n("0") + sim("0") + n("2") + n("3") + sim("1") +
           v.oferta_geometria + resto(v);
}

// The loads, screen by screen, after the name (and the replace question);
// peso: the uniform load of the dead load on bar 4.
inline std::string cargas_teclas(const char *peso = "25")
{
    auto uniformes = [](const std::string &p, const std::string &primeira) {
        std::string k = n("5");
        for (const char *bar : {"4", "5", "9", "10", "14"})
            k += n(bar) + opcao(0) + n(std::string(bar) == "4" ? primeira : p) + SIM;
        return k;
    };
    auto horizontal = [](const char *no, const char *v) { return n(no) + opcao(2) + n(v) + SIM; };
    std::string k = n("3") + SIM;
    k += n("peso proprio") + SIM + n("1") + SIM + opcao(0) + SIM + uniformes("25", peso) + SIM + SIM;
    k += n("Sobrecarga") + SIM + n("2") + SIM + opcao(0) + SIM + uniformes("10", "10") + SIM;
    k += opcao(3) + SIM + n("1") + n("10") + n("20") + n("2.3") + SIM + SIM + SIM;
    k += n("vento esquerda") + SIM + n("1") + SIM + opcao(6) + SIM + n("3") + horizontal("4", "8") +
         horizontal("7", "8") + horizontal("10", "4") + SIM + SIM;
    k += "S"
         "S" +
         SIM + "S" + SIM + "S" + SIM + SIM;
    k += "S" + n("3") + SIM;
    k += n("ELU1 1.35G+1.5Q") + n("1.35") + SIM + n("1.5") + SIM + n("0") + SIM + SIM;
    k += n("ELU2_1.35G+1.05Q+1.5W") + n("1.35") + SIM + n("1.05") + SIM + n("1.5") + SIM + SIM;
    k += n("ELU3 1.0G+1.5W") + n("1") + SIM + n("0") + SIM + n("1.5") + SIM + SIM;
    return k;
}

// The seismic data after the name (and the replace question): three storeys
// of 3 m, the static method with the storey weights given.
inline std::string sismo_teclas(const std::vector<const char *> &pesos = {"250", "250", "125"})
{
    std::string k = n("3") + n("9") + SIM;
    for (int i = 0; i < 3; i++) k += n("3") + SIM;
    k += SIM + opcao(1) + opcao(1);
    for (const char *g : pesos) k += n(g) + SIM;
    return k + SIM + opcao(0) + opcao(1) + opcao(0) + SIM;
}

}  // namespace exemplo

}  // namespace quintaro
