// The periodic timer tick (18.2 Hz), the time of day and the date, timed
// waits, and the mark that tells child programs a clock is already running.
#pragma once

// Attaches the tick handler, called about 18.2 times a second from a thread
// of its own, also while the program computes or waits for a child. In the
// headless back end no thread runs: tests drive the handler with tick_fire.
void tick_attach(void (*handler)());
void tick_detach();
bool tick_attached();
void tick_fire(int n);  // calls the attached handler n times, now

struct time_of_day {
    int hour, minute, second, hundredth;
};
struct calendar_date {
    int year, month, day;
};
time_of_day now_time();
calendar_date today();
// Tests fix the clock; a null pointer returns to the system's.
void time_override(const time_of_day *t, const calendar_date *d);

// Renders the screen, then waits; headless waits return at once.
void wait_ms(int ms);

// The running-clock mark, inherited by every program started from this one.
// It carries a small shared block through which a child that draws a picture
// over the text screen tells the running clock to stop writing to the
// terminal (it keeps writing into the screen array).
bool clock_mark_found();
void clock_mark_set();
void clock_mark_clear();
// In a program that found the mark: pause (true) or resume the clock's
// terminal output. Does nothing when no usable mark is found.
void clock_mark_pause(bool paused);
// True while some program of the run has paused the clock's output.
bool clock_mark_paused();
// The time the running clock shows, in seconds since midnight, kept in the
// shared block so that a program started meanwhile shows it at once: set by
// the program whose clock runs, read by the others (-1 when none is known).
void clock_mark_show_time(int seconds);
int clock_mark_shown_time();
