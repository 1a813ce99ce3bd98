// Small screens shared by the editor's entries: the S/N answer, the number
// fields, the choice popups, and the two popups of the global counts.
#pragma once

namespace quintaro {

// Reads keys (cursor hidden) until one is 'S', 'N' (either case) or Escape;
// returns 'S', 'N' or 27.
char get_opccao();
// The " Delta T " popup: 4 properties (temperature present) or 3, printed
// at row 2, column 35 of window wj.
void M_nprop(int wj, int *nprop);
// The " RESULTADOS " popup: output type 1 to 3, printed at row 3, column 35 of wj.
void M_noutp(int wj, int *noutp);

// Writes text at interior row y, column x of window w.
void escreve(int w, int y, int x, const char *text);
// A number typed at (y, x) of window w, asked again while it is outside
// lo..hi (or aceita refuses it); false after Escape, v then untouched.
bool le_int(int w, int y, int x, int lo, int hi, int &v);
bool le_real(int w, int y, int x, bool (*aceita)(float), float &v);
// The same where Escape asks again.
int pede_int(int w, int y, int x, int lo, int hi);
float pede_real(int w, int y, int x, bool (*aceita)(float));
// The label at (y, x) and its field after it. Escape: false when sai (the
// caller leaves the screen); otherwise the field is asked again.
bool campo_int(int w, int y, int x, const char *label, int lo, int hi, bool sai, int *v);
bool campo_real(int w, int y, int x, const char *label, bool (*aceita)(float), bool sai, float *v);
bool qualquer(float v);
bool nao_zero(float v);
bool positivo(float v);
bool nao_negativo(float v);

// A popup of n options at (y, x), h rows by l columns, frame type, asked
// until one is chosen; its index.
int escolhe(int y, int x, int h, int l, const char *title, int type, const char *const *opcoes, int n);
// A yes/no question in a window at (y, x) of the given width (frame type
// 18), written from column coluna; the answer of get_opccao.
char pergunta_sn(int y, int x, int largura, const char *title, int coluna, const char *pergunta);
// Closes window w on the way out of an abandoned screen; -1.
int sai_janela(int w);

}  // namespace quintaro
