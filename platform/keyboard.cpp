#include "platform/keyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/cp860.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "platform/terminal.h"
#include "platform/termkeys.h"

namespace {

std::deque<unsigned> queue;         // 16-bit key codes
int pending_scan = -1;              // scan code still owed after a 0 byte
std::string pending_bytes;          // read from the terminal, not yet a key
constexpr int ESCAPE_WAIT_MS = 25;  // a longer pause after ESC makes it the Esc key
constexpr int SIZE_CHECK_MS = 100;  // how often a too small terminal is looked at again
constexpr unsigned CTRL_C = 3;
int wait_poll_ms = -1;  // a key wait wakes this often to render

struct named_key {
    const char *name;
    unsigned code;
};

const named_key named_keys[] = {
    {"Enter", 13},
    {"Esc", 27},
    {"Tab", 9},
    {"Bksp", 8},
    {"Up", SCAN_UP << 8},
    {"Down", SCAN_DOWN << 8},
    {"Left", SCAN_LEFT << 8},
    {"Right", SCAN_RIGHT << 8},
    {"Home", SCAN_HOME << 8},
    {"End", SCAN_END << 8},
    {"PgUp", SCAN_PGUP << 8},
    {"PgDn", SCAN_PGDN << 8},
    {"Ins", SCAN_INS << 8},
    {"Del", SCAN_DEL << 8},
};

bool lookup(const std::string &name, unsigned *code)
{
    for (const named_key &k : named_keys)
        if (name == k.name) return *code = k.code, true;
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        for (size_t i = 1; i < name.size(); i++) {
            if (name[i] < '0' || name[i] > '9') return false;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 10 && (name[1] != '0')) return *code = (SCAN_F1 + n - 1) << 8, true;
    }
    return false;
}

// Reads what the terminal sends within timeout_ms (-1: until something
// comes or a signal interrupts); true when bytes came.
bool read_terminal(int timeout_ms)
{
    pollfd pf = {terminal_in_fd(), POLLIN, 0};
    if (poll(&pf, 1, timeout_ms) <= 0) return false;
    char buf[512];
    ssize_t n = read(pf.fd, buf, sizeof buf);
    if (n > 0) {
        pending_bytes.append(buf, (size_t)n);
        return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    std::fprintf(stderr, "%s: the terminal was closed\n", program_invocation_short_name);
    end_program(1);
}

void decode_pending(bool settled)
{
    unsigned code;
    while (key_decode(pending_bytes, settled, &code)) queue.push_back(code);
}

// Takes a Ctrl-C off the queue with the keys typed before it, which were
// meant for the program it interrupts (as an interrupt flushes a terminal's
// input); the keys after it stay for whoever reads next.
bool take_ctrl_c()
{
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if (*it == CTRL_C) {
            queue.erase(queue.begin(), it + 1);
            return true;
        }
    return false;
}

// Moves every key the terminal has sent into the queue; with wait, until
// there is at least one to act on. While the terminal is too small to show
// the screen, keys are held (nobody sees what they would do), and Ctrl-C
// ends the program so that nobody is stuck at the notice. The screen is
// rendered before each wait.
void fill_from_terminal(bool wait)
{
    for (;;) {
        while (read_terminal(0)) {
        }
        decode_pending(false);
        if (!pending_bytes.empty()) {  // perhaps the start of a sequence
            if (!read_terminal(ESCAPE_WAIT_MS)) decode_pending(true);
            continue;
        }
        bool held = terminal_too_small();
        if (held && take_ctrl_c()) end_program(130);
        if ((!queue.empty() && !held) || !wait) return;
        screen_render();
        // The renderer sees a resize; the signal alone may come just before
        // the wait starts, so a small terminal is looked at again soon.
        if (terminal_too_small()) read_terminal(SIZE_CHECK_MS);
        else if (queue.empty()) read_terminal(wait_poll_ms);
    }
}

unsigned next_code()
{
    screen_render();
    if (!screen_headless()) fill_from_terminal(true);
    screen_note_wait();
    if (queue.empty()) {
        std::fprintf(stderr, "%s: the scripted keys ran out\n", program_invocation_short_name);
        end_program(2);
    }
    unsigned code = queue.front();
    queue.pop_front();
    return code;
}

}  // namespace

bool key_push_notation(const std::string &keys)
{
    std::deque<unsigned> parsed;
    int code;
    for (size_t i = 0; i < keys.size(); i++) {
        unsigned char ch = keys[i];
        if (ch == '{') {
            if (i + 1 < keys.size() && keys[i + 1] == '{') {
                parsed.push_back('{');
                i++;
                continue;
            }
            size_t close = keys.find('}', i);
            unsigned named;
            if (close == std::string::npos || !lookup(keys.substr(i + 1, close - i - 1), &named))
                return false;
            parsed.push_back(named);
            i = close;
        } else if (ch == '\n' || ch == '\r') {
            continue;  // line breaks only lay out a key file
        } else if (size_t len; ch >= 0x80 && (code = cp860_from_utf8(keys, i, &len)) >= 0) {
            parsed.push_back((unsigned)code);  // a key file written in UTF-8
            i += len - 1;
        } else {
            parsed.push_back(ch);
        }
    }
    queue.insert(queue.end(), parsed.begin(), parsed.end());
    return true;
}

void key_push_code(unsigned code) { queue.push_back(code); }

void key_queue_clear()
{
    queue.clear();
    pending_scan = -1;
    pending_bytes.clear();
}
int key_queued() { return (int)queue.size() + (pending_scan >= 0); }

int key_read()
{
    if (pending_scan >= 0) {
        int scan = pending_scan;
        pending_scan = -1;
        return scan;
    }
    unsigned code = next_code();
    if ((code & 0xFF) == 0) {
        pending_scan = code >> 8;
        return 0;
    }
    return code & 0xFF;
}

unsigned key_read_code()
{
    if (pending_scan >= 0) {
        unsigned code = (unsigned)pending_scan << 8;
        pending_scan = -1;
        return code;
    }
    return next_code();
}

bool key_can_arrive() { return !screen_headless() || key_queued() > 0; }

int key_waiting()
{
    screen_render();
    if (!screen_headless() && pending_scan < 0 && (queue.empty() || terminal_too_small()))
        fill_from_terminal(false);
    screen_note_wait();  // a program that polls is waiting for a key too
    return pending_scan >= 0 || (!queue.empty() && !terminal_too_small());
}

namespace {

// The hand-over file: a mark, the number of codes, the codes (16 bits
// each, in this machine's order: only programs of this build read it), then
// the undecoded bytes.
const char HANDOVER_MARK[8] = {'K', 'O', 'R', 'V', 'K', 'E', 'Y', '1'};
constexpr size_t HANDOVER_HEAD = sizeof HANDOVER_MARK + sizeof(uint32_t);
int handover_fd = -1;  // a child's: where its leftovers go back

std::string handover_text()
{
    std::string s(HANDOVER_MARK, sizeof HANDOVER_MARK);
    uint32_t n = (uint32_t)queue.size();
    s.append((const char *)&n, sizeof n);
    for (unsigned code : queue) {
        uint16_t c = (uint16_t)code;
        s.append((const char *)&c, sizeof c);
    }
    return s + pending_bytes;
}

// Queues the keys of a hand-over text; false when it is none.
bool queue_handover(const std::string &s)
{
    uint32_t n = 0;
    if (s.size() < HANDOVER_HEAD ||
        s.compare(0, sizeof HANDOVER_MARK, HANDOVER_MARK, sizeof HANDOVER_MARK) != 0)
        return false;
    std::memcpy(&n, s.data() + sizeof HANDOVER_MARK, sizeof n);
    if (n > (s.size() - HANDOVER_HEAD) / 2) return false;
    for (uint32_t i = 0; i < n; i++) {
        uint16_t c;
        std::memcpy(&c, s.data() + HANDOVER_HEAD + 2 * i, sizeof c);
        queue.push_back(c);
    }
    pending_bytes.append(s, HANDOVER_HEAD + 2 * (size_t)n);
    return true;
}

// Whole-file reads and writes at offset 0: parent and child share the
// file's offset. A file that does not start with the mark is not read on.
std::string read_handover(int fd)
{
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = pread(fd, buf, sizeof buf, (off_t)s.size())) > 0;) {
        if (s.empty() &&
            ((size_t)n < sizeof HANDOVER_MARK || std::memcmp(buf, HANDOVER_MARK, sizeof HANDOVER_MARK) != 0))
            return "";
        s.append(buf, (size_t)n);
    }
    return s;
}

bool write_handover(int fd, const std::string &s)
{
    if (ftruncate(fd, 0) != 0) return false;
    for (size_t done = 0; done < s.size();) {
        ssize_t n = pwrite(fd, s.data() + done, s.size() - done, (off_t)done);
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}

}  // namespace

int key_handover_give()
{
    int fd = memfd_create("korvan-keys", 0);  // inherited by the child on purpose
    if (fd >= 0 && !write_handover(fd, handover_text())) {
        close(fd);
        fd = -1;
    }
    if (fd >= 0) {
        queue.clear();
        pending_bytes.clear();
    }
    // Even without a file the mark tells a scripted child that its keys come
    // from here: it must not start its key file over.
    setenv(KEYS_BACK, std::to_string(fd).c_str(), 1);
    return fd;
}

void key_handover_take_back(int fd)
{
    unsetenv(KEYS_BACK);
    if (fd < 0) return;
    queue_handover(read_handover(fd));
    close(fd);
}

bool key_handover_receive()
{
    const char *mark = std::getenv(KEYS_BACK);
    if (!mark) return false;
    char *end;
    long fd = std::strtol(mark, &end, 10);
    bool number = *mark && !*end && fd >= 0 && fd <= INT_MAX;
    unsetenv(KEYS_BACK);  // programs started from here get marks of their own
    std::string keys;
    if (number) keys = read_handover((int)fd);
    // Taken before the keys are used: a child that dies gives nothing back,
    // rather than the parent's keys a second time; one that cannot take them
    // leaves them all to the parent.
    if (!keys.empty() && ftruncate((int)fd, 0) == 0 && queue_handover(keys)) {
        fcntl((int)fd, F_SETFD, FD_CLOEXEC);
        handover_fd = (int)fd;
    }
    return true;
}

void key_handover_return()
{
    if (handover_fd < 0) return;
    write_handover(handover_fd, handover_text());
    close(handover_fd);
    handover_fd = -1;
}

namespace {

// Takes the complete replies ESC [ ? params final out of the bytes read, up
// to the first that ends in last_final, leaving everything else; true once
// that one has come.
bool take_replies(std::string *replies, char last_final)
{
    bool last = false;
    for (size_t at = 0; !last && (at = pending_bytes.find("\x1b[?", at)) != std::string::npos;) {
        size_t end = at + 3;
        while (end < pending_bytes.size() &&
               ((pending_bytes[end] >= '0' && pending_bytes[end] <= '9') || pending_bytes[end] == ';'))
            end++;
        if (end == pending_bytes.size()) break;  // not all here yet
        if (pending_bytes[end] < 0x40 || pending_bytes[end] > 0x7E) {
            at = end;
            continue;
        }
        last = last || pending_bytes[end] == last_final;
        replies->append(pending_bytes, at, end + 1 - at);
        pending_bytes.erase(at, end + 1 - at);
    }
    return last;
}

}  // namespace

void key_wait_poll(int ms) { wait_poll_ms = ms > 0 ? ms : -1; }

std::string key_terminal_replies(const char *query, char last_final, int timeout_ms)
{
    std::string replies;
    if (screen_headless() || terminal_in_fd() < 0) return replies;
    terminal_write(query, std::strlen(query));
    using namespace std::chrono;
    auto until = steady_clock::now() + milliseconds(timeout_ms);
    while (!take_replies(&replies, last_final)) {
        auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
        if (left <= 0) break;
        read_terminal((int)left);
    }
    return replies;
}
