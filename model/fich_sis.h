// The seismic and wind data "%.8s.SIS" of a multi-storey frame: the storeys
// and their heights, then the wind data or the seismic data. The seismic and
// wind program reads it part by part as its analysis goes, every value a
// whole token of its kind in its range; the editor writes it record by record.
#pragma once
#include <cstdio>
#include <vector>

#include "model/recusa.h"

// Lines 1 to 4: storeys, total height, storey heights, the analysis.
struct andares_sis {
    int nandr = 0;  // 1 to 32767
    float htotal = 0;
    std::vector<float> hp;  // storey 1 first
    int analise = 0;        // 0 wind, 1 seismic
};
// Wind, lines 5 to 7.
struct vento_sis {
    float lx = 0, ly = 0;  // Lx not below Ly
    char zona = 'A';       // A or B
    int rugosidade = 1;    // 1 or 2
};
// Seismic, lines 5 to 9.
struct sismo_sis {
    int metodo = 0;         // 0 Rayleigh, 1 static
    std::vector<float> g;   // storey weights, storey 1 first
    char zona = 'A';        // A to D
    int terreno = 1;        // 1 to 3
    int tipo = 1;           // static: structure type 1 to 3
    float lado = 0;         // static: storey width of type 3
    int amortecimento = 2;  // Rayleigh: damping in percent, 2, 5 or 10
    float sa = 0;           // Rayleigh: Sa (Tipo A)
};

// Each reader reads its lines from where the previous one stopped. A
// refusal is 3 for a value missing, not a whole token of its kind or out of
// its range (heights, widths and weights not above 0, a zone letter other
// than those of the analysis, in either case), 11 for too little memory,
// under the label of the part: "ORBEXA" for lines 1 to 4, "VENTO" and
// "SISMO" for the rest.
recusa le_sis_cabeca(FILE *f, andares_sis &a);   // lines 1 and 2
recusa le_sis_andares(FILE *f, andares_sis &a);  // lines 3 and 4
recusa le_sis_vento(FILE *f, vento_sis &v);
recusa le_sis_metodo(FILE *f, sismo_sis &s);               // seismic line 5
recusa le_sis_estatico(FILE *f, int nandr, sismo_sis &s);  // lines 6 to 9, static method
recusa le_sis_rayleigh(FILE *f, int nandr, sismo_sis &s);  // lines 6 to 9, Rayleigh method

// The records as the editor writes them: lines 1 and 2; one value a storey
// (lines 3 and 6); a code "%d\n" (the analysis, the method, the roughness);
// Lx and Ly; a zone "%c\n"; the terrain type and the damping or structure
// type "%d %d\n"; a value on a line of its own (Sa, the storey width).
void sis_cabeca(FILE *f, int nandr, float htotal);
void sis_por_andar(FILE *f, const std::vector<float> &v);
void sis_codigo(FILE *f, int codigo);
void sis_dimensoes(FILE *f, float lx, float ly);
void sis_zona(FILE *f, char zona);
void sis_terreno(FILE *f, int terreno, int segundo);
void sis_valor(FILE *f, float v);
