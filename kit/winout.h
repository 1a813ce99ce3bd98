// Input fields typed in place inside a window: text, 16-bit integer and
// single-precision real, and the blanking of a field before it is typed again.
#pragma once
#include <string>

// How a field starts when it offers a value kept from before: the text it
// shows, which Enter keeps, a character typed replaces and the editing keys
// change (null: the field starts empty); and whether F10, the key that keeps
// the rest of a list offered, ends the field as Enter does. By default
// neither: F10 then does nothing, as every function key.
struct inicio_campo {
    const char *texto = nullptr;
    bool tecla_resto = false;
};
// What a field gives after F10: the text field's result, the number fields'
// *erro.
constexpr int CAMPO_RESTO = 1;

// Text field at interior row y, column x of window num. str (size bytes, at
// least 2) receives the characters typed, the key that ended the entry (13
// Enter, 10 Ctrl+Enter) and a zero byte; keys past the capacity are ignored.
// Returns 0 after Enter with *dig = characters typed, -1 after Escape, and
// CAMPO_RESTO after F10 where inicio lets it end the field (the text then
// ends with 13, as after Enter).
int wgstring(int num, int y, int x, char *str, int *dig, int size, const inicio_campo &inicio = {});
// The editor's field for titles and names, which keep their blanks: the
// same as wgstring in the editor, blanks (32) taken as well.
int wgstring_esp(int num, int y, int x, char *str, int *dig, int size, const inicio_campo &inicio = {});
// Number fields: the value typed, or -1 after Escape; *erro is 0 when a value
// was entered and -1 after Escape, since -1 can also be typed, and
// CAMPO_RESTO when F10 ended the field. An initial text is taken as it
// stands, however long; a text typed, up to the field's length. A text
// refused blanks the field, which then starts empty.
int wle_int(int jan, int yy, int xx, int *erro, const inicio_campo &inicio = {});
float wle_float(int jan, int yy, int xx, int *erro, const inicio_campo &inicio = {});
// The initial text of a number field offering v: the integer as typed; the
// real as plain decimals where they fit the field, else with an exponent,
// in the fewest digits the real field reads back as v exactly.
std::string texto_int(int v);
std::string texto_real(float v);
// Writes max(dig, min) blanks from (y, x) and leaves both cursors there.
void wlinha(int jan, int y, int x, int dig, int min);
