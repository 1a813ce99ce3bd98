// Terminal input bytes to BIOS-style 16-bit key codes.
#pragma once
#include <string>

// Takes the next key off the front of pending (the bytes read so far) and
// returns true with its code. Returns false, leaving a possible beginning of a
// sequence in place, when more bytes are needed; once settled (no more bytes
// came within the escape wait) what is there is decided: a lone Escape is the
// Esc key, an unfinished sequence is dropped. Sequences of no key (an unknown
// function key, a terminal report) are consumed without a key.
bool key_decode(std::string &pending, bool settled, unsigned *code);
