// The plotter's one-key menus below the main menu: actions, combinations,
// diagrams, the whole structure, bar by bar, storey by storey, loads and
// sections; and the options dialog in text mode. Each menu draws its frame
// (title line, key list and scale box while its status flag is on, its
// other boxes), waits for a key and acts on it; drawings add up on the
// screen until it is cleared.
#pragma once
#include <string>

namespace lumbrax {

// The menu of the actions (key S of the main menu) and of the combinations
// (key I), until F or Escape.
void solicitacao(int *X, int *Y);
void combinacoes(int *X, int *Y);

// The options dialog: the current action and combination, and the scale of
// the menu it was opened from, looked at or changed; then the mapping with
// the displacement scale of the action now current, and the screen cleared
// for the menu's frame. True when a scale was confirmed.
bool mudar_soli(double *escala_d, int *X, int *Y);

// The frame of a menu: the title line, with the title flag on the name
// given (none: always the menu's own title), and with the status flag on
// the key list.
void moldura(const char *titulo, const char *nome, int estado, const char *teclas);
// The boxes along the top of a frame, each its rectangle and its text
// centred: the left one (a little wider in the bar and storey menus), the
// middle one, the right one with the current action. A text wider than its
// box widens it.
void caixa_esquerda(const std::string &t, bool barra_andar);
void caixa_meio(const std::string &t);
void caixa_accao();
// The last row the boxes of a frame take, in the drawing viewport: the
// drawings start below it.
int fundo_caixas();

}  // namespace lumbrax
