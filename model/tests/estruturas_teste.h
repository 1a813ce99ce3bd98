// Structure files for the tests of every program that reads one: two that
// read as they stand, and damaged ones, each a small change to one of them,
// with the refusal the structure file's reader gives it (the solver's
// numbered error and routine), which every program must give in its own
// terms.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "model/gauto.h"

// A typed portal of 4 nodes and 3 bars: column 1 (nodes 1-2, 3 m), beam 2
// (2-3, 4 m, of material 2, type 1 with rigid zones of 0.2 and 0.3 m: a
// flexible length of 3.5 m), column 3 (3-4, 3 m, plain, with zones of 0.1 m
// each); node 1 clamped, node 4 free to move along x only.
inline const std::string PORTAL_TESTE =
    "Portico_de_ensaio\n0\n4 3\n1\n1 2\n2\n2 3\n3\n3 4\n"
    "1\n0.000000 0.000000\n2\n0.000000 3.000000\n3\n4.000000 3.000000\n"
    "4\n4.000000 0.000000\n"
    "2 2 4 3 0.200000\n"
    "0 0\n30000000.000000 0.090000 0.000675 0.000010 2\n"
    "1 1\n20000000.000000 0.120000 0.001600 0.000012 1\n"
    "2 \n"
    "2\n1 1\n2 0.200000 0.300000 0.100000\n0 1\n3 0.100000 0.100000 0.000000\n"
    "1 1 1 1\n4 1 1 0\n";

// A generated frame of 2 bays of 4 m and 1 storey of 3 m (a wide grid: 6
// nodes numbered column line by column line, bars 1 to 5), the top beam of
// bay 2 (bar 4, nodes 4-6) removed, node 7 at (12, 0) and bar 5 from node 6
// to it (5 m) added; 7 nodes, 5 bars, the three feet clamped.
inline const std::string GERADO_TESTE = "Portico_gerado\n1\n2 1 1 1 1\n"
                                        "2 0.000000\n4.000000 4.000000 \n1 0.000000\n3.000000 \n"
                                        "1 1 1\n2 1 1\n6 12.000000 0.000000\n4 6 7\n"
                                        "3 1 3 3 0.250000\n0 0\n30000000.000000 0.090000 0.000675 5\n"
                                        "0\n1 1 1 1\n3 1 1 1\n5 1 1 1\n";

// A frame description written with the writers of its lines, in their
// order.
inline void escreve_descricao_teste(FILE *f, const descricao &d)
{
    escreve_vaos(f, d.g.ntram, d.x0, d.vaos);
    escreve_vaos(f, d.g.nandr, d.y0, d.alturas);
    escreve_alteracoes(f, d.g);
    for (const retirada &r : d.retiradas) escreve_retirada(f, r);
    for (const no_inserido &n : d.nos) escreve_no_inserido(f, n);
    for (const barra_inserida &b : d.barras) escreve_barra_inserida(f, b);
}

// texto with its first de replaced by para; a change that finds nothing to
// change would test the file unchanged, so it stops the test program.
inline std::string troca_teste(std::string texto, const std::string &de, const std::string &para)
{
    size_t p = texto.find(de);
    if (p == std::string::npos) std::abort();
    return texto.replace(p, de.size(), para);
}

// A damaged structure file and the reader's refusal of it.
struct estrutura_danificada {
    const char *caso;
    std::string texto;
    int codigo;
    const char *rotina;
};

inline std::vector<estrutura_danificada> estruturas_danificadas()
{
    const std::string &p = PORTAL_TESTE, &g = GERADO_TESTE;
    auto t = troca_teste;
    const char *const DAECON = "DAECON", *const GLENGH = "GLENGH";
    return {
        // Values no material or bar can have.
        {"E below 0", t(p, "30000000.000000 0.090000", "-30000000.000000 0.090000"), 3, DAECON},
        {"A = -0", t(p, "0.090000 0.000675", "-0.000000 0.000675"), 3, DAECON},
        {"I = 1e-300, 0 in 4 bytes", t(p, "0.000675", "1e-300"), 3, DAECON},
        {"Poisson's ratio above 0.5", t(p, "2 2 4 3 0.200000", "2 2 4 3 0.600000"), 3, DAECON},
        {"a negative rigid length", t(p, "2 0.200000 0.300000", "2 -0.200000 0.300000"), 3, DAECON},
        {"a negative shear area", t(p, "3 0.100000 0.100000 0.000000", "3 0.100000 0.100000 -1.000000"), 3,
         DAECON},
        {"rigid zones longer than the bar", t(p, "2 0.200000 0.300000", "2 3.900000 0.300000"), 2, GLENGH},
        {"rigid zones filling the bar", t(p, "2 0.200000 0.300000", "2 2.000000 2.000000"), 2, GLENGH},
        {"a plain bar's rigid zones longer than it", t(p, "3 0.100000 0.100000", "3 2.000000 1.500000"), 3,
         GLENGH},
        {"no shear area with rigid zones", t(p, "0.300000 0.100000", "0.300000 0.000000"), 2, GLENGH},
        // Geometry.
        {"coordinates of 1e38", t(p, "4.000000 3.000000", "1e38 3.000000"), 3, GLENGH},
        {"a coordinate beyond 4 bytes", t(p, "4.000000 3.000000", "4e38 3.000000"), 3, DAECON},
        {"a bar of no length", t(p, "4.000000 3.000000", "0.000000 3.000000"), 2, GLENGH},
        {"a bar end past the nodes", t(p, "3\n3 4\n", "3\n3 5\n"), 3, DAECON},
        {"a node given twice", t(p, "3\n4.000000", "2\n4.000000"), 3, DAECON},
        // Supports: codes 0 or 1, each node once.
        {"support code 2", t(p, "4 1 1 0", "4 1 2 0"), 3, DAECON},
        {"support code -1", t(p, "4 1 1 0", "4 -1 1 0"), 3, DAECON},
        {"a support given twice", t(p, "4 1 1 0", "1 1 1 0"), 3, DAECON},
        // Tokens and records.
        {"a count written as a real", t(p, "4 3\n", "4 3.0\n"), 3, DAECON},
        {"a real with a letter", t(p, "0.000675", "0.000675x"), 3, DAECON},
        {"cut in the nodes", p.substr(0, p.find("4.000000 0.000000")), 3, DAECON},
        {"cut in the supports", p.substr(0, p.rfind("1 0\n")), 3, DAECON},
        // A generated frame: the generator's own errors, then the model's.
        {"a removal outside the grid", t(g, "2 1 1\n6 12", "3 1 1\n6 12"), 5, "GAUGE 2"},
        {"an inserted node two past the end", t(g, "6 12.000000", "8 12.000000"), 6, "GAUGE 3"},
        {"an inserted bar to a missing node", t(g, "4 6 7", "4 6 8"), 7, "GAUGE 4"},
        {"an inserted bar two past the end", t(g, "4 6 7", "6 6 7"), 4, "GAUGE 4"},
        {"change counts that differ", t(g, "1 1 1\n2 1 1", "1 1 0\n2 1 1"), 3, "GAUTO"},
        {"description cut in the storeys", g.substr(0, g.find("1 0.000000")), 3, "GAUGE 1"},
        {"an inserted node at 1e38", t(g, "6 12.000000", "6 1e38"), 3, GLENGH},
        {"support code 2 in a generated frame", t(g, "5 1 1 1", "5 1 1 2"), 3, DAECON},
    };
}

// Structure files every program reads: the two above and respellings of
// them.
inline std::vector<std::pair<const char *, std::string>> estruturas_validas()
{
    std::string crlf;
    for (char c : PORTAL_TESTE) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return {
        {"typed", PORTAL_TESTE},
        {"generated", GERADO_TESTE},
        {"every line end \\r\\n", crlf},
        {"a title longer than 41 characters",
         std::string(60, 'T') + PORTAL_TESTE.substr(PORTAL_TESTE.find('\n'))},
        {"a plain bar's rigid zones as long as it",
         troca_teste(PORTAL_TESTE, "3 0.100000 0.100000", "3 1.500000 1.500000")},
        {"Poisson's ratio 0.5", troca_teste(PORTAL_TESTE, "2 2 4 3 0.200000", "2 2 4 3 0.500000")},
    };
}

// The message of a numbered error of the solver's and the editor's tables.
inline const char *mensagem_erro(int codigo)
{
    switch (codigo) {
    case 2: return "Divisão por zero!";
    case 3: return "Mal introdução dados!";
    case 4: return "Barra incorrecta!";
    case 5: return "Barra fict. incorrecta!";
    case 6: return "Ponto incorrecto!";
    case 7: return "Nó incorrecto!";
    case 11: return "Out of Memory!";
    default: return "";
    }
}
