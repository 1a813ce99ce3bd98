// Plain lines for the console once the terminal is back: the program's texts
// are code page 860, the terminal reads UTF-8.
#pragma once

namespace esbovin {

// The text in UTF-8, valid until the next call.
const char *consola(const char *cp860);
// The text on the plain text screen from its top-left corner, then a key
// awaited, so that the message stays until it has been read.
void consola_espera(const char *cp860);

}  // namespace esbovin
