// A small solved structure as the solver leaves it: its drawing description
// and its loads file, for the plotter's tests; and another plotter's run.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "plotter/mdisk.h"

namespace lumbrax {

// The shipped example solved by the built solver in DATA of the current
// folder: its drawing description beside its loads; true when it solved.
inline bool resolve_exemplo()
{
    std::filesystem::create_directories("DATA");
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.SOL"})
        std::filesystem::copy_file(std::string(EXEMPLOS "/") + f, std::string("DATA/") + f,
                                   std::filesystem::copy_options::overwrite_existing);
    std::ofstream("teclas") << "EXEMPLO{Enter}{Esc}{Esc}";
    return std::system("env -u KORVAN_TERMINAL -u KORVAN_CLOCK -u KORVAN_SCREEN KORVAN_KEYS=teclas " VESNADO
                       " > /dev/null 2>&1") == 0;
}

// A cantilever of two bars (nodes 1-2-3), fixed at node 1, two actions; the
// material has a thermal coefficient for the temperature change of action 2.
inline const char *const DES = "2 3 0 0\n"
                               "1 2\n2 3\n"
                               "0.000000 0.000000\n0.000000 3.000000\n4.000000 3.000000\n"
                               "1 4\n"
                               "1 30000000.000000 0.120000 0.001600 0.000010 \n"
                               "1 1 \n"
                               "0 0 0.000000 0.000000\n1 1 0.200000 0.100000\n"
                               "1\n"
                               "0 1 1 1 \n"
                               // action 1
                               "0.000000 0.000000 \n0.001000 0.002000 \n0.003000 0.004000 \n"
                               "1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 \n"
                               "7.000000 8.000000 9.000000 10.000000 11.000000 12.000000 \n"
                               // action 2
                               "0.000000 0.000000 \n0.002000 0.010000 \n-0.500000 0.250000 \n"
                               "-1.000000 -2.000000 -3.000000 -4.000000 -5.000000 -6.000000 \n"
                               "0.100000 0.200000 0.300000 0.400000 0.500000 0.600000 \n";

inline const char *const SOL = "2\n"
                               "PESO_PROPRIO\n3\n"
                               "1 1\n2\n2 10.000000\n"
                               "4 1\n2 20.000000 2.300000\n"
                               "7 1\n3 3 -5.000000\n"
                               "VENTO\n2\n"
                               "6 1\n1\n1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 \n"
                               "10 0\n15.000000\n"
                               "1\n2\n1 0 \n"
                               "1\n2\n"
                               "ELU_1\n1.350000 1.500000 \n"
                               "ELU_2\n1.000000 0.000000 \n";

// Another plotter's run holding the scratch files of the current folder: a
// child process that keeps them until it is killed; its id, or -1.
inline pid_t outro_plotter()
{
    int canal[2];
    if (pipe(canal) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        char r = tranca_aux() == 0 ? 'y' : 'n';
        if (write(canal[1], &r, 1) == 1) ::pause();
        _exit(0);
    }
    char r = 0;
    bool tem = pid > 0 && read(canal[0], &r, 1) == 1 && r == 'y';
    close(canal[0]);
    close(canal[1]);
    return tem ? pid : -1;
}

}  // namespace lumbrax
