// The results tables of the listing, and the action box of the loads echo.
#include "solver/modulo1_result.h"

#include <cstdio>

#include "model/formato.h"
#include "solver/cargas.h"
#include "solver/fios.h"
#include "solver/modulo1.h"
#include "solver/portico.h"

namespace vesnado {

namespace {

// An exact zero is listed without a sign, whatever sign the arithmetic left
// on it: a reaction that is 0 must not read "-0.000".
double valor(double v) { return v + 0.0; }

void duplas(FILE *f, int n)
{
    // The character takes more than one byte in UTF-8, so it is written as a string, and n counts
    // characters, not bytes.
    for (int k = 0; k < n; k++) std::fputs("═", f);
}

// A one-line title between a top frame and a bottom frame.
void titulo(FILE *f, const char *formato, const char *texto)
{
    linha(f, 3);
    // formato goes to fprintf as the format itself, so it must hold exactly one string conversion,
    // for texto, and no other.
    std::fprintf(f, formato, texto);
    linha(f, 1);
}

// d holds three values a node in the order rotation, vertical, horizontal, which is also the order
// of the columns.
void deslocamentos(FILE *f, const double *d)
{
    titulo(f, "║                          %30s                     ║\n", " DESLOCAMENTOS DOS NÓS      ");
    linha(f, 4);
    std::fputs("║  NÓ   ROTAÇÃO  VERTICAL  HORIZONTAL  ║  NÓ   ROTAÇÃO  VERTICAL  HORIZONTAL  ║\n"
               "║        (rad.)    (cm)       (cm)     ║        (rad.)    (cm)       (cm)     ║\n",
               f);
    linha(f, 8);
    // Each call writes one node, which is half a line: n = 0 returns without a newline and n = 1
    // adds the middle border and the end. The table relies on escreve_linhas putting the pieces
    // out in the order of n.
    escreve_linhas(f, npoin, [&](char *p, int n) {
        const double *v = d + 3 * n;
        // Displacements go from metres to the centimetres of the heading, and the rotation stays
        // in radians. valor comes after the scaling because -0.0 * 100 is still -0.0; adding 0.0
        // makes it +0.0 and leaves other values as they are.
        double vertical = valor(v[1] * 100), horizontal = valor(v[2] * 100);
        p = junta(inteiro(junta(p, n % 2 == 0 ? "║ " : " ║ "), n + 1, 2), " ");
        for (double x : {valor(v[0]), vertical, horizontal}) {
            *p++ = ' ';
            p = cientifico(p, x);
        }
        return n % 2 == 1 ? junta(p, " ║\n") : p;
    });
    // With npoin = 5 the last node, n = 4, has left its line half written; this completes it
    // before the bottom frame.
    if (npoin % 2 == 1) std::fputs(" ║                                      ║\n", f);
    linha(f, 6);
}

}  // namespace

void quadro_acc(FILE *f, int ii)
{
    std::fputs("                        ╔", f);
    duplas(f, 32);
    std::fputs("╗\n", f);
    std::fprintf(f, "                        ║      ACÇÃO nº :  %2d            ║\n", ii + 1);
    // Names lie in one block, TAM_NOME characters apart, each ended by its own terminator. The
    // label's 7 columns and the 25 of the name make up the 32 of the box, so a longer name would
    // push the border out.
    std::fprintf(f, "                        ║ NOME :%25s║\n", nome_accao + ii * TAM_NOME);
    std::fputs("                        ╚", f);
    duplas(f, 32);
    std::fputs("╝\n\n", f);
}

void quadro_result(FILE *f)
{
    titulo(f, "║              %30s                                 ║\n", "RESULTADOS");
}

void quadro_caract(FILE *f)
{
    linha(f, 3);
    std::fputs("║                          RESULTADOS CARACTERíSTICOS                         ║\n", f);
    linha(f, 1);
    std::fputs("\n", f);
}

void quadro_accao(FILE *f, int j)
{
    linha(f, 3);
    std::fprintf(f, "║   ACÇÃO nº :  %2d           NOME :      %25s            ║\n", j + 1,
                 nome_accao + j * TAM_NOME);
    linha(f, 1);
    std::fputs("\n", f);
}

// noutp = 1 lists the end forces alone, 2 the displacements alone, and any other value both,
// displacements first. The array of a table left out is not read.
void quadro(FILE *f, const double *d, const double *s)
{
    if (noutp != 1) deslocamentos(f, d);
    if (noutp != 2) quadro_aux(f, " ESFORÇOS FINAIS NAS BARRAS ", s);
}

void quadro_react(FILE *f, const double *tr)
{
    titulo(f, "║                  %30s                             ║\n", "REACÇÕES NOS APOIOS");
    linha(f, 3);
    std::fputs("║ NÓS DE APOIO             MOMENTO           VERTICAL          HORIZONTAL     ║\n"
               "║                          (Kn.m)              (Kn)               (Kn)        ║\n",
               f);
    linha(f, 2);
    // tr is indexed by support, not by node: for s = 2 with nores[2] = 7 the row is headed node 8
    // and shows tr[6] to tr[8], moment, vertical and horizontal. The calls may run on several
    // threads, so they only read the shared arrays.
    escreve_linhas(f, nboun, [&](char *p, int s) {
        p = junta(inteiro(junta(p, "║     "), nores[s] + 1, 2), "         ");
        for (int k = 0; k < 3; k++) {
            p = junta(p, "       ");
            p = junta(fixo(p, valor(tr[3 * s + k]), 3, true, 10), "  ");
        }
        return junta(p, "    ║\n");
    });
    linha(f, 1);
}

void quadro_combi(FILE *f)
{
    titulo(f, "║                    %30s                           ║\n", "COMBINAÇÕES DE ACÇÕES");
}

void quadro_comb(FILE *f, int c)
{
    linha(f, 3);
    std::fprintf(f, "║   COMBINAÇÃO nº :  %2d               NOME :  %25s       ║\n", c + 1,
                 nome_comb + c * TAM_NOME);
    linha(f, 2);
    std::fputs("║   ACÇÃO             NOME              FACTOR COMBINAÇÃO :                   ║\n", f);
    for (int l = 0; l < nacao; l++) {
        // facom has a row of nacao factors for each combination: with nacao = 3, combination c = 1
        // reads facom[3] to facom[5]. Actions with factor 0 are listed as well.
        std::fprintf(f, "║    %2d %25s                          % 6.4f ", l + 1, nome_accao + l * TAM_NOME,
                     facom[c * nacao + l]);
        std::fputs("           ║\n", f);
    }
    linha(f, 1);
}

// Serves both the final end forces, through quadro, and the two envelopes of poe_max. Values are
// printed as stored, so m must hold for each bar the moments at ends e and d, then the two shear
// forces, then the two axial ones; bar b starts at m[6 * b].
void quadro_aux(FILE *f, const char *texto, const double *m)
{
    titulo(f, "║                         %30s                      ║\n", texto);
    linha(f, 3);
    std::fputs("║ BARRA        MOMENTO              FORÇA TRANSVERSAL        FORÇA AXIAL      ║\n"
               "║        Me (Kn.m)   Md (Kn.m)    Ve (Kn)     Vd (Kn)     Ne (Kn)     Nd (Kn) ║\n",
               f);
    linha(f, 2);
    escreve_linhas(f, nelem, [&](char *p, int b) {
        p = junta(inteiro(junta(p, "║  "), b + 1, 2), " ");
        for (int k = 0; k < 6; k++) {
            *p++ = ' ';
            p = fixo(p, valor(m[6 * b + k]), 3, true, 10);
            *p++ = ' ';
        }
        return junta(p, "║\n");
    });
    linha(f, 1);
}

}  // namespace vesnado
