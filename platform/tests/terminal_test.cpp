// The terminal back end on a pseudo-terminal: modes, what is written, keys.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "platform/terminal.h"
#include "platform/tests/ptyoutput.h"
#include "platform/tick.h"

namespace {

// The four flag words and all NCCS control characters have to agree; line speeds are not compared.
// It goes field by field because padding inside termios could differ between two equal modes.
bool same_mode(const termios &a, const termios &b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

// The test plays the terminal on the master end while the back end runs on the slave end, so what
// the program draws is read from master and what the user types is written to it.
class Pty : public testing::Test {
protected:
    // The slave stays open here for the whole case, so its mode can still be read after
    // screen_stop() or after a forked program has died.
    int master = -1, slave = -1;
    // The slave's mode before the back end touches it, the reference for same_mode().
    termios found;
    std::string term_found;  // TERM, which some cases set

    void SetUp() override
    {
        // A mark inherited from the environment would make the back end behave as a child program
        // and leave out the screen switch and the palette.
        unsetenv("KORVAN_TERMINAL");
        unsetenv("KORVAN_CLOCK");
        if (const char *t = getenv("TERM")) term_found = t;
        // Rows come first in winsize: 25 by 80 is exactly the size the program needs, so the
        // notice for small terminals stays away unless a case resizes.
        winsize ws = {25, 80, 0, 0};
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
        // With nothing to read, a read of the master then returns at once instead of blocking the
        // test.
        fcntl(master, F_SETFL, O_NONBLOCK);
        ASSERT_EQ(tcgetattr(slave, &found), 0);
    }
    void TearDown() override
    {
        screen_start_headless();  // stops the terminal back end
        unsetenv("KORVAN_TERMINAL");
        // An empty term_found stands for a TERM that was not set, so the variable is removed
        // rather than set to nothing.
        if (term_found.empty()) unsetenv("TERM");
        else setenv("TERM", term_found.c_str(), 1);
        // The descriptors are closed only after the back end has stopped using the slave.
        close(master);
        close(slave);
    }
    // A failed ASSERT here leaves only this helper; the calling case records the failure and runs
    // on.
    void start()
    {
        std::string error;
        ASSERT_TRUE(screen_start_terminal(slave, slave, &error)) << error;
    }
    // Everything written to the terminal until it has been quiet for a while.
    std::string output(int quiet_ms = 100) { return pty_output(master, quiet_ms); }
    void type(const std::string &bytes)
    {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), (ssize_t)bytes.size());
    }
    void resize(int rows, int cols)
    {
        winsize ws = {(unsigned short)rows, (unsigned short)cols, 0, 0};
        ioctl(master, TIOCSWINSZ, &ws);
    }
};

bool contains(const std::string &s, const std::string &part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST_F(Pty, RawModeAndAlternateScreenAreUndoneExactly)
{
    start();
    termios now;
    tcgetattr(slave, &now);
    // With ISIG off Ctrl-C arrives as the byte 3 and not as SIGINT, which is what lets the key
    // reader handle it.
    EXPECT_FALSE(now.c_lflag & (ICANON | ECHO | ISIG));
    EXPECT_NE(getenv("KORVAN_TERMINAL"), nullptr) << "children must learn the screen is switched";
    // output() also uses up what it returns, so the later call sees only what screen_stop() wrote.
    EXPECT_TRUE(contains(output(), "\x1b[?1049h"));
    screen_stop();
    tcgetattr(slave, &now);
    EXPECT_TRUE(same_mode(now, found));
    std::string out = output();
    EXPECT_TRUE(contains(out, "\x1b[?25h"));
    // The sequence is 8 bytes long and must be the very last thing sent: anything after it would
    // land on the user's ordinary screen.
    EXPECT_EQ(out.substr(out.size() - 8), "\x1b[?1049l");
    EXPECT_EQ(getenv("KORVAN_TERMINAL"), nullptr);
}

// The PC's 16 colours as the terminal's colours 0-15 for the run, each at its
// ANSI number: the light grey paper is #AAAAAA, not a near-white.
TEST_F(Pty, ThePcColoursAreTheTerminalsForTheRunAndItsOwnAfter)
{
    // The palette depends on the terminal type, so the case fixes one that gets it.
    setenv("TERM", "xterm", 1);
    start();
    std::string begin = output();
    // ANSI order differs from the PC's: PC colour 1 is blue and 4 is red, while here 1 is red and
    // 4 is blue. Entry 3 is brown, with half the green of a dark yellow.
    const char *const colours[16] = {
        "0;rgb:00/00/00",  "1;rgb:aa/00/00",  "2;rgb:00/aa/00",  "3;rgb:aa/55/00",  // black red green brown
        "4;rgb:00/00/aa",  "5;rgb:aa/00/aa",  "6;rgb:00/aa/aa",  "7;rgb:aa/aa/aa",  // blue magenta cyan grey
        "8;rgb:55/55/55",  "9;rgb:ff/55/55",  "10;rgb:55/ff/55", "11;rgb:ff/ff/55",
        "12;rgb:55/55/ff", "13;rgb:ff/55/ff", "14;rgb:55/ff/ff", "15;rgb:ff/ff/ff"};
    for (const char *c : colours) EXPECT_TRUE(contains(begin, std::string("\x1b]4;") + c + "\x1b\\")) << c;
    EXPECT_LT(begin.find("\x1b[?1049h"), begin.find("\x1b]4;")) << "set on the program's own screen";
    // White and yellow ink on the grey paper.
    screen_cells()[0] = {'W', 0x7F};
    // 0x7E is paper 7 and ink 14. Ink 14 is bright (8) plus PC colour 6, which is ANSI 3, hence 90
    // + 3 = 93; paper 7 gives 47.
    screen_cells()[1] = {'Y', 0x7E};
    screen_render();
    EXPECT_TRUE(contains(output(), "\x1b[0;97;47mW\x1b[0;93;47mY"));
    screen_stop();
    std::string end = output();
    size_t reset = end.find("\x1b]104\x1b\\");
    ASSERT_NE(reset, std::string::npos) << "the terminal's own colours back";
    EXPECT_LT(reset, end.find("\x1b[?1049l"));
}

// The Linux console's own colours are the PC's already: nothing is set, and
// nothing needs putting back; a child program leaves them to its parent.
TEST_F(Pty, TheLinuxConsoleAndAChildLeaveThePaletteAlone)
{
    // The child runs under an xterm type, so there it is the mark and not the type that keeps the
    // palette out.
    for (bool child : {false, true}) {
        setenv("TERM", child ? "xterm-256color" : "linux", 1);
        if (child) setenv("KORVAN_TERMINAL", "1", 1);
        start();
        screen_cells()[0] = {'W', 0x7F};
        screen_render();
        std::string shown = output();
        EXPECT_TRUE(contains(shown, "\x1b[0;97;47mW")) << child;
        screen_stop();
        // Start and stop are searched together, since neither the setting nor the reset may
        // appear.
        std::string all = shown + output();
        EXPECT_FALSE(contains(all, "\x1b]4;")) << child;
        EXPECT_FALSE(contains(all, "\x1b]104")) << child;
        // screen_stop() leaves an inherited mark in place, so the case removes it itself.
        unsetenv("KORVAN_TERMINAL");
    }
}

TEST_F(Pty, AChildProgramLeavesTheScreenSwitchingToItsParent)
{
    setenv("KORVAN_TERMINAL", "1", 1);
    start();
    EXPECT_EQ(output(), "") << "the parent's picture stays until the child's first";
    screen_cells()[0] = {'C', 0x1F};
    screen_render();
    std::string first = output();
    EXPECT_FALSE(contains(first, "\x1b[2J")) << "the first picture is painted over the last one";
    EXPECT_TRUE(contains(first, "\x1b[1;1H\x1b[0;97;44mC\x1b[0;37;40m "));
    EXPECT_TRUE(contains(first, "\x1b[25;1H"));
    // The program clears the screen as it ends: that blank screen is never
    // sent, the parent repaints over the last picture.
    for (int i = 0; i < SCREEN_ROWS * SCREEN_COLS; i++) screen_cells()[i] = {' ', 7};
    screen_stop();
    // The exact match shows that neither the blank cells nor a switch of screens is sent: only
    // attributes, cursor shape and cursor visibility are reset.
    EXPECT_EQ(output(), "\x1b[0m\x1b[0 q\x1b[?25h");
    // The mark was set by the parent, and only the program that set it takes it away.
    EXPECT_NE(getenv("KORVAN_TERMINAL"), nullptr);
}

TEST_F(Pty, RendersGlyphsColoursCursorAndThenOnlyTheChanges)
{
    start();
    output();
    cell_info *cells = screen_cells();
    // Cells run row by row, 80 to a row: index 165 is row 2, column 5 counted from 0, so it
    // appears on terminal row 3 after five blanks.
    cells[2 * 80 + 5] = {0x84, 0x1E};  // "ã", yellow on blue
    // Row and column count from 0 here and from 1 in the escape sequence, so 10, 20 becomes 11;21.
    screen_cursor_to(10, 20);
    screen_cursor_set_shape(cursor_shape::block);
    screen_render();
    std::string full = output();
    EXPECT_FALSE(contains(full, "\x1b[2J"));
    EXPECT_TRUE(contains(full, "\x1b[1;1H\x1b[0;37;40m  "));
    EXPECT_TRUE(contains(full, "\x1b[3;1H     \x1b[0;93;44m\xc3\xa3\x1b[0;37;40m "));
    EXPECT_TRUE(contains(full, "\x1b[11;21H\x1b[1 q\x1b[?25h"));

    screen_render();
    EXPECT_EQ(output(), "") << "nothing changed, nothing sent";

    cells[24 * 80 + 79] = {0xCD, 0x07};  // "═" in the last cell
    // 0x8C is the blink bit 0x80, paper 0 and ink 12, bright red: 91;40;5 in the output.
    cells[24 * 80 + 78] = {' ', 0x8C};   // only the attribute changes: blinking red
    screen_cursor_set_shape(cursor_shape::hidden);
    screen_render();
    // The two changed cells are neighbours, so a single cursor move to column 79 serves both.
    EXPECT_EQ(output(), "\x1b[25;79H\x1b[0;91;40;5m \x1b[0;37;40m\xe2\x95\x90\x1b[?25l");
}

TEST_F(Pty, ASmallTerminalGetsANoticeAndTheScreenBackWhenLargeEnough)
{
    start();
    screen_render();
    output();
    resize(20, 70);
    // This change is made while the notice is up: it must not show now, yet must not be lost
    // either.
    screen_cells()[0] = {'@', 0x07};
    screen_render();
    std::string notice = output();
    EXPECT_TRUE(contains(notice, "O terminal tem 70 x 20: o KORVAN precisa de 80 x 25.")) << notice;
    EXPECT_FALSE(contains(notice, "@"));
    resize(25, 80);
    // The notice has overwritten the picture, so the whole screen is sent again and not just the
    // changed cell.
    screen_render();
    std::string back = output();
    EXPECT_TRUE(contains(back, "\x1b[1;1H\x1b[0;37;40m@"));
    EXPECT_TRUE(contains(back, "\x1b[25;1H"));
}

TEST_F(Pty, ALargerTerminalHasOnlyItsAreaOutsideTheScreenCleared)
{
    resize(30, 100);
    start();
    screen_render();
    std::string full = output();
    EXPECT_FALSE(contains(full, "\x1b[2J"));
    // Column 81 is the first one outside the program's 80. Attributes are reset before the erase
    // because many terminals fill erased cells with the current background.
    EXPECT_TRUE(contains(full, "\x1b[1;81H\x1b[0m\x1b[K"));
    EXPECT_TRUE(contains(full, "\x1b[25;81H\x1b[0m\x1b[K"));
    // Row 26 is the first below the picture; one erase to the end of the display covers the rest.
    EXPECT_TRUE(contains(full, "\x1b[26;1H\x1b[0m\x1b[J"));
}

TEST_F(Pty, KeysAreHeldWhileTheNoticeShowsAndCtrlCEnds)
{
    start();
    resize(20, 70);
    // The render is what notices the new size and puts up the notice.
    screen_render();
    output();
    type("a\x1b[A");
    EXPECT_FALSE(key_waiting()) << "nobody sees what the keys would do";
    // A blocking read waits for the terminal to be large enough again.
    std::thread enlarge([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        resize(25, 80);
    });
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(key_read_code(), 0x1E61u);
    // The clock starts after the thread does, so part of its 200 ms may already be gone; 150
    // leaves room for that.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(150));
    enlarge.join();
    // An extended key has its scan code in the high byte and 0 as its character.
    EXPECT_EQ(key_read_code(), (unsigned)SCAN_UP << 8);

    resize(20, 70);
    screen_render();
    // The literal is split because c is a hex digit: "\x03c" would be read as one escape, 0x3C.
    type("b\x03"
         "c");
    try {
        key_read();
        ADD_FAILURE() << "Ctrl-C at the notice must end the program";
    } catch (const program_end &end) {
        // 130 is 128 + 2, the shell's status for a program ended by SIGINT.
        EXPECT_EQ(end.status, 130);
    }
    // The key typed before it went with the program it ended; the one after
    // is there for the program that reads next.
    resize(25, 80);
    EXPECT_EQ(key_read(), 'c');
}

TEST_F(Pty, KeysTypedTogetherSplitAndAlone)
{
    start();
    type("ab\x1b[A\x1bOP");
    EXPECT_EQ(key_read_code(), 0x1E61u);
    EXPECT_EQ(key_read(), 'b');
    // key_read() delivers an extended key in two calls, first 0 and then the scan code, where
    // key_read_code() gives both at once.
    EXPECT_EQ(key_read(), 0);
    EXPECT_EQ(key_read(), SCAN_UP);
    EXPECT_EQ(key_read_code(), (unsigned)SCAN_F1 << 8);
    EXPECT_FALSE(key_waiting());

    type("\x1b");  // a lone Escape: decided after a short wait
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(key_read_code(), 0x011Bu);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(20));

    type("\x1b[");  // two writes, read as they come
    type("6~");
    EXPECT_EQ(key_read_code(), (unsigned)SCAN_PGDN << 8);

    type("\xc3\xa7");  // UTF-8 "ç"
    // A letter decoded from UTF-8 has no scan code: the high byte is 0 and the low byte is its
    // CP860 code.
    EXPECT_EQ(key_read_code(), 0x87u);
}

TEST_F(Pty, DirectCellsGoStraightToTheTerminalUnlessPaused)
{
    start();
    screen_render();
    output();
    const cell_info clock[2] = {{'1', 0x1F}, {'2', 0x1F}};
    screen_put_direct(6, 62, clock, 2);
    // ESC 7 and ESC 8 save and restore the cursor around the write, so the picture's own cursor
    // does not move. The digits stand in separate literals because \x1b would swallow them.
    EXPECT_EQ(output(), "\x1b"
                        "7\x1b[7;63H\x1b[0;97;44m12\x1b"
                        "8");
    EXPECT_EQ(screen_cells()[6 * 80 + 63].chr, '2');
    screen_render();
    EXPECT_EQ(output(), "") << "the renderer knows those cells are shown";

    // The pause flag lives in the block this call creates; without a mark clock_mark_pause() does
    // nothing.
    clock_mark_set();
    clock_mark_pause(true);
    const cell_info other[1] = {{'9', 0x1F}};
    screen_put_direct(6, 62, other, 1);
    EXPECT_EQ(output(), "");
    // A pause holds back only the terminal output; the cell still takes the new value, ready for a
    // later render.
    EXPECT_EQ(screen_cells()[6 * 80 + 62].chr, '9');
    clock_mark_pause(false);
    clock_mark_clear();
}

TEST_F(Pty, TheTickRunsOnItsOwnAtItsRateUntilDetached)
{
    // The terminal back end has to be running: tick_attach() starts no thread while the screen is
    // headless.
    start();
    // Static, because the handler is a plain function pointer and its lambda can capture nothing.
    static std::atomic<int> ticks;
    ticks = 0;
    auto t0 = std::chrono::steady_clock::now();
    tick_attach([] { ticks++; });
    while (ticks < 10 && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto elapsed = std::chrono::steady_clock::now() - t0;
    ASSERT_GE(ticks, 10);
    // The first tick comes one period after attaching, so ten take 10 x 54.945 = 549 ms.
    EXPECT_GE(elapsed, std::chrono::milliseconds(540)) << "ten ticks of 1/18.2 s take 0.55 s";
    tick_detach();
    // tick_detach() has joined the thread, so this count is final; the 150 ms wait spans more than
    // two periods.
    int after = ticks;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(ticks, after);
    EXPECT_FALSE(tick_attached());
}

TEST_F(Pty, AFatalSignalOrAnExitPutsTheTerminalBack)
{
    setenv("TERM", "xterm", 1);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGSEGV, 0}) {  // 0: exit() from inside the program
        // Each ending runs in a forked process, which starts its own back end on the slave; the
        // test process only looks at what is left behind.
        pid_t pid = fork();
        if (pid == 0) {
            if (sig) std::signal(sig, SIG_DFL);  // as a program started in a terminal finds it
            std::string error;
            screen_start_terminal(slave, slave, &error);
            screen_render();
            // exit() runs the atexit handlers, which _exit() would skip.
            if (sig == 0) std::exit(3);
            raise(sig);
            // Reached only if the signal did not kill the process; the normal exit then fails the
            // WIFSIGNALED check.
            _exit(0);
        }
        int status;
        waitpid(pid, &status, 0);
        if (sig == 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
        }
        termios now;
        tcgetattr(slave, &now);
        // The mode belongs to the terminal device and outlives the process, so a raw mode left
        // behind would show here.
        EXPECT_TRUE(same_mode(now, found)) << sig;
        std::string out = output();
        EXPECT_TRUE(contains(out, "\x1b[?1049l")) << sig;
        EXPECT_TRUE(contains(out, "\x1b]104\x1b\\")) << sig;
    }
}

TEST_F(Pty, AChildGetsTheNormalModeAndTheScreenIsRepaintedAfter)
{
    char tmpl[] = "/tmp/korvan-pty-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl, script = dir + "/modecheck";
    // Status 7 when the terminal is still raw, 8 when the screen mark is lost.
    std::ofstream(script) << "#!/bin/sh\nstty -F \"$PTY_UNDER_TEST\" -a | grep -q -- '-icanon' && exit 7\n"
                             "[ -n \"$KORVAN_TERMINAL\" ] || exit 8\nexit 0\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The script names the terminal explicitly, so its check does not depend on what its standard
    // input is.
    setenv("PTY_UNDER_TEST", ttyname(slave), 1);
    start();
    screen_render();
    output();
    std::string error;
    EXPECT_EQ(dos_system(script.c_str(), &error), 0) << error;
    termios now;
    tcgetattr(slave, &now);
    EXPECT_FALSE(now.c_lflag & ICANON) << "raw mode taken back";
    EXPECT_EQ(output(), "\x1b[0m\x1b[0 q\x1b[?25h")
        << "no picture sent around the child: its last one stays until the next render";
    screen_render();
    // Both the first and the last row are looked for although no cell has changed: the child may
    // have drawn over anything.
    std::string after = output();
    EXPECT_TRUE(contains(after, "\x1b[1;1H") && contains(after, "\x1b[25;1H"))
        << "full repaint after the child";
    unsetenv("PTY_UNDER_TEST");
    std::filesystem::remove_all(dir);
}
