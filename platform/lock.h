// One writer at a time: an exclusive advisory lock (flock) on the empty file
// ".KEY.lock" of the current folder, the key in small letters since names are
// found without regard to case. Releasing it removes the file; the system
// releases the lock however the program ends, and a signal that ends it
// removes the file too.
#pragma once
#include <string>

struct dos_lock;
void dos_lock_release(dos_lock &l);

struct dos_lock {
    int fd = -1;
    std::string path;  // absolute: the program may change folders meanwhile
    int slot = -1;     // in the list of files a signal removes

    dos_lock() = default;
    dos_lock(const dos_lock &) = delete;
    dos_lock &operator=(const dos_lock &) = delete;
    ~dos_lock() { dos_lock_release(*this); }
};

// Takes the lock of key, waiting for it up to wait_ms milliseconds while
// another program holds it. 0 when taken; 1 when it stayed held; -1 with the
// system's text when the lock file cannot be made.
int dos_lock_take(dos_lock &l, const char *key, int wait_ms);
