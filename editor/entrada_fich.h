// The file an entry writes, created in place of the old one only once that
// is safe aside: a complete entry that was written without error keeps the
// new file, any other end puts the old one back.
#pragma once
#include <cstdio>

#include "editor/fich_substitui.h"

namespace quintaro {

struct fich_entrada {
    substituicao s;
    char nome[16];
    FILE *f;
};

// Moves an existing fich aside and creates it; nullptr after erro_fich with
// label (the old file is then where it was).
FILE *entrada_abre(fich_entrada &e, const char *fich, const char *label);
// Closes the file. Complete and written: the old version is dropped and the
// file reported created; 0. Otherwise (abandoned, or a write failed, which
// is reported) the old version is back; -1.
int entrada_fecha(fich_entrada &e, bool completo, const char *label);

}  // namespace quintaro
