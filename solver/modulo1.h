// The frame lines of the listing and its structure tables.
#pragma once
#include <cstdio>

// A frame line of kind 1..9 (79 characters); other kinds write nothing.
void linha(FILE *f, int tipo);
void quadro_titulo(FILE *f, const char *titulo);
// The five count lines after the title.
void quadro_contagens(FILE *f);
void quadro_mat(FILE *f);
void quadro_bar(FILE *f);
void quadro_coord(FILE *f);
void quadro_extr(FILE *f);
// Supports with their restraint codes codigo (nboun x 3).
void quadro_apoio(FILE *f, const int *codigo);
