#include "platform/tick.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

#include "platform/progend.h"
#include "platform/screen.h"

namespace {

// Held while the handler runs, so tick_fire and the thread never call it at
// once and tick_detach returns only when no call is under way.
std::mutex tick_lock;
std::condition_variable ticker_wake;
void (*handler)();
std::thread *ticker;
bool ticker_stop, ticker_exit_registered;

bool fixed_time, fixed_date;
time_of_day fixed_t;
calendar_date fixed_d;

const char MARK[] = "KORVAN_CLOCK";  // value: the descriptor of the shared block

// The block shared by every program of a run: the first maps it, children
// find it through the descriptor the mark names.
struct mark_block {
    unsigned magic;
    std::atomic<int> paused;
    std::atomic<int> shown;  // seconds since midnight, -1 before the first
};
constexpr unsigned MARK_MAGIC = 0x4b4c4f43;
std::atomic<mark_block *> block;
int block_fd = -1;  // the descriptor of the block this program created

void tick_loop()
{
    // A fault here still reaches the handler that puts the terminal back.
    signals_to_main_thread();
    using namespace std::chrono;
    const auto period = microseconds(54945);  // 1/18.2 s: 91 ticks make 5 s
    auto next = steady_clock::now() + period;
    std::unique_lock<std::mutex> hold(tick_lock);
    while (!ticker_wake.wait_until(hold, next, [] { return ticker_stop; })) {
        if (handler) handler();
        next += period;
        auto now = steady_clock::now();
        if (next < now - seconds(1)) next = now;  // after a stall, no burst of ticks
    }
}

void stop_ticker()
{
    std::thread *t;
    {
        std::lock_guard<std::mutex> hold(tick_lock);
        t = ticker;
        ticker = nullptr;
        ticker_stop = true;
    }
    ticker_wake.notify_all();
    if (t) {
        t->join();
        delete t;
    }
}

mark_block *map_block(int fd)
{
    void *p = mmap(nullptr, sizeof(mark_block), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<mark_block *>(p);
}

mark_block *create_block(int *fd_out)
{
    int fd = memfd_create("korvan-clock", 0);  // inherited by children on purpose
    if (fd < 0) return nullptr;
    mark_block *b = ftruncate(fd, sizeof(mark_block)) == 0 ? map_block(fd) : nullptr;
    if (!b) {
        close(fd);
        return nullptr;
    }
    b->magic = MARK_MAGIC;
    b->paused = 0;
    b->shown = -1;
    *fd_out = fd;
    return b;
}

// The block the inherited mark names, when it is one.
mark_block *find_block()
{
    const char *v = std::getenv(MARK);
    char *end;
    long fd = v ? std::strtol(v, &end, 10) : -1;
    if (!v || *end || fd < 0 || lseek((int)fd, 0, SEEK_END) < (off_t)sizeof(mark_block)) return nullptr;
    mark_block *b = map_block((int)fd);
    if (b && b->magic != MARK_MAGIC) {
        munmap(b, sizeof(mark_block));
        b = nullptr;
    }
    return b;
}

}  // namespace

void tick_attach(void (*h)())
{
    std::lock_guard<std::mutex> hold(tick_lock);
    handler = h;
    if (ticker || screen_headless()) return;
    if (!ticker_exit_registered) ticker_exit_registered = std::atexit(stop_ticker) == 0;
    ticker_stop = false;
    ticker = new std::thread(tick_loop);
}

void tick_detach()
{
    {
        std::lock_guard<std::mutex> hold(tick_lock);
        handler = nullptr;
    }
    stop_ticker();
}

bool tick_attached()
{
    std::lock_guard<std::mutex> hold(tick_lock);
    return handler != nullptr;
}

void tick_fire(int n)
{
    std::lock_guard<std::mutex> hold(tick_lock);
    for (int i = 0; i < n && handler; i++) handler();
}

time_of_day now_time()
{
    if (fixed_time) return fixed_t;
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm;
    localtime_r(&t, &tm);
    int ms =
        (int)(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return {tm.tm_hour, tm.tm_min, tm.tm_sec, ms / 10};
}

calendar_date today()
{
    if (fixed_date) return fixed_d;
    std::time_t t = std::time(nullptr);
    std::tm tm;
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void time_override(const time_of_day *t, const calendar_date *d)
{
    fixed_time = t != nullptr;
    if (t) fixed_t = *t;
    fixed_date = d != nullptr;
    if (d) fixed_d = *d;
}

void wait_ms(int ms)
{
    screen_render();
    if (!screen_headless()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool clock_mark_found() { return std::getenv(MARK) != nullptr; }

void clock_mark_set()
{
    if (block_fd < 0) {
        if (mark_block *b = create_block(&block_fd)) block = b;
    }
    // Without a block the mark still says a clock runs; nothing can pause it.
    setenv(MARK, block_fd >= 0 ? std::to_string(block_fd).c_str() : "none", 1);
}

// The block goes with the mark, so that a clock set again later starts from
// a fresh one. Taken with the tick lock: the handler reads the block.
void clock_mark_clear()
{
    std::lock_guard<std::mutex> hold(tick_lock);
    unsetenv(MARK);
    if (mark_block *b = block.exchange(nullptr)) munmap(b, sizeof(mark_block));
    if (block_fd >= 0) close(block_fd);
    block_fd = -1;
}

namespace {

mark_block *found_block()
{
    if (!block && clock_mark_found()) block = find_block();
    return block;
}

}  // namespace

void clock_mark_pause(bool paused)
{
    if (mark_block *b = found_block()) b->paused = paused;
}

bool clock_mark_paused()
{
    mark_block *b = block;
    return b && b->paused;
}

void clock_mark_show_time(int seconds)
{
    if (mark_block *b = block) b->shown = seconds;
}

int clock_mark_shown_time()
{
    mark_block *b = found_block();
    return b ? b->shown.load() : -1;
}
