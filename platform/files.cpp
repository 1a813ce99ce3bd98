#include "files.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string last_text = std::strerror(0);

// The existing entry whose last component matches without regard to case
// (the exact spelling first, then the first match in name order), or the
// name as given.
std::string resolve(const char *name)
{
    if (access(name, F_OK) == 0) return name;
    const char *slash = std::strrchr(name, '/');
    std::string dir = slash ? std::string(name, slash - name + 1) : "";
    const char *base = slash ? slash + 1 : name;
    std::string found;
    if (DIR *d = opendir(dir.empty() ? "." : dir.c_str())) {
        while (dirent *e = readdir(d))
            if (strcasecmp(e->d_name, base) == 0 && (found.empty() || found > e->d_name)) found = e->d_name;
        closedir(d);
    }
    return found.empty() ? name : dir + found;
}

// A text file opened for reading with every "\r\n" read as "\n": the
// converted text in a memory stream, so that seeking and telling agree with
// what is read. Files without a '\r' are returned as they are.
FILE *dos_text(FILE *f)
{
    std::string text;
    char buf[8192];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    if (std::ferror(f) || text.find('\r') == std::string::npos) {
        std::rewind(f);
        return f;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    FILE *m = fmemopen(nullptr, out.size() + 1, "w+");
    if (!m) {
        std::rewind(f);
        return f;
    }
    std::fclose(f);
    std::fwrite(out.data(), 1, out.size(), m);
    std::rewind(m);
    return m;
}

bool plain_read_mode(const char *mode) { return mode[0] == 'r' && !std::strchr(mode, '+') && !std::strchr(mode, 'b'); }

int fail()
{
    last_text = std::strerror(errno);
    return -1;
}

}  // namespace

FILE *dos_open(const char *name, const char *mode)
{
    FILE *f = std::fopen(resolve(name).c_str(), mode);
    if (!f) {
        fail();
        return nullptr;
    }
    return plain_read_mode(mode) ? dos_text(f) : f;
}

int dos_remove(const char *name) { return std::remove(resolve(name).c_str()) == 0 ? 0 : fail(); }

int dos_rename(const char *from, const char *to)
{
    return std::rename(resolve(from).c_str(), resolve(to).c_str()) == 0 ? 0 : fail();
}

int dos_truncate(FILE *f, long size)
{
    if (std::fflush(f) != 0 || ftruncate(fileno(f), size) != 0 || std::fseek(f, size, SEEK_SET) != 0) return fail();
    return 0;
}

bool dos_exists(const char *name) { return access(resolve(name).c_str(), F_OK) == 0; }

int dos_chdir(const char *dir) { return chdir(resolve(dir).c_str()) == 0 ? 0 : fail(); }

std::string dos_getcwd()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

const char *dos_error_text() { return last_text.c_str(); }

void dos_set_error_text(const std::string &text) { last_text = text; }

bool dos_name_safe(const char *name)
{
    if (!name || !*name || name[0] == '.') return false;
    for (const unsigned char *p = (const unsigned char *)name; *p; p++)
        if (*p == '/' || *p == '\\' || *p < 32 || *p == 127) return false;
    return true;
}
