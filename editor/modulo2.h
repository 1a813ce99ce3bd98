// Small screens shared by the editor's entries: the S/N answer and the
// two choice popups of the global counts.
#pragma once

// Reads keys (cursor hidden) until one is 'S', 'N' (either case) or Escape;
// returns 'S', 'N' or 27.
char get_opccao();
// The " Delta T " popup: 4 properties (temperature present) or 3, printed
// at row 2, column 35 of window wj.
void M_nprop(int wj, int *nprop);
// The " RESULTADOS " popup: output type 1 to 3, printed at row 3, column 35 of wj.
void M_noutp(int wj, int *noutp);

// A number field after its label, written at (row, col) of window w, asked
// again until the value is accepted. Escape: false when sai (the caller
// leaves the screen); otherwise the field is asked again.
bool pede_int(int w, int row, int col, const char *label, int lo, int hi, bool sai, int *v);
bool pede_real(int w, int row, int col, const char *label, bool (*aceita)(float), bool sai, float *v);
inline bool qualquer(float) { return true; }
inline bool positivo(float v) { return v > 0; }
inline bool nao_negativo(float v) { return v >= 0; }
// A popup of options at (y, x), h rows by w columns, asked (cursor hidden)
// until one is chosen; its index.
int escolhe(unsigned char y, unsigned char x, unsigned char h, unsigned char w, const char *title,
            const char *const *opcoes, int n);
// A yes/no question in a window at row 12, column 8 of the given width,
// written from column coluna; the answer of get_opccao.
char pergunta_sn(unsigned char largura, const char *title, int coluna, const char *pergunta);
// Closes window w on the way out of an abandoned screen; -1.
int sai_janela(int w);
