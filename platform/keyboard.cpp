#include "keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>

#include "cp860.h"
#include "progend.h"
#include "screen.h"
#include "terminal.h"
#include "termkeys.h"

namespace {

std::deque<unsigned> queue;  // 16-bit key codes
int pending_scan = -1;       // scan code still owed after a 0 byte
std::string pending_bytes;   // read from the terminal, not yet a key
constexpr int ESCAPE_WAIT_MS = 25;  // a longer pause after ESC makes it the Esc key
int wait_poll_ms = -1;              // a key wait wakes this often to render

struct named_key { const char *name; unsigned code; };

const named_key named_keys[] = {
    {"Enter", 13}, {"Esc", 27}, {"Tab", 9}, {"Bksp", 8},
    {"Up", SCAN_UP << 8}, {"Down", SCAN_DOWN << 8}, {"Left", SCAN_LEFT << 8},
    {"Right", SCAN_RIGHT << 8}, {"Home", SCAN_HOME << 8}, {"End", SCAN_END << 8},
    {"PgUp", SCAN_PGUP << 8}, {"PgDn", SCAN_PGDN << 8}, {"Ins", SCAN_INS << 8},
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
    std::fputs("korvan: the terminal was closed\n", stderr);
    end_program(1);
}

void decode_pending(bool settled)
{
    unsigned code;
    while (key_decode(pending_bytes, settled, &code)) queue.push_back(code);
}

// Moves every key the terminal has sent into the queue; with wait, until
// there is at least one. The screen is rendered before each wait.
void fill_from_terminal(bool wait)
{
    for (;;) {
        while (read_terminal(0)) {}
        decode_pending(false);
        if (!pending_bytes.empty()) {  // perhaps the start of a sequence
            if (!read_terminal(ESCAPE_WAIT_MS)) decode_pending(true);
            continue;
        }
        if (!queue.empty() || !wait) return;
        screen_render();
        if (queue.empty()) read_terminal(wait_poll_ms);
    }
}

unsigned next_code()
{
    screen_render();
    if (!screen_headless()) fill_from_terminal(true);
    if (queue.empty()) {
        std::fputs("korvan: the scripted keys ran out\n", stderr);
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
            if (close == std::string::npos || !lookup(keys.substr(i + 1, close - i - 1), &named)) return false;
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

std::string key_queue_notation()
{
    std::string text;
    for (unsigned code : queue) {
        const named_key *named = nullptr;
        for (const named_key &k : named_keys)
            if (k.code == code) named = &k;
        int scan = (int)(code >> 8);
        if (named) text += std::string("{") + named->name + "}";
        else if ((code & 0xFF) == 0 && scan >= SCAN_F1 && scan <= SCAN_F10) text += "{F" + std::to_string(scan - SCAN_F1 + 1) + "}";
        else if ((code & 0xFF) == '{') text += "{{";
        else text += (char)(code & 0xFF);
    }
    return text;
}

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
    if (!screen_headless() && pending_scan < 0 && queue.empty()) fill_from_terminal(false);
    return pending_scan >= 0 || !queue.empty();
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
        while (end < pending_bytes.size() && ((pending_bytes[end] >= '0' && pending_bytes[end] <= '9') || pending_bytes[end] == ';')) end++;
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
