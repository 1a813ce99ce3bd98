// Pictures in the terminal as sixel images: our own encoder (16 colour
// registers, bands of six rows, runs coded) and the terminal's side of it,
// asked through its device attributes and its graphics geometry. A graphics
// area smaller than the raster gets the picture scaled down to fit.
#include <sys/ioctl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp860.h"
#include "platform/fit.h"
#include "platform/keyboard.h"
#include "platform/presenters.h"
#include "platform/raster.h"
#include "platform/terminal.h"

namespace {

constexpr int REPLY_WAIT_MS = 1000;  // a terminal that has not answered by then never will
bool capable;                        // the terminal said it shows sixel images
bool area_usable;
int area_width, area_height;
int picture_width, picture_height;  // the picture as it is sent

// The numbers of the first reply ESC [ ? n ; n ... final in replies.
std::vector<int> reply_numbers(const std::string &replies, char final)
{
    std::vector<int> numbers;
    for (size_t at = 0; (at = replies.find("\x1b[?", at)) != std::string::npos; at++) {
        size_t end = replies.find_first_not_of("0123456789;", at + 3);
        if (end == std::string::npos || replies[end] != final) continue;
        int n = 0;
        for (size_t k = at + 3; k <= end; k++) {
            if (k < end && replies[k] != ';') n = n * 10 + (replies[k] - '0');
            else numbers.push_back(n), n = 0;
        }
        break;
    }
    return numbers;
}

// The graphics area the terminal gives sixel images: its XTSMGRAPHICS
// answer, else the window's size in pixels, else taken to be large enough.
winsize terminal_size()
{
    winsize ws{};
    if (ioctl(terminal_in_fd(), TIOCGWINSZ, &ws) != 0) ws = {};
    return ws;
}

void ask_area()
{
    std::vector<int> g = reply_numbers(key_terminal_replies("\x1b[?2;1;0S\x1b[c", 'c', REPLY_WAIT_MS), 'S');
    winsize ws = terminal_size();
    area_width = area_height = 0;
    if (g.size() >= 4 && g[0] == 2 && g[1] == 0) {
        area_width = g[2];
        area_height = g[3];
    } else if (ws.ws_xpixel > 0) {
        area_width = ws.ws_xpixel;
        area_height = ws.ws_ypixel;
    }
    // xterm leaves out of an image every band of sixels that starts below the
    // top of the last text row (it would scroll the screen there): the
    // picture keeps clear of that row.
    int room = area_height;
    if (ws.ws_row > 1) room -= (ws.ws_ypixel > 0 ? ws.ws_ypixel : area_height) / ws.ws_row;
    if (area_width == 0) picture_fit(GFX_WIDTH, GFX_HEIGHT, &picture_width, &picture_height);
    else picture_fit(area_width, room, &picture_width, &picture_height);
    // below the least size a notice shows instead
    area_usable = picture_width >= PICTURE_LEAST_WIDTH && picture_height >= PICTURE_LEAST_HEIGHT;
    picture_shown_at(picture_width, picture_height);
}

void send(const std::string &s) { terminal_write(s.data(), s.size()); }

// Text of code page 860 bytes in lines of at most the terminal's width,
// broken between words (a word longer than a line runs on).
std::string wrapped(const std::string &text)
{
    winsize ws = terminal_size();
    size_t width = ws.ws_col > 0 ? ws.ws_col : 80;
    std::string out, line;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\r\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    return out + line;
}

void show_notice(const std::string &text) { send("\x1b[0m\x1b[2J\x1b[H" + cp860_to_utf8(wrapped(text))); }

// One colour's sixels along a band, runs of four or more coded as !count.
void append_runs(std::string &out, const std::vector<unsigned char> &bits)
{
    size_t end = bits.size();
    while (end > 0 && bits[end - 1] == 0) end--;
    for (size_t x = 0; x < end;) {
        size_t run = 1;
        while (x + run < end && bits[x + run] == bits[x]) run++;
        char c = (char)('?' + bits[x]);
        if (run >= 4) {
            out += '!';
            out += std::to_string(run);
            out += c;
        } else {
            out.append(run, c);
        }
        x += run;
    }
}

}  // namespace

std::string sixel_encode(const unsigned char *pixels, int width, int height,
                         const unsigned char palette[16][3])
{
    // Pixel aspect 1:1 from the raster attributes; every pixel is painted.
    char field[64];
    std::snprintf(field, sizeof field, "\x1bP0;1;0q\"1;1;%d;%d", width, height);
    std::string out = field;
    auto percent = [](unsigned char v) { return (v * 100 + 127) / 255; };
    for (int c = 0; c < 16; c++) {
        std::snprintf(field, sizeof field, "#%d;2;%d;%d;%d", c, percent(palette[c][0]),
                      percent(palette[c][1]), percent(palette[c][2]));
        out += field;
    }
    std::vector<unsigned char> bits((size_t)width);
    for (int top = 0; top < height; top += 6) {
        bool first = true;
        for (int c = 0; c < 16; c++) {
            bool used = false;
            for (int x = 0; x < width; x++) {
                unsigned char b = 0;
                for (int r = 0; r < 6 && top + r < height; r++)
                    if (pixels[(size_t)(top + r) * width + x] == c) b |= (unsigned char)(1 << r);
                bits[(size_t)x] = b;
                used = used || b;
            }
            if (!used) continue;
            if (!first) out += "$";
            first = false;
            std::snprintf(field, sizeof field, "#%d", c);
            out += field;
            append_runs(out, bits);
        }
        out += "-";
    }
    return out + "\x1b\\";
}

bool sixel_query()
{
    std::vector<int> attributes = reply_numbers(key_terminal_replies("\x1b[c", 'c', REPLY_WAIT_MS), 'c');
    capable = false;
    for (size_t k = 1; k < attributes.size(); k++)
        capable = capable || attributes[k] == 4;  // after the class
    return capable;
}

void sixel_enter()
{
    // Cursor hidden, images at the top-left without scrolling.
    send("\x1b[0m\x1b[?25l\x1b[?80h\x1b[2J\x1b[H");
    // Asked before anything is drawn: texts are drawn for the size the
    // picture is shown at.
    if (capable) ask_area();
}

void sixel_show(bool resized)
{
    if (!capable) {
        show_notice(
            "Este terminal não mostra imagens sixel (KORVAN_GRAPHICS=sixel): o desenho não é mostrado.");
        return;
    }
    if (resized) ask_area();
    if (!area_usable) {
        show_notice("A área gráfica do terminal tem " + std::to_string(area_width) + " x " +
                    std::to_string(area_height) + " píxeis: o desenho precisa de pelo menos " +
                    std::to_string(PICTURE_LEAST_WIDTH) + " x " + std::to_string(PICTURE_LEAST_HEIGHT) +
                    " (de " + std::to_string(GFX_WIDTH) + " x " + std::to_string(GFX_HEIGHT) +
                    " para o tamanho real). Aumente o terminal para o ver.");
        return;
    }
    // The same area takes the next picture over the last (or over the screen
    // cleared on entering), without a blank screen between them.
    std::string out = resized ? "\x1b[2J\x1b[H" : "\x1b[H";
    std::vector<unsigned char> picture = picture_reduced(picture_width, picture_height);
    send(out + sixel_encode(picture.data(), picture_width, picture_height, gfx_palette));
}

void sixel_leave() { send("\x1b[?80l\x1b[0m\x1b[2J\x1b[H"); }
