// A seismic or wind data file written by the test into a folder of its own
// and analysed on a fresh headless screen; the status lines and the report
// read back afterwards.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "kit/tests/ecra_teste.h"
#include "platform/progend.h"
#include "platform/tests/tempdir.h"
#include "seismic/calsism.h"

namespace orbexa {

inline std::string aparado(const std::string &s)
{
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

class Analise : public TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        fresh_screen(programa::orbexa);
        DrawScreen();
    }
    void TearDown() override
    {
        wreset();
        programa_set(programa::vesnado);
        TempDir::TearDown();
    }
    // Analyses structure P from the data file text sis with the keys given;
    // the keys run out at the first wait after them. What the Message line
    // showed then (code page 860), or "" when the analysis returned.
    std::string analisa(const std::string &sis, const std::string &teclas)
    {
        write_file("P.SIS", sis);
        key_queue_clear();
        EXPECT_TRUE(key_push_notation(teclas));
        try {
            calc_orbexa("P");
        } catch (const program_end &) {
            return aparado(message_line());
        }
        return "";
    }
    static std::string relatorio() { return read_file("P.RSI"); }
};

// The lines of a text.
inline std::vector<std::string> linhas(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

}  // namespace orbexa
