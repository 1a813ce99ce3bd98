// The printer on the first parallel port: bytes go unconverted to the sink the
// setting KORVAN_PRINTER names (a file path, appended, or "|command", piped);
// by default the file LPT1.PRN in the suite directory. Each listing printed
// is one job: the sink is opened for it and closed after it.
#pragma once
#include <string>

// Opens the sink for a job; false, with the system's text for the file error
// report set (files.h), when it cannot be opened.
bool printer_open();
// Sends one byte to the open sink; without one the byte is lost.
void printer_put(unsigned char byte);
// Ends the job: 0, or -1 with the system's text set when bytes could not be
// written or the print command failed. Nothing happens without an open sink.
int printer_close();
// The sink as a report names it: the path, or the command after its '|'
// ("LPT1.PRN" for the default, in the suite directory).
std::string printer_name();
