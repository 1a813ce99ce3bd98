// Small screens shared by the editor's entries: the S/N answer, the number
// and text fields, the choice popups, and the two popups of the global
// counts. Each takes the value stored for it when the entry starts from a
// structure's files (editor/existentes.h): a field shows it, a choice starts
// on it, and after F10 it is taken as it stands without asking.
#pragma once
#include "editor/existentes.h"

namespace quintaro {

using guarda_int = guarda<int>;
using guarda_real = guarda<float>;
using guarda_sn = guarda<char>;  // 'S' or 'N'

// Reads keys (cursor hidden) until one is 'S', 'N' (either case) or Escape;
// returns 'S', 'N' or 27. With a stored answer Enter gives it too.
char get_opccao(guarda_sn g = {});
// The " Delta T " popup: 4 properties (temperature present) or 3, printed
// at row 2, column 35 of window wj.
void M_nprop(int wj, int *nprop, guarda_int g = {});
// The " RESULTADOS " popup: output type 1 to 3, printed at row 3, column 35 of wj.
void M_noutp(int wj, int *noutp, guarda_int g = {});

// Writes text at interior row y, column x of window w.
void escreve(int w, int y, int x, const char *text);
// A number typed at (y, x) of window w, asked again while it is outside
// lo..hi (or aceita refuses it); false after Escape, v then untouched. A
// stored value the field would refuse is not offered.
bool le_int(int w, int y, int x, int lo, int hi, int &v, guarda_int g = {});
bool le_real(int w, int y, int x, bool (*aceita)(float), float &v, guarda_real g = {});
// The same where Escape asks again.
int pede_int(int w, int y, int x, int lo, int hi, guarda_int g = {});
float pede_real(int w, int y, int x, bool (*aceita)(float), guarda_real g = {});
// The label at (y, x) and its field after it. Escape: false when sai (the
// caller leaves the screen); otherwise the field is asked again.
bool campo_int(int w, int y, int x, const char *label, int lo, int hi, bool sai, int *v, guarda_int g = {});
bool campo_real(int w, int y, int x, const char *label, bool (*aceita)(float), bool sai, float *v,
                guarda_real g = {});
bool qualquer(float v);
bool nao_zero(float v);
bool positivo(float v);
bool nao_negativo(float v);
// A text field (wgstring, or wgstring_esp with brancos) offering the text g
// (null: none); its results.
int pede_texto(int w, int y, int x, char *str, int *dig, int size, bool brancos, const char *g);

// A popup of n options at (y, x), h rows by l columns, frame type, asked
// until one is chosen; its index.
int escolhe(int y, int x, int h, int l, const char *title, int type, const char *const *opcoes, int n,
            guarda_int g = {});
// A yes/no question in a window at (y, x) of the given width (frame type
// 18), written from column coluna, the stored answer after it; the answer
// of get_opccao.
char pergunta_sn(int y, int x, int largura, const char *title, int coluna, const char *pergunta,
                 guarda_sn g = {});
// Closes window w on the way out of an abandoned screen; -1.
int sai_janela(int w);

}  // namespace quintaro
