// Damaged copies of the shipped example's loads file, each one change to it,
// and what every program that reads it must find wrong: the solver, which
// reads it with the structure file, and the diagram plotter, which reads it
// with the drawing description of the solved example.
#pragma once
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct sol_danificado {
    const char *caso;
    const char *antes, *depois;  // the first antes of the file becomes depois; cut there when depois is null
    int codigo;                  // the refusal, in the solver's numbering: 3 a value, 8 a load
};

// The example: 14 bars (beams 4, 5, 9, 10 and 14 of 5 m with rigid zones of
// 0.2 m, a flexible length of 4.6 m), 12 nodes, supports at nodes 1 to 3
// restrained in every direction, three properties (no thermal coefficient).
inline const sol_danificado SOL_DANIFICADOS[] = {
    {"more actions than the file holds", "3\nPESO", "99999999\nPESO", 3},
    {"a negative number of actions", "3\nPESO", "-1\nPESO", 3},
    {"a negative number of groups", "SOBRECARGA\n2", "SOBRECARGA\n-2", 3},
    {"a negative number of entries", "1 5\n4", "1 -5\n4", 3},
    {"a bar number written as a real", "\n14\n1 25", "\n14.0\n1 25", 3},
    {"a real with a letter", "20.000000 2.300000", "20.0e 2.300000", 3},
    {"a real beyond 4 bytes", "20.000000 2.300000", "1e39 2.300000", 3},
    {"not a number", "4 3 8.000000", "4 3 nan", 3},
    {"a flag that is not a number", "1 1 1 \n1\n3", "1 x 1 \n1\n3", 3},
    {"more combinations than the file holds", "1\n3\nELU1", "1\n99999999\nELU1", 3},
    {"a factor missing", "1.000000 0.000000 1.500000 \n", "1.000000 0.000000 \n", 3},
    {"cut inside an action", "4 1\n10 20", nullptr, 3},
    {"cut before the combinations", "ELU1", nullptr, 3},
    {"a load type outside 1 to 10", "4 1\n10 20", "11 1\n10 20", 8},
    {"a load type 0", "7 3\n4 3", "0 3\n4 3", 8},
    {"a bar that does not exist", "10 20.000000 2.300000", "15 20.000000 2.300000", 8},
    {"bar 0", "\n14\n1 25", "\n0\n1 25", 8},
    {"a point load past the flexible length", "10 20.000000 2.300000", "10 20.000000 4.700000", 8},
    {"a point load before it", "10 20.000000 2.300000", "10 20.000000 -0.100000", 8},
    {"a node that does not exist", "10 3 4.000000", "13 3 4.000000", 8},
    {"a component outside 1 to 3", "7 3 8.000000", "7 4 8.000000", 8},
    {"a settlement off the supports", "7 3\n4 3", "8 3\n4 3", 8},
    {"a temperature change without the thermal coefficient", "4 1\n10 20", "9 1\n10 20", 8},
    {"a temperature change of every bar without it", "4 1\n10 20.000000 2.300000\n", "10 0\n20.000000\n", 8},
};

inline std::string exemplo(const char *ext)
{
    std::ifstream f(std::filesystem::path(__FILE__).parent_path() / "../../examples/DATA" /
                    (std::string("EXEMPLO.") + ext));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The example's loads file with the change of c.
inline std::string sol_de(const sol_danificado &c)
{
    std::string s = exemplo("SOL");
    size_t i = s.find(c.antes);
    if (i == std::string::npos) return "";
    return c.depois ? s.replace(i, std::strlen(c.antes), c.depois) : s.substr(0, i);
}
