// A new version of a structure's files written without losing the old one:
// the files that exist are moved aside under backup names before the new
// ones are created; a completed entry drops the backups, an abandoned one
// removes what it wrote and puts the old files back.
#pragma once
#include <cstdio>

namespace quintaro {

constexpr int SUBST_MAX = 3;

struct substituicao {
    int n = 0;
    char ficheiro[SUBST_MAX][16];  // the files of the entry, as the entry names them
    bool guardado[SUBST_MAX];      // an old version waits under the backup name
};

// Moves aside each existing file of ficheiros (n names, at most SUBST_MAX).
// 0, or -1 after erro_fich with label, everything put back as it was.
int substitui_inicio(substituicao &s, const char *const *ficheiros, int n, const char *label);
// The entry completed: the old versions are deleted.
void substitui_fim(substituicao &s);
// The entry was abandoned: the files it wrote are removed, the old versions
// put back under their names, and the Message line says which happened.
void substitui_desfaz(substituicao &s, const char *label);

// Sets f back to pos and cuts the file there, so that a block entered again
// leaves nothing of the rejected one. false after erro_fich.
bool rebobina(FILE *f, long pos, const char *ficheiro);
// True, after erro_fich, when a write to f has failed (a full disk).
bool falhou(FILE *f, const char *ficheiro);
// Closes f; false, after erro_fich, when what was written did not reach the file.
bool fecha(FILE *f, const char *ficheiro);

}  // namespace quintaro
