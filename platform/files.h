// DOS-style files: names compared without regard to case, text read with
// "\r\n" or "\n", the current directory, and the last failure's system text.
// The programs spell names in code page 860; on the file system they are
// UTF-8 (an older name in code page 860 bytes is still found).
#pragma once
#include <cstdio>
#include <ctime>
#include <string>

// Opens a file as fopen does; reading finds an existing name matching without
// regard to case (accented letters too), creating reuses such a name or
// creates the name as spelled. A file that this program, or the program that
// started it, is replacing (platform/replace.h) is read in its new version.
FILE *dos_open(const char *name, const char *mode);
// The path on the file system of a name as the programs spell it: an existing
// entry found without regard to case, or the name as given, in UTF-8.
std::string dos_path(const char *name);
// True when two names in code page 860 are one name without regard to case.
bool dos_same_name(const std::string &a, const std::string &b);
int dos_remove(const char *name);
// Renames an existing file found without regard to case; the new name
// reuses an existing spelling (which it then replaces) or is taken as given.
// 0, or -1 with the system's text.
int dos_rename(const char *from, const char *to);
// Cuts an open file at size bytes and sets its position there, so that
// what is written next follows the kept part. 0, or -1 with the system's text.
int dos_truncate(FILE *f, long size);
// Writes out what f holds. 0, or -1 with the system's text when this or an
// earlier write to f failed.
int dos_flush(FILE *f);
bool dos_exists(const char *name);
// The time a data file was last written; false when it is not a regular file.
bool dos_mtime(const char *name, timespec *t);
int dos_chdir(const char *dir);
std::string dos_getcwd();
// The system's text for the last failed file or directory operation; for a
// directory, after its name ("DATA: No such file or directory").
const char *dos_error_text();
// Sets that text for a failure that is not a file operation (a command).
void dos_set_error_text(const std::string &text);
// False for a structure name that could leave the directory: a '/', a '\\',
// a leading '.', a control character, or an empty name.
bool dos_name_safe(const char *name);
