// Data files read token by token. A token is a run of characters between
// whitespace (blank, tab, line feed, carriage return, vertical tab, form feed).
// Every value is one whole token of its kind, in its range, or the read fails
// and the caller refuses the file: an integer never takes the digits that
// begin a real, a real is never cut short, nothing wraps around.
#pragma once
#include <cstddef>
#include <cstdio>

// An integer token (digits with an optional sign) whose value is in lo..hi.
bool read_int(FILE *f, long long lo, long long hi, int &v);
// A real token (digits with an optional sign, point and exponent; no "inf",
// "nan" or hexadecimal) that reads as a finite number of the type, rounded
// as "%f" input rounds it.
bool read_real(FILE *f, float &v);
bool read_real(FILE *f, double &v);
// A text token into s (size bytes): longer tokens are cut to size - 1
// characters and their rest skipped, so the next read starts at the next
// token. False only at the end of the file.
bool read_word(FILE *f, char *s, size_t size);
// True when nothing but whitespace is left in f; a token left is not read.
bool at_end(FILE *f);
