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

// Text of code page 860 bytes as UTF-8: bytes below 128 stay as they are
// (control codes too, unlike on the screen), the others become their letters.
std::string cp860_to_utf8(const std::string &text);
// UTF-8 text as code page 860 bytes; false when it is not well-formed UTF-8
// or holds a character code page 860 does not have.
bool utf8_to_cp860(const std::string &text, std::string *out);
// The lower-case letter of a code page 860 byte (accented letters too); any
// other byte as it is. Names are compared through it.
unsigned char cp860_lower(unsigned char c);
// The capital of a code page 860 byte (accented letters too); any other byte
// as it is.
unsigned char cp860_upper(unsigned char c);
// A letter of code page 860 above 127: the accented vowels, ç and Ç, ñ and Ñ,
// ª and º. The other bytes above 127 are frame lines, symbols and Greek.
bool cp860_accented_letter(unsigned char c);
