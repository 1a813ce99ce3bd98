// The printer on the first parallel port: bytes go unconverted to the sink the
// setting KORVAN_PRINTER names (a file path, appended, or "|command", piped);
// by default the file LPT1.PRN in the suite directory.
#pragma once

void printer_put(unsigned char byte);
void printer_close();
