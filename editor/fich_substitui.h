// Writing an entry's files: a block entered again cuts off the rejected one,
// every write is checked, and the copies an earlier version of the editor
// kept aside are pointed out.
#pragma once
#include <cstdio>

namespace quintaro {

// Sets f back to pos and cuts the file there, so that a block entered again
// leaves nothing of the rejected one. false after erro_fich.
bool rebobina(FILE *f, long pos, const char *ficheiro);
// True, after erro_fich, when a write to f has failed (a full disk).
bool falhou(FILE *f, const char *ficheiro);
// An earlier version replaced a structure's files by first renaming each to
// "NAME.ext.bak"; an interrupted entry could leave the good file there
// alone. Such copies are never touched: when one of structure nome (its
// Enter code may end it) exists, the Message line names it, so that the user
// can give it its name back.
void aponta_copias(const char *nome);

}  // namespace quintaro
