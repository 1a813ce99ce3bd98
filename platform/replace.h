// Files replaced whole. The new content of a file goes to a temporary in the
// same folder, named ".NAME.EXT.tmp-XXXXXX" (no data or scratch file of the suite
// starts with a point); the commit checks every write and the close, makes
// the content durable and renames the temporary over the file, so that a
// reader finds the old file or the new one, never a part of either. Anything
// short of a commit (a failed write, abandon, the end of the file_replace, a
// signal that ends the program, exit) removes the temporary and leaves the
// file exactly as it was.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct file_replace;
void replace_abandon(file_replace &r);

struct file_replace {
    FILE *f = nullptr;       // the temporary, open for writing and reading ("w+")
    std::string name;        // the file as the program names it, for its reports
    std::string target;      // the file's path, absolute, spelled as found
    std::string temp;        // the temporary's path, absolute
    int fd = -1;             // the temporary's descriptor, under f
    int error = 0;           // the reason the first failed write gave
    int slot = -1;           // its entry in the list of files a signal removes
    long long escritos = 0;  // bytes written to it, whichever the place

    file_replace() = default;
    file_replace(const file_replace &) = delete;
    file_replace &operator=(const file_replace &) = delete;
    ~file_replace() { replace_abandon(*this); }
};

// Starts a new version of the file name (as the programs spell it, found
// without regard to case) beside it: the open temporary, or null with the
// system's text (dos_error_text), for instance when the name holds a folder.
FILE *replace_begin(file_replace &r, const char *name);
// Puts the new version in place: 0, or -1 with the system's text, the
// temporary then removed and the file untouched.
int replace_commit(file_replace &r);
// Puts the n new versions begun in place together: each is checked and made
// durable first, then all are renamed; should a rename fail, the files
// already renamed get their old versions back. 0, or the position (from 1)
// of the one that failed, with the system's text; every temporary is gone.
// Members not begun are passed over.
int replace_commit_all(file_replace *const *r, int n);
// The descriptor under f when f is the temporary of a replacement (whose
// stream has none of its own), else fileno(f).
int replace_fd(FILE *f);
// The reason of the first failed write to f when f is such a temporary,
// else otherwise.
int replace_write_error(FILE *f, int otherwise);

// Removes what a program ended by force (SIGKILL, a crash, a power cut) left
// of its temporaries for the files whose name without the extension is stem
// ("EXEMPLO" for EXEMPLO.dat, EXEMPLO.SOL...) or, when exact, for the file
// stem itself ("aux_S"), in the current folder. Only for the holder of the
// lock under which those files are written: no other program can be writing
// them.
void replace_clear_stale(const char *stem, bool exact);

// A file being replaced, for a reader: by this program, and for the programs
// it starts, by it and the programs that started it (the list goes to a child
// in its environment).
struct pending_file {
    std::string target, temp;  // absolute paths
};
std::vector<pending_file> replace_pending();
// The environment entry "NAME=VALUE" that hands that list to a child.
std::string replace_pending_mark();

// The files that a signal ending the program removes: the temporaries, and
// the file of a lock held. A slot, or -1 when all are taken.
int signal_removal_add(const std::string &path);
void signal_removal_drop(int &slot);
// Async-signal-safe: removes them (the program is ending on a signal).
void replace_remove_now();
