// Stands in for the structure plotter in the editor's tests: records its
// arguments, its working directory and the structure file as it found it,
// and ends with status 1 when the file stub.falha is present.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char **argv)
{
    std::ofstream log("stub.log", std::ios::app);
    for (int i = 1; i < argc; i++) log << (i > 1 ? " " : "") << argv[i];
    char cwd[4096];
    log << "\n" << (getcwd(cwd, sizeof cwd) ? cwd : "") << "\n";
    if (argc > 2) {
        std::ifstream dat("DATA/" + std::string(argv[2]).substr(0, 8) + ".dat", std::ios::binary);
        std::stringstream s;
        s << dat.rdbuf();
        std::ofstream("stub.dat", std::ios::binary | std::ios::app) << s.str() << "----\n";
    }
    return std::ifstream("stub.falha") ? 1 : 0;
}
