#include "platform/replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/cp860.h"
#include "platform/files.h"

namespace {

// Hands the files being replaced to a child: "TARGET\nTEMP\n" for each.
const char MARK[] = "KORVAN_PENDING";
constexpr int SLOTS = 16;
// A temporary is named "." + the file's name + TAG + RANDOM characters.
const std::string TAG = ".tmp-";
constexpr int RANDOM = 6;

// The files a signal removes, in fixed storage that the handler can read: a
// slot's path is written before the slot is marked used.
char removal[SLOTS][PATH_MAX];
volatile std::sig_atomic_t used[SLOTS];
std::vector<const file_replace *> open_now;  // the replacements begun and not ended

// The signals that end a program wait while the list and the files change
// together, so that the handler finds the two agreeing.
struct signals_held {
    sigset_t old;
    signals_held()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, sig);
        pthread_sigmask(SIG_BLOCK, &ending, &old);
    }
    ~signals_held() { pthread_sigmask(SIG_SETMASK, &old, nullptr); }
};

int fail(int err)
{
    dos_set_error_text(std::strerror(err));
    return -1;
}

// The replacement is over: its temporary is no longer this program's.
void forget(file_replace &r)
{
    signal_removal_drop(r.slot);
    open_now.erase(std::remove(open_now.begin(), open_now.end(), &r), open_now.end());
    r.temp.clear();
}

void split(const std::string &path, std::string *dir, std::string *base)
{
    size_t slash = path.rfind('/');
    *dir = slash == std::string::npos ? "" : path.substr(0, slash);
    *base = path.substr(slash + 1);
}

// Every so many bytes written the system is asked to start writing what the
// temporary holds to the disk, without waiting: the commit's wait for all of
// it to be durable is then a wait for the last of it (a 70 MB listing: 54 ms
// without).
constexpr long long ESCRITA_ANTECIPADA = 4 << 20;

// The temporary's stream writes through the descriptor itself, keeping the
// reason of the first failed write: stdio forgets it, and a commit must
// report it.
ssize_t stream_write(void *cookie, const char *buf, size_t n)
{
    file_replace &r = *static_cast<file_replace *>(cookie);
    for (size_t done = 0; done < n;) {
        ssize_t w = write(r.fd, buf + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) {
            if (!r.error) r.error = errno;
            return -1;
        }
        done += size_t(w);
    }
    if (r.escritos / ESCRITA_ANTECIPADA != (r.escritos + (long long)n) / ESCRITA_ANTECIPADA)
        sync_file_range(r.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    r.escritos += (long long)n;
    return ssize_t(n);
}

ssize_t stream_read(void *cookie, char *buf, size_t n)
{
    return read(static_cast<file_replace *>(cookie)->fd, buf, n);
}

int stream_seek(void *cookie, off64_t *offset, int whence)
{
    off64_t at = lseek64(static_cast<file_replace *>(cookie)->fd, *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

int stream_close(void *cookie) { return close(static_cast<file_replace *>(cookie)->fd); }

// A new temporary beside the file target: its descriptor, its path in *temp.
int make_temporary(const std::string &target, std::string *temp)
{
    std::string dir, base;
    split(target, &dir, &base);
    std::string name = dir + "/." + base + TAG + std::string(RANDOM, 'X');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) *temp = name;
    return fd;
}

// The permissions of the new version: the old file's, or those a file
// created now would get.
mode_t new_mode(const std::string &target)
{
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Every write reached the temporary, which is durable and closed; false with
// the system's text.
bool finish_writing(file_replace &r)
{
    bool written = std::fflush(r.f) == 0 && !std::ferror(r.f);
    int err = written ? 0 : r.error ? r.error : EIO;
    if (!err && fchmod(r.fd, new_mode(r.target)) != 0) err = errno;
    if (!err && fsync(r.fd) != 0) err = errno;
    if (std::fclose(r.f) != 0 && !err) err = errno;
    r.f = nullptr;
    r.fd = -1;
    if (err) fail(err);
    return !err;
}

void remove_temporary(file_replace &r)
{
    if (r.f) std::fclose(r.f);
    r.f = nullptr;
    r.fd = -1;
    if (!r.temp.empty()) unlink(r.temp.c_str());
    forget(r);
}

bool begun(const file_replace &r) { return !r.temp.empty(); }

void sync_folder(const std::string &path)
{
    std::string dir, base;
    split(path, &dir, &base);
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // the renames made durable where the system can
    close(fd);
}

// A second name for the old version of target, so that it can be put back:
// its path, or empty when there is no old version or it cannot be linked
// (a file system without hard links).
std::string keep_old(const std::string &target)
{
    std::string kept;
    int fd = make_temporary(target, &kept);
    if (fd < 0) return "";
    close(fd);
    unlink(kept.c_str());
    return link(target.c_str(), kept.c_str()) == 0 ? kept : "";
}

// A temporary's name for the files of stem: the file's name is stem and an
// extension or, when exact, stem itself. Only that: a structure named like a
// scratch file, or like another structure's file, is not the other's holder.
bool temporary_of(const std::string &entry, const std::string &stem, bool exact)
{
    size_t n = entry.size(), tail = TAG.size() + RANDOM;
    if (n < 2 + tail || entry[0] != '.' || entry.compare(n - tail, TAG.size(), TAG) != 0) return false;
    std::string name;
    if (!utf8_to_cp860(entry.substr(1, n - tail - 1), &name)) name = entry.substr(1, n - tail - 1);
    if (exact) return dos_same_name(name, stem);
    size_t dot = name.rfind('.');
    return dot != std::string::npos && dos_same_name(name.substr(0, dot), stem);
}

}  // namespace

FILE *replace_begin(file_replace &r, const char *name)
{
    replace_abandon(r);
    std::string path = dos_path(name);
    if (path.empty()) return fail(ENOENT), nullptr;
    if (path[0] != '/') {
        std::string here = dos_getcwd();
        if (here.empty()) return fail(errno), nullptr;
        path = here + "/" + path;
    }
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) fail(EISDIR);
        else dos_set_error_text("Not a regular file");
        return nullptr;
    }
    signals_held hold;
    std::string temp;
    int fd = make_temporary(path, &temp);
    if (fd < 0) return fail(errno), nullptr;
    r.slot = signal_removal_add(temp);
    r.fd = fd;
    r.error = 0;
    r.escritos = 0;
    r.f =
        r.slot >= 0 ? fopencookie(&r, "w+", {stream_read, stream_write, stream_seek, stream_close}) : nullptr;
    if (!r.f) {
        r.fd = -1;
        int err = r.slot >= 0 ? errno : EMFILE;
        close(fd);
        unlink(temp.c_str());
        signal_removal_drop(r.slot);
        return fail(err), nullptr;
    }
    r.name = name;
    r.target = path;
    r.temp = temp;
    open_now.push_back(&r);
    return r.f;
}

int replace_commit(file_replace &r)
{
    file_replace *one[] = {&r};
    return replace_commit_all(one, 1) == 0 ? 0 : -1;
}

int replace_commit_all(file_replace *const *r, int n)
{
    signals_held hold;
    int failed = 0;
    for (int i = 0; i < n && !failed; i++)
        if (begun(*r[i]) && !finish_writing(*r[i])) failed = i + 1;
    if (failed) {
        for (int i = 0; i < n; i++) remove_temporary(*r[i]);
        return failed;
    }
    std::vector<std::string> kept(n);
    std::vector<bool> existed(n), placed(n);
    for (int i = 0; i < n; i++) {
        existed[i] = begun(*r[i]) && access(r[i]->target.c_str(), F_OK) == 0;
        if (existed[i] && n > 1) kept[i] = keep_old(r[i]->target);
    }
    int err = 0;
    for (int i = 0; i < n && !err; i++) {
        if (!begun(*r[i])) continue;
        if (std::rename(r[i]->temp.c_str(), r[i]->target.c_str()) != 0) {
            err = errno;
            failed = i + 1;
            break;
        }
        placed[i] = true;
        forget(*r[i]);
        sync_folder(r[i]->target);
    }
    for (int i = 0; i < n; i++) {
        if (err && placed[i]) {
            // What was there before: the old version, or no file.
            if (!kept[i].empty()) std::rename(kept[i].c_str(), r[i]->target.c_str());
            else if (!existed[i]) unlink(r[i]->target.c_str());
        } else if (!kept[i].empty()) {
            unlink(kept[i].c_str());
        }
        remove_temporary(*r[i]);  // those not renamed
    }
    if (err) fail(err);
    return failed;
}

void replace_abandon(file_replace &r)
{
    if (!begun(r) && !r.f) return;
    signals_held hold;
    remove_temporary(r);
}

void replace_clear_stale(const char *stem, bool exact)
{
    DIR *d = opendir(".");
    if (!d) return;
    std::vector<std::string> stale;
    while (dirent *e = readdir(d))
        if (temporary_of(e->d_name, stem, exact)) stale.push_back(e->d_name);
    closedir(d);
    for (const std::string &s : stale) unlink(s.c_str());
}

int replace_fd(FILE *f)
{
    for (const file_replace *r : open_now)
        if (r->f == f) return r->fd;
    return fileno(f);
}

int replace_write_error(FILE *f, int otherwise)
{
    for (const file_replace *r : open_now)
        if (r->f == f && r->error) return r->error;
    return otherwise;
}

std::vector<pending_file> replace_pending()
{
    std::vector<pending_file> list;
    for (const file_replace *r : open_now) list.push_back({r->target, r->temp});
    const char *mark = std::getenv(MARK);
    for (const char *p = mark; p && *p;) {
        const char *a = std::strchr(p, '\n'), *b = a ? std::strchr(a + 1, '\n') : nullptr;
        if (!b) break;
        pending_file f{std::string(p, a), std::string(a + 1, b)};
        // Only a temporary of that very file, beside it, is taken for it.
        std::string dir, base, temp_dir, temp_base;
        split(f.target, &dir, &base);
        split(f.temp, &temp_dir, &temp_base);
        std::string start = "." + base + TAG;
        if (f.target[0] == '/' && dir == temp_dir && temp_base.size() == start.size() + RANDOM &&
            temp_base.compare(0, start.size(), start) == 0)
            list.push_back(f);
        p = b + 1;
    }
    return list;
}

std::string replace_pending_mark()
{
    std::string value;
    for (const pending_file &p : replace_pending()) value += p.target + "\n" + p.temp + "\n";
    return std::string(MARK) + "=" + value;
}

int signal_removal_add(const std::string &path)
{
    static bool at_exit = std::atexit(replace_remove_now) == 0;
    (void)at_exit;
    if (path.size() >= PATH_MAX) return -1;
    for (int i = 0; i < SLOTS; i++)
        if (!used[i]) {
            std::memcpy(removal[i], path.c_str(), path.size() + 1);
            used[i] = 1;
            return i;
        }
    return -1;
}

void signal_removal_drop(int &slot)
{
    if (slot >= 0) used[slot] = 0;
    slot = -1;
}

void replace_remove_now()
{
    for (int i = 0; i < SLOTS; i++)
        if (used[i]) {
            unlink(removal[i]);
            used[i] = 0;
        }
}
