// The plotter's one-key menus below the main menu: actions, combinations,
// diagrams, the whole structure, bar by bar, storey by storey, loads and
// sections; and the options dialog in text mode. Each menu draws its frame
// (title line, key list and scale box while its status flag is on, its
// other boxes), waits for a key and acts on it; drawings add up on the
// screen until it is cleared.
#pragma once

// The menu of the actions (key S of the main menu) and of the combinations
// (key I), until F or Escape.
void solicitacao(int *X, int *Y);
void combinacoes(int *X, int *Y);

// The options dialog: the current action and combination, and the scale of
// the menu it was opened from, looked at or changed; then the mapping with a
// new displacement scale and the scale report.
void mudar_soli(double *escala_d, int *X, int *Y);

// A box of a menu frame: the rectangle and a text centred at (x, y).
void caixa(int esq, int topo, int dir, int fundo, int x, int y, const char *texto);
