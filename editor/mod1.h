// The loads entry's questions: the number of actions, the load-type menu, and
// the number fields every entry screen of the loads and seismic data asks.
#pragma once

// Asks the number of actions (1 or more) until it is confirmed; 0 with it in
// *nacao, -1 after Escape.
int get_nacao(int *nacao);
// The load-type menu: 0 with the type 1..10 in *ntipo, or -1 (type 0) when
// "  ESC  " was chosen.
int cargas_tipo(int *ntipo);

// An integer lo..hi typed at (y, x) of window w, asked again when outside;
// false after Escape.
bool le_int(int w, int y, int x, int lo, int hi, int &v);
// The same where Escape asks again.
int pede_int(int w, int y, int x, int lo, int hi);
// A real that aceita takes, typed at (y, x) of window w, asked again
// otherwise; false after Escape.
bool le_real(int w, int y, int x, bool (*aceita)(float), float &v);
// The same where Escape asks again.
float pede_real(int w, int y, int x, bool (*aceita)(float));
bool qualquer(float v);
bool nao_zero(float v);
bool positivo(float v);
bool nao_negativo(float v);
// A popup window of n options at (y, x), h rows by l columns, asked until
// one is chosen; its index.
int escolhe(int y, int x, int h, int l, const char *title, int type, const char *const *opcoes, int n);
// Writes text at interior row y, column x of window w.
void escreve(int w, int y, int x, const char *text);
