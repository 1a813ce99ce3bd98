// A structure read from fixture files into the solver's model, in a folder of
// the test's own, on a fresh headless screen: the Modelo fixture, its loads
// and listing released too.
#pragma once
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/cp860.h"
#include "solver/cargas.h"
#include "solver/tests/modelo_teste.h"

namespace vesnado {

inline fs::path dados2() { return fs::path(__FILE__).parent_path() / "data2"; }

// A text of the program (code page 860) as the screen text shows it (UTF-8).
inline std::string utf8(const std::string &cp860)
{
    std::string s;
    for (unsigned char c : cp860) s += cp860_utf8[c];
    return s;
}

inline void escreve(const fs::path &p, const std::string &texto)
{
    std::ofstream(p, std::ios::binary) << texto;
}

class Estrutura : public Modelo {
protected:
    FILE *lista = nullptr;

    void TearDown() override
    {
        if (lista) std::fclose(lista);
        fim_cargas();
        Modelo::TearDown();
    }
    // Copies the fixture files of structure nome (every extension) here.
    void copia(const std::string &nome)
    {
        for (auto &e : fs::directory_iterator(dados2()))
            if (e.path().stem() == nome)
                fs::copy_file(e.path(), pasta / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    // Reads structure nome into the model, its listing into nome.RES.
    void le_estrutura(const std::string &nome)
    {
        copia(nome);
        lista = std::fopen((nome + ".RES").c_str(), "w");
        ASSERT_EQ(daecon(nome.c_str(), lista), 0);
    }
    void le_cargas(const std::string &nome) { ASSERT_EQ(intsol(lista, nome.c_str()), 0); }
    // The structure and its loads read, the stiffness assembled, every action analysed.
    void resolve(const std::string &nome)
    {
        le_estrutura(nome);
        le_cargas(nome);
        ASSERT_EQ(mariec(nome.c_str()), 0);
        ASSERT_EQ(comput(nome.c_str()), 0);
    }
    // Runs f with no key left to answer an error report, so the report ends
    // the run with its message still on the screen; the screen, or "" when
    // f returned.
    template <class F> static std::string erro_de(F f)
    {
        try {
            f();
        } catch (const program_end &) {
            return screen_text();
        }
        return "";
    }
    // Results of action i: displacements / reactions / end forces.
    static const double *desl(int i, int no) { return fqact + (size_t(i) * npoin + no) * 3; }
    static const double *reac(int i, int s) { return setno + (size_t(i) * nboun + s) * 3; }
    static const double *esf(int i, int bar) { return ffact + (size_t(i) * nelem + bar) * 6; }
};

}  // namespace vesnado
