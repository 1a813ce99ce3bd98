// BIOS-style keyboard: a character byte, or 0 followed by a scan code; and the
// 16-bit form (scan code high byte, character low byte, 0 for extended keys).
#pragma once
#include <string>

enum scan_code {
    SCAN_F1 = 59,
    SCAN_F10 = 68,
    SCAN_HOME = 71,
    SCAN_UP = 72,
    SCAN_PGUP = 73,
    SCAN_LEFT = 75,
    SCAN_RIGHT = 77,
    SCAN_END = 79,
    SCAN_DOWN = 80,
    SCAN_PGDN = 81,
    SCAN_INS = 82,
    SCAN_DEL = 83
};

// Blocking read of one key byte; an extended key gives 0, then its scan code.
int key_read();
// Blocking read of one key in the 16-bit form.
unsigned key_read_code();
// Non-zero when a key is waiting (a pending scan code counts).
int key_waiting();
// False only when no key can ever arrive (a headless run whose keys are used
// up): a loop that polls key_waiting must then end as a blocking read would.
bool key_can_arrive();

// While a window shows a picture: a wait for a key also wakes every ms
// milliseconds to render, where the window's events become keys (0: no).
void key_wait_poll(int ms);
// Sends query to the terminal and gathers its replies, the private control
// sequences ESC [ ? ... F, until one with the final byte last_final has come
// or timeout_ms have passed. Keys typed meanwhile stay queued. Empty in the
// headless back end.
std::string key_terminal_replies(const char *query, char last_final, int timeout_ms);

// Headless key queue. The notation is that of KORVAN_KEYS files: plain
// characters as typed, {Enter} {Esc} {Tab} {Bksp} {Up} {Down} {Left} {Right}
// {Home} {End} {PgUp} {PgDn} {Ins} {Del} {F1}..{F10}, and {{ for a brace.
// Returns false (queueing nothing) when the notation is malformed.
bool key_push_notation(const std::string &keys);
void key_push_code(unsigned code);
int key_queued();
void key_queue_clear();

// The keys a program read and did not use go to a program of the suite it
// starts, and those the child leaves come back, so that nothing typed ahead
// (or scripted) is lost at a switch: the codes as decoded and the terminal
// bytes not yet decoded, in a small file whose descriptor the child finds in
// its environment. A scan code still owed to the parent stays with it.
// Parent: before the child starts (the queue is emptied into the file;
// -1 when no file could be made, the keys then stay here), and after it ends.
int key_handover_give();
void key_handover_take_back(int fd);
// Child: at start, true when a hand-over was found (its keys are queued, and
// a scripted child takes its keys from it, not from its key file); at the
// end, the keys left go back through it.
bool key_handover_receive();
void key_handover_return();
