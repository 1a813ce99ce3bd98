// The viewer and printer of listings: its main menu, the Server menu that
// changes the working directory, and the choice of a file by name and
// extension.
#pragma once
#include <cstdio>
#include <string>

#include "viewer/menulib.h"

namespace fendal {

// The listing being shown or printed; one is open at a time.
extern FILE *fp;
// The directory last entered through the DIR card; empty at start.
extern char Dir[14];

int fendal(int argc, char **argv);
// Opens a menu of n texts in the viewer's colours at column x, row y.
void abre_menu(MENU *m, unsigned char x, unsigned char y, const char *title, const char *const *texts, int n);
// Asks for a file in the VIEW card and opens it in fp: 0 with its name in
// FileN, or -1 after Escape or a file that cannot be read (reported).
int GetFile(std::string &FileN);

}  // namespace fendal
