// The command interpreter: a DOS command line such as "ESBOVIN.EXE ini NAME"
// is split into words and the program started with an argument vector, never
// through a shell. The first word is looked up without regard to case, with
// ".EXE"/".COM" dropped, in the current directory and then on PATH. The
// line is in code page 860, as the programs spell it; the arguments reach
// the program in UTF-8, as the system's names are.
#pragma once
#include <string>

// Runs the line and returns the child's exit status; when the program could
// not be started, returns -1 and sets *error to the system's text. A child
// that ended with a non-zero status gets "Exit status N" as its text. Either
// text also becomes the last failure's text of files.h, which file error
// reports show.
int dos_system(const char *line, std::string *error);
