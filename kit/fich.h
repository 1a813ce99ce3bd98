// The start of a program's work on a structure: the frame, the name prompt
// and the checks of the structure's files (names "%.8s" and an extension).
#pragma once
#include <cstdio>
#include <string>

#include "platform/lock.h"

// Blue screen, title screen, clock window and clock.
void ini_text();
// Asks for a structure name in a window at (Mx, My) titled titulo; nome
// (size bytes) receives it. Returns 0 with a non-empty name that cannot
// leave the directory (the editor's and the seismic program's forms keep the
// Enter code at its end), or -1 after Escape. A name refused is asked again.
int ler_fich(int Mx, int My, char *nome, const char *titulo, int size);
// The diagram plotter's prompt, always at (13, 10) titled " DRAWK ".
int ler_fich(char *nome, int size);
// Checks the file of structure nome with extension code ext. opt 0: 1 when
// it exists, 0 when not. Otherwise 0 when it does not exist or the user let
// it be replaced (it is then deleted), -1 when the user declined.
int verify_fich(const char *nome, int ext, int opt);
// The editor's and the seismic program's form: takes the Enter code off
// nome first; the editor asks before replacing (0 or -1 as above), the
// seismic program never asks and gives -1 when the file exists, 0 when not.
int verify_fich(char *nome, int ext);
// The editor's question before a new version of a file: takes the Enter
// code off nome; 0 when the file does not exist or the user let it be
// replaced, -1 when the user declined. The file is left as it is: the
// caller writes the new version beside it.
int verify_substitui(char *nome, int ext);

// The file of structure nome with extension ext: "%.8s.ext".
std::string nome_fich(const char *nome, const char *ext);
// Opens that file with mode; when it cannot be opened, reports it with
// erro_fich under the label rotina and gives null.
FILE *abre_fich(const char *nome, const char *ext, const char *modo, const char *rotina);

// Takes the lock of structure nome before its files are written, and clears
// what a program ended by force left of its temporaries. While another
// program holds it, the Message line asks to wait for a short while; then
// the program's numbered error "in use" (or, when the lock cannot be made,
// the file error) is reported with the label rotina and false returned:
// nothing may be written. The lock lasts as long as t.
bool tranca_estrutura(dos_lock &t, const char *nome, const char *rotina);
