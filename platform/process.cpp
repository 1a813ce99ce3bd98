#include "platform/process.h"

#include "platform/files.h"

#include <dirent.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/cp860.h"
#include "platform/keyboard.h"
#include "platform/replace.h"
#include "platform/terminal.h"
#include "platform/tick.h"

extern char **environ;

namespace {

// Runs of blanks give no empty words. The terminating null takes the same path as a blank, so the
// last word is stored before the return. Quotes have no special meaning.
std::vector<std::string> split_words(const char *line)
{
    std::vector<std::string> words;
    std::string w;
    for (const char *p = line;; p++) {
        if (*p && *p != ' ' && *p != '\t') {
            w += *p;
            continue;
        }
        if (!w.empty()) words.push_back(w);
        w.clear();
        if (!*p) return words;
    }
}

// The program name without a ".EXE" or ".COM" of any case.
std::string program_name(const std::string &word)
{
    size_t n = word.size();
    if (n > 4 &&
        (strcasecmp(word.c_str() + n - 4, ".exe") == 0 || strcasecmp(word.c_str() + n - 4, ".com") == 0))
        return word.substr(0, n - 4);
    return word;
}

// Directories can pass the X_OK test as well, hence the check for a regular file.
bool executable_file(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The executable in dir whose name matches ignoring case: the exact spelling
// first, then the first in name order.
std::string find_in(const std::string &dir, const std::string &name)
{
    std::string prefix = dir.empty() ? "" : dir + "/";
    if (executable_file(prefix + name)) return prefix + name;
    // readdir promises no order, so the smallest match is kept: for "foo", "FOO" wins over "Foo"
    // because capitals sort first.
    std::string best;
    if (DIR *d = opendir(dir.empty() ? "." : dir.c_str())) {
        while (dirent *e = readdir(d))
            if (strcasecmp(e->d_name, name.c_str()) == 0 && executable_file(prefix + e->d_name) &&
                (best.empty() || best > e->d_name))
                best = e->d_name;
        closedir(d);
    }
    return best.empty() ? "" : prefix + best;
}

// The current directory, then each directory of PATH.
std::string find_program(const std::string &name)
{
    // A name with a slash is a path already: no search, and its case must match.
    if (name.find('/') != std::string::npos) return executable_file(name) ? name : "";
    std::string found = find_in(".", name);
    if (!found.empty()) return found;
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    // The <= lets an empty last entry be visited: "/bin:" has length 5, so the second turn starts
    // at 5 and searches the current directory, as an empty PATH entry means.
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        found = find_in(dir.empty() ? "." : dir, name);
        if (!found.empty()) return found;
        start = end + 1;
    }
    return "";
}

// Retries when a handled signal interrupts the wait. A child killed by signal 9 returns 137, as
// shells report it, with the signal's name in *error.
int wait_child(pid_t pid, std::string *error)
{
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            *error = std::strerror(errno);
            return -1;
        }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    *error = std::string("ended by signal: ") + strsignal(WTERMSIG(status));
    return 128 + WTERMSIG(status);
}

// This program's environment, with the files it is replacing in place of
// any list it was given: a child reads them in their new versions.
std::vector<std::string> child_environment()
{
    std::string mark = replace_pending_mark();
    std::string key = mark.substr(0, mark.find('=') + 1);
    std::vector<std::string> env;
    for (char **e = environ; *e; e++)
        if (std::strncmp(*e, key.c_str(), key.size()) != 0) env.push_back(*e);
    if (mark.size() > key.size()) env.push_back(mark);
    return env;
}

// Starts argv[0] at path and waits, with SIGINT and SIGQUIT ignored here and
// left to their defaults in the child, as the system's own interpreter does.
int spawn_and_wait(const std::string &path, std::vector<std::string> &words, std::string *error)
{
    std::vector<char *> argv;
    for (std::string &w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    struct sigaction ignore {
    }, old_int, old_quit;
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> env = child_environment();
    std::vector<char *> envp;
    for (std::string &e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    int status = -1;
    if (rc != 0) *error = std::strerror(rc);
    else status = wait_child(pid, error);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return status;
}

}  // namespace

int dos_system(const char *line, std::string *error)
{
    std::vector<std::string> words = split_words(line ? line : "");
    if (words.empty()) {
        *error = "empty command line";
        dos_set_error_text(*error);
        return -1;
    }
    std::string path = find_program(program_name(words[0]));
    if (path.empty()) {
        *error = std::strerror(ENOENT);
        dos_set_error_text(*error);
        return -1;
    }
    // The program sees its own file's name, which its messages then give,
    // and its arguments in UTF-8, as the system's names are.
    words[0] = path.substr(path.rfind('/') + 1);
    for (size_t i = 1; i < words.size(); i++) words[i] = cp860_to_utf8(words[i]);
    // A child that drew a picture and ended without saying so must not leave
    // the clock silent.
    bool paused = clock_mark_paused();
    terminal_release();
    int keys = key_handover_give();
    int status = spawn_and_wait(path, words, error);
    key_handover_take_back(keys);
    terminal_reclaim();
    clock_mark_pause(paused);
    if (status > 0 && error->empty()) *error = "Exit status " + std::to_string(status);
    if (status != 0) dos_set_error_text(*error);
    return status;
}
