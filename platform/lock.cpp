#include "platform/lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/cp860.h"
#include "platform/files.h"
#include "platform/replace.h"

namespace {

constexpr int STEP_MS = 50;

// Empty when the current folder is gone.
std::string lock_path(const char *key)
{
    std::string here = dos_getcwd(), small;
    if (here.empty()) return "";
    for (const char *c = key; *c; c++) small += (char)cp860_lower((unsigned char)*c);
    return here + "/." + cp860_to_utf8(small) + ".lock";
}

// The file locked is still the one of that name: a holder that released the
// lock in the meantime removed it, and the next holder makes a new one.
bool still_named(int fd, const std::string &path)
{
    struct stat a, b;
    return fstat(fd, &a) == 0 && stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int fail()
{
    dos_set_error_text(std::strerror(errno));
    return -1;
}

}  // namespace

int dos_lock_take(dos_lock &l, const char *key, int wait_ms)
{
    dos_lock_release(l);
    std::string path = lock_path(key);
    if (path.empty()) return fail();
    for (int waited = 0;;) {
        int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) return fail();
        while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                fail();
                close(fd);
                return -1;
            }
            if (waited >= wait_ms) {
                close(fd);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(STEP_MS));
            waited += STEP_MS;
        }
        if (!still_named(fd, path)) {
            close(fd);
            continue;
        }
        l.fd = fd;
        l.path = path;
        l.slot = signal_removal_add(path);
        return 0;
    }
}

void dos_lock_release(dos_lock &l)
{
    if (l.fd < 0) return;
    signal_removal_drop(l.slot);
    // While still held, so that a waiter finds it gone; only while it is this
    // holder's: once removed by hand, the name may be another holder's file.
    if (still_named(l.fd, l.path)) unlink(l.path.c_str());
    close(l.fd);
    l.fd = -1;
}
