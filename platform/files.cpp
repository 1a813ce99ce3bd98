#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/cp860.h"
#include "platform/replace.h"

namespace {

std::string last_text = std::strerror(0);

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
            if (dos_same_name(entry, base) && (found.empty() || found > e->d_name)) found = e->d_name;
        }
        closedir(d);
    }
    return found.empty() ? utf8 : dir + found;
}

// A name of the file system as the programs spell it (its bytes when it is
// not UTF-8).
std::string cp860_name(const std::string &utf8)
{
    std::string name;
    return utf8_to_cp860(utf8, &name) ? name : utf8;
}

// The temporary holding the new version of the file at path, when this
// program or the one that started it is replacing that file; else path.
std::string for_reading(const std::string &path)
{
    std::vector<pending_file> pending = replace_pending();
    if (pending.empty()) return path;
    std::string full = path[0] == '/' ? path : dos_getcwd() + "/" + path;
    size_t slash = full.rfind('/');
    for (const pending_file &p : pending) {
        size_t s = p.target.rfind('/');
        if (s == slash && p.target.compare(0, s, full, 0, slash) == 0 &&
            dos_same_name(cp860_name(p.target.substr(s + 1)), cp860_name(full.substr(slash + 1))))
            return p.temp;
    }
    return path;
}

int fail()
{
    last_text = std::strerror(errno);
    return -1;
}

// A text file read with every "\r\n" as "\n", converted as it is read so
// that no file is ever held whole in memory. Positions (ftell, fseek) count
// the converted text; a mark every MARK_STEP converted bytes keeps the file
// position each stands at, so that a seek starts from the nearest mark
// instead of the beginning.
constexpr off64_t MARK_STEP = 1 << 12;

struct crlf_stream {
    FILE *raw;
    off64_t pos = 0, raw_pos = 0;   // converted and file positions of the next byte
    std::vector<off64_t> marks{0};  // file position of converted position k * MARK_STEP
};

// The marks not yet kept of the converted positions from s.pos up to
// s.pos + n, whose bytes stand one for one in the file from s.raw_pos (a
// stream set back before its last mark keeps none until it passes it).
void crlf_mark(crlf_stream &s, off64_t n)
{
    for (off64_t k; (k = off64_t(s.marks.size()) * MARK_STEP) >= s.pos && k < s.pos + n;)
        s.marks.push_back(s.raw_pos + (k - s.pos));
}

// The stream's bytes read in one go into buf and converted there (a "\r\n"
// is shorter than what it stands for), run by run between the '\r's, each
// mark kept as its position is reached. The stream under it is read by one
// thread, without its lock.
ssize_t crlf_read(void *cookie, char *buf, size_t size)
{
    crlf_stream &s = *static_cast<crlf_stream *>(cookie);
    size_t lidos = fread_unlocked(buf, 1, size, s.raw), n = 0;
    for (size_t r = 0; r < lidos;) {
        const void *cr = std::memchr(buf + r, '\r', lidos - r);
        size_t corrida = (cr ? static_cast<const char *>(cr) - buf : lidos) - r;
        crlf_mark(s, off64_t(corrida));
        if (n != r) std::memmove(buf + n, buf + r, corrida);
        n += corrida;
        r += corrida;
        s.pos += off64_t(corrida);
        s.raw_pos += off64_t(corrida);
        if (r == lidos) break;
        // A '\r', and the byte after it, from the stream when it is not
        // read yet.
        crlf_mark(s, 1);
        int d = r + 1 < lidos ? (unsigned char)buf[r + 1] : getc_unlocked(s.raw);
        bool fim_linha = d == '\n';
        if (!fim_linha && d != EOF && r + 1 == lidos) std::ungetc(d, s.raw);
        buf[n++] = fim_linha ? '\n' : '\r';
        s.pos++;
        s.raw_pos += fim_linha ? 2 : 1;
        r += fim_linha ? 2 : 1;
    }
    return std::ferror(s.raw) ? -1 : ssize_t(n);
}

// Goes to converted position to (or to the end when it lies beyond); the
// position reached.
off64_t crlf_goto(crlf_stream &s, off64_t to)
{
    size_t k = std::min(size_t(to / MARK_STEP), s.marks.size() - 1);
    if (to < s.pos || off64_t(k) * MARK_STEP > s.pos) {
        if (fseeko(s.raw, s.marks[k], SEEK_SET) != 0) return -1;
        s.pos = off64_t(k) * MARK_STEP;
        s.raw_pos = s.marks[k];
    }
    // Read through a piece at a time, never past to: no byte read gives
    // more than one.
    char pedaco[1 << 14];
    while (s.pos < to) {
        ssize_t n = crlf_read(&s, pedaco, size_t(std::min<off64_t>(to - s.pos, off64_t(sizeof pedaco))));
        if (n <= 0) break;
    }
    return s.pos;
}

int crlf_seek(void *cookie, off64_t *offset, int whence)
{
    crlf_stream &s = *static_cast<crlf_stream *>(cookie);
    off64_t to = *offset;
    if (whence == SEEK_CUR) to += s.pos;
    if (whence == SEEK_END) {
        off64_t end = crlf_goto(s, std::numeric_limits<off64_t>::max());
        if (end < 0) return -1;
        to += end;
    }
    if (to < 0) {
        errno = EINVAL;
        return -1;
    }
    off64_t at = crlf_goto(s, to);
    if (at < 0) return -1;
    // Beyond the end: positioned there, as a plain file would be.
    s.pos = to;
    *offset = to;
    return 0;
}

int crlf_close(void *cookie)
{
    crlf_stream *s = static_cast<crlf_stream *>(cookie);
    int r = std::fclose(s->raw);
    delete s;
    return r;
}

FILE *dos_text(FILE *f)
{
    crlf_stream *s = new crlf_stream{f};
    FILE *c = fopencookie(s, "r", {crlf_read, nullptr, crlf_seek, crlf_close});
    if (!c) {
        delete s;
        return f;
    }
    return c;
}

// The open(2) flags of an fopen mode.
int open_flags(const char *mode)
{
    bool both = std::strchr(mode, '+');
    switch (mode[0]) {
    case 'r': return both ? O_RDWR : O_RDONLY;
    case 'w': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    default: return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    }
}

bool plain_read_mode(const char *mode)
{
    return mode[0] == 'r' && !std::strchr(mode, '+') && !std::strchr(mode, 'b');
}

// A data file is a regular file: a name that holds a pipe, a device or a
// folder is refused, and opening it never waits for a writer or a reader.
FILE *open_regular(const std::string &path, const char *mode)
{
    int fd = open(path.c_str(), open_flags(mode) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        fail();
        return nullptr;
    }
    struct stat st;
    FILE *f = nullptr;
    if (fstat(fd, &st) != 0) fail();
    else if (S_ISDIR(st.st_mode)) last_text = std::strerror(EISDIR);
    else if (!S_ISREG(st.st_mode)) last_text = "Not a regular file";
    else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || !(f = fdopen(fd, mode))) fail();
    if (!f) close(fd);
    return f;
}

}  // namespace

FILE *dos_open(const char *name, const char *mode)
{
    std::string path = resolve(name);
    if (mode[0] == 'r' && !std::strchr(mode, '+')) path = for_reading(path);
    FILE *f = open_regular(path, mode);
    if (!f) return nullptr;
    return plain_read_mode(mode) ? dos_text(f) : f;
}

std::string dos_path(const char *name) { return resolve(name); }

bool dos_same_name(const std::string &a, const std::string &b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (cp860_lower((unsigned char)a[i]) != cp860_lower((unsigned char)b[i])) return false;
    return true;
}

int dos_remove(const char *name) { return std::remove(resolve(name).c_str()) == 0 ? 0 : fail(); }

int dos_rename(const char *from, const char *to)
{
    return std::rename(resolve(from).c_str(), resolve(to).c_str()) == 0 ? 0 : fail();
}

int dos_truncate(FILE *f, long size)
{
    if (std::fflush(f) != 0 || ftruncate(replace_fd(f), size) != 0 || std::fseek(f, size, SEEK_SET) != 0)
        return fail();
    return 0;
}

int dos_flush(FILE *f)
{
    errno = 0;
    if (std::fflush(f) == 0 && !std::ferror(f)) return 0;
    last_text = std::strerror(replace_write_error(f, errno ? errno : EIO));
    return -1;
}

bool dos_exists(const char *name)
{
    struct stat st;
    return stat(resolve(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool dos_mtime(const char *name, timespec *t)
{
    struct stat st;
    if (stat(resolve(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *t = st.st_mtim;
    return true;
}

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
