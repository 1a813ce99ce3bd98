#include "tick.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "screen.h"

namespace {

void (*handler)();
bool fixed_time, fixed_date;
time_of_day fixed_t;
calendar_date fixed_d;
const char MARK[] = "KORVAN_CLOCK";

}  // namespace

void tick_attach(void (*h)()) { handler = h; }
void tick_detach() { handler = nullptr; }
bool tick_attached() { return handler != nullptr; }

void tick_fire(int n)
{
    for (int i = 0; i < n && handler; i++) handler();
}

time_of_day now_time()
{
    if (fixed_time) return fixed_t;
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm;
    localtime_r(&t, &tm);
    int ms = (int)(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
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
void clock_mark_set() { setenv(MARK, "1", 1); }
void clock_mark_clear() { unsetenv(MARK); }
