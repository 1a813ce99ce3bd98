// Regular frames for the benchmark and the tests: 6 m bays, 3.5 m storeys,
// concrete columns 0.40 x 0.40 and beams 0.30 x 0.60 (E = 31 GPa), every foot
// fixed; nodes numbered floor by floor from 1, so that a column joins nodes
// vaos + 1 apart; bars: the columns of each floor, then its beams.
#pragma once
#include <cstdio>
#include <string>

struct portico_regular {
    int vaos, pisos, accoes;
};

constexpr double VAO = 6, PISO = 3.5;
// Horizontal load at the first node of every floor, in the pure lateral action.
constexpr double LATERAL = 10;

inline int no_portico(const portico_regular &c, int p, int v) { return p * (c.vaos + 1) + v + 1; }

inline void escreve_portico_dat(const portico_regular &c, const char *nome)
{
    FILE *f = std::fopen((std::string(nome) + ".dat").c_str(), "w");
    int nos = (c.vaos + 1) * (c.pisos + 1), pilares = (c.vaos + 1) * c.pisos, vigas = c.vaos * c.pisos;
    std::fprintf(f, "Portico_%dx%d\n0\n%d %d\n", c.vaos, c.pisos, nos, pilares + vigas);
    int bar = 0;
    for (int p = 0; p < c.pisos; p++)
        for (int v = 0; v <= c.vaos; v++)
            std::fprintf(f, "%d\n%d %d\n", ++bar, no_portico(c, p, v), no_portico(c, p + 1, v));
    for (int p = 1; p <= c.pisos; p++)
        for (int v = 0; v < c.vaos; v++)
            std::fprintf(f, "%d\n%d %d\n", ++bar, no_portico(c, p, v), no_portico(c, p, v + 1));
    for (int p = 0; p <= c.pisos; p++)
        for (int v = 0; v <= c.vaos; v++)
            std::fprintf(f, "%d\n%f %f\n", no_portico(c, p, v), v * VAO, p * PISO);
    std::fprintf(f, "%d 2 3 3 0.200000\n", c.vaos + 1);
    std::fprintf(f, "0 1\n31000000.000000 0.160000 0.002133 %d\n", pilares);
    std::fprintf(f, "1 1\n31000000.000000 0.180000 0.005400 %d\n", vigas);
    for (int b = pilares + 1; b <= pilares + vigas; b++) std::fprintf(f, "%d ", b);
    std::fprintf(f, "\n0\n");
    for (int v = 0; v <= c.vaos; v++) std::fprintf(f, "%d 1 1 1\n", no_portico(c, 0, v));
    std::fclose(f);
}

// Action 2 is a pure lateral load of LATERAL kN at every floor. The others:
// a uniform load on every beam and a lateral load at every floor, each
// action its own size and sign; the first also settles the first foot by
// 10 mm. The first action is listed as characteristic; five combinations.
inline void escreve_portico_sol(const portico_regular &c, const char *nome)
{
    FILE *f = std::fopen((std::string(nome) + ".SOL").c_str(), "w");
    int pilares = (c.vaos + 1) * c.pisos;
    std::fprintf(f, "%d\n", c.accoes);
    for (int a = 0; a < c.accoes; a++) {
        bool lateral = a == 1;
        std::fprintf(f, "ACCAO_%d\n%d\n", a + 1, lateral ? 1 : a == 0 ? 3 : 2);
        if (!lateral) {
            std::fprintf(f, "1 %d\n", c.vaos * c.pisos);
            for (int b = pilares + 1; b <= pilares + c.vaos * c.pisos; b++)
                std::fprintf(f, "%d\n1 %f\n", b, 20.0 + 5 * a);
        }
        std::fprintf(f, "7 %d\n", c.pisos);
        for (int p = 1; p <= c.pisos; p++)
            std::fprintf(f, "%d 3 %f\n", no_portico(c, p, 0),
                         lateral ? LATERAL : (a % 2 ? -1 : 1) * (5.0 + a));
        if (a == 0) std::fprintf(f, "8 1\n%d 2 10.000000\n", no_portico(c, 0, 0));
    }
    std::fprintf(f, "1\n%d\n", c.accoes);
    for (int a = 0; a < c.accoes; a++) std::fprintf(f, "%d ", a == 0);
    std::fprintf(f, "\n1\n5\n");
    for (int k = 0; k < 5; k++) {
        std::fprintf(f, "COMB_%d\n", k + 1);
        for (int a = 0; a < c.accoes; a++) std::fprintf(f, "%f ", (a + k) % 3 == 0 ? 1.5 : 1.0);
        std::fprintf(f, "\n");
    }
    std::fclose(f);
}
