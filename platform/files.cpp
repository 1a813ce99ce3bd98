#include "files.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cp860.h"

namespace {

std::string last_text = std::strerror(0);

bool same_name(const std::string &a, const std::string &b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (cp860_lower((unsigned char)a[i]) != cp860_lower((unsigned char)b[i])) return false;
    return true;
}

// The name of the file system for a name as the programs spell it (code
// page 860; the file system's names are UTF-8): an existing entry whose last
// component matches without regard to case, accented letters too (the exact
// spelling first, then the first match in name order), or the name as given
// in UTF-8. An entry whose name is not UTF-8 (made by an older version, in
// code page 860 bytes) is compared by its bytes.
std::string resolve(const char *name)
{
    std::string utf8 = cp860_to_utf8(name);
    if (access(utf8.c_str(), F_OK) == 0) return utf8;
    if (utf8 != name && access(name, F_OK) == 0) return name;
    size_t slash = utf8.rfind('/');
    std::string dir = slash == std::string::npos ? "" : utf8.substr(0, slash + 1);
    const char *base = std::strrchr(name, '/');
    base = base ? base + 1 : name;
    std::string found;
    if (DIR *d = opendir(dir.empty() ? "." : dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string entry;
            if (!utf8_to_cp860(e->d_name, &entry)) entry = e->d_name;
            if (same_name(entry, base) && (found.empty() || found > e->d_name)) found = e->d_name;
        }
        closedir(d);
    }
    return found.empty() ? utf8 : dir + found;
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

// The reason names the directory: the reports of a failed change show the
// system's text alone, in turn with the name.
int dos_chdir(const char *dir)
{
    if (chdir(resolve(dir).c_str()) == 0) return 0;
    last_text = std::string(dir) + ": " + std::strerror(errno);
    return -1;
}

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
