// Small helpers of the frame: the beep, blanks in stored names, the "created"
// notice and the wait notice.
#pragma once

// 800 Hz for 400 ms (600 ms in the launcher and the viewer).
void beep();
// Every blank of s becomes '_' / every '_' a blank, in place.
void retira_esp(char *s);
void poe_esp(char *s);
// Reports on the Message line that file was created, signals, waits for a
// key and blanks the line. The seismic program knows it as SUCESS.
void suces(const char *file);
inline void SUCESS(const char *file) { suces(file); }
// Opens the blinking wait notice and returns it; the caller closes it.
int WAIT_PLEASE();
