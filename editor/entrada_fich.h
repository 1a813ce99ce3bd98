// The files an entry writes: new versions that take the place of the old
// ones together, once the entry is complete and every write has reached
// them. Until then, and however the entry or the program ends (Escape, a
// failed write, the keys running out, a signal, a crash), the old files stay
// as they were, byte for byte. The structure's lock is held meanwhile: no
// other program writes its files, nor reads them for a result of its own.
#pragma once
#include <cstdio>

#include "editor/fich_substitui.h"
#include "platform/lock.h"
#include "platform/replace.h"

namespace quintaro {

constexpr int ENTRADA_MAX = 3;  // the geometry's .dat, .cfg and .SEC

struct fich_entrada {
    dos_lock tranca;
    bool trancada = false;
    file_replace novo[ENTRADA_MAX];
    int n = 0;
    bool havia = false;  // some file had an old version
};

// Takes the lock of structure nome for the entry, before its files are
// read: while a file's new version is being written, this program reads that
// one. False after the report with label: the entry is then abandoned.
bool entrada_tranca(fich_entrada &e, const char *nome, const char *label);
// Starts the new version of fich; the entry's first file takes the lock of
// its structure when the entry has not taken it. The file to write, or null
// after the report with label: the whole entry is then abandoned.
FILE *entrada_abre(fich_entrada &e, const char *fich, const char *label);
// Complete: the new versions take the old ones' place, and the first is
// reported created; 0. Otherwise (abandoned, or a write failed, which is
// reported) the old files stay and the Message line says so; -1.
int entrada_fecha(fich_entrada &e, bool completo, const char *label);

}  // namespace quintaro
