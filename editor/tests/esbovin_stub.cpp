// Stands in for the structure plotter in the editor's tests: records its
// arguments, its working directory and the structure file as it found it
// (read as the plotter reads it: the version being written, while the
// editor writes one), and ends with status 1 when the file stub.falha is
// present.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/files.h"

int main(int argc, char **argv)
{
    std::ofstream log("stub.log", std::ios::app);
    for (int i = 1; i < argc; i++) log << (i > 1 ? " " : "") << argv[i];
    char cwd[4096];
    log << "\n" << (getcwd(cwd, sizeof cwd) ? cwd : "") << "\n";
    if (argc > 2) {
        std::string s;
        if (FILE *dat = dos_open(("DATA/" + std::string(argv[2]).substr(0, 8) + ".dat").c_str(), "r")) {
            for (int c; (c = std::fgetc(dat)) != EOF;) s += char(c);
            std::fclose(dat);
        }
        std::ofstream("stub.dat", std::ios::binary | std::ios::app) << s << "----\n";
    }
    return std::ifstream("stub.falha") ? 1 : 0;
}
