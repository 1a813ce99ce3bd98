// Small helpers of the frame: the beep, blanks in stored names, the "created"
// notice and the wait notice.
#pragma once
#include <cstdarg>
#include <string>

// 800 Hz for 400 ms (600 ms in the launcher and the viewer).
void beep();
// Every blank of s becomes '_' / every '_' a blank, in place.
void retira_esp(char *s);
void poe_esp(char *s);
// Reports on the Message line that file was created and signals; then waits
// for a key and blanks the line, except in the editor, which goes back to
// its menu with the notice shown. The seismic program knows it as SUCESS.
void suces(const char *file);
inline void SUCESS(const char *file) { suces(file); }
// printf into a string of any length; typed text goes in as an argument,
// never as the format.
std::string formata(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formata_va(const char *fmt, va_list ap);
// Opens the blinking wait notice and returns it; the caller closes it.
int WAIT_PLEASE();
