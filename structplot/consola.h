// Plain lines for the console once the terminal is back: the program's texts
// are code page 860, the terminal reads UTF-8.
#pragma once

// The text in UTF-8, valid until the next call.
const char *consola(const char *cp860);
