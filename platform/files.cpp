#include "files.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int last_errno;

// The existing entry of the current directory whose name matches without
// regard to case, or the name as given.
std::string resolve(const char *name)
{
    if (access(name, F_OK) == 0 || std::strchr(name, '/')) return name;
    std::string found = name;
    if (DIR *d = opendir(".")) {
        while (dirent *e = readdir(d))
            if (strcasecmp(e->d_name, name) == 0) {
                found = e->d_name;
                break;
            }
        closedir(d);
    }
    return found;
}

int fail()
{
    last_errno = errno;
    return -1;
}

}  // namespace

FILE *dos_open(const char *name, const char *mode)
{
    FILE *f = std::fopen(resolve(name).c_str(), mode);
    if (!f) fail();
    return f;
}

int dos_remove(const char *name) { return std::remove(resolve(name).c_str()) == 0 ? 0 : fail(); }

bool dos_exists(const char *name) { return access(resolve(name).c_str(), F_OK) == 0; }

int dos_chdir(const char *dir) { return chdir(resolve(dir).c_str()) == 0 ? 0 : fail(); }

std::string dos_getcwd()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

const char *dos_error_text() { return std::strerror(last_errno); }

bool dos_name_safe(const char *name)
{
    if (!name || !*name || name[0] == '.') return false;
    for (const unsigned char *p = (const unsigned char *)name; *p; p++)
        if (*p == '/' || *p == '\\' || *p < 32 || *p == 127) return false;
    return true;
}
