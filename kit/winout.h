// Input fields typed in place inside a window: text, 16-bit integer and
// single-precision real, and the blanking of a field before it is typed again.
#pragma once

// Text field at interior row y, column x of window num. str (size bytes, at
// least 2) receives the characters typed, the key that ended the entry (13
// Enter, 10 Ctrl+Enter) and a zero byte; keys past the capacity are ignored.
// Returns 0 after Enter with *dig = characters typed, -1 after Escape.
int wgstring(int num, int y, int x, char *str, int *dig, int size);
// The editor's field for titles and names, which keep their blanks: the
// same as wgstring in the editor, blanks (32) taken as well.
int wgstring_esp(int num, int y, int x, char *str, int *dig, int size);
// Number fields: the value typed, or -1 after Escape; *erro is 0 when a value
// was entered and -1 after Escape, since -1 can also be typed.
int wle_int(int jan, int yy, int xx, int *erro);
float wle_float(int jan, int yy, int xx, int *erro);
// Writes max(dig, min) blanks from (y, x) and leaves both cursors there.
void wlinha(int jan, int y, int x, int dig, int min);
