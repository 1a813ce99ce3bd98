// Code page 860 bytes as UTF-8 text: the one place where the suite's bytes
// become what a terminal shows.
#pragma once
#include <cstddef>
#include <string>

extern const char *const cp860_utf8[256];

// The code page 860 byte (128-255) of the well-formed UTF-8 character that
// starts text[at], with *len set to its length; -1 when the bytes there are
// not such a character (*len is then 0 for an unfinished one at the end of
// text, else 1).
int cp860_from_utf8(const std::string &text, size_t at, size_t *len);
