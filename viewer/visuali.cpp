#include "viewer/visuali.h"

#include <cctype>
#include <string>

#include "kit/func.h"
#include "kit/janelas.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "viewer/server.h"

namespace fendal {

namespace {

constexpr int ROWS = 11, COLS = 78;  // the view window's interior
constexpr int SHIFT = COLS / 2;
constexpr int TAB = 8;

// Shows the page that starts at position start from column shift: each line
// cut at the window's width, nothing after the last row. Returns the width
// of the page's widest line, so that Right knows when there is more.
int DspLineVClass(int Win, long start, int shift)
{
    wcls(Win);
    std::fseek(fp, start, SEEK_SET);
    int widest = 0;
    for (int row = 0; row < ROWS; row++) {
        std::string shown;
        int col = 0, ch;
        while ((ch = std::fgetc(fp)) != EOF && ch != '\n') {
            int width = ch == '\t' ? TAB - col % TAB : 1;
            for (int k = 0; k < width; k++, col++)
                if (col >= shift && col < shift + COLS) shown += ch < 32 ? ' ' : (char)ch;
        }
        if (col > widest) widest = col;
        wgotoxy(Win, (unsigned char)row, 0);
        wputs(Win, shown.c_str());
        if (ch == EOF) break;
    }
    return widest;
}

// The page shown and how many there are, on the window's bottom frame line.
void mostra_pagina(int Win, size_t e, size_t n)
{
    std::string total = std::to_string(n);
    wfooter(Win, formata(" Pág. %*zu de %s ", (int)total.size(), e + 1, total.c_str()).c_str());
}

}  // namespace

std::vector<long> CalcPages(int rows)
{
    std::rewind(fp);
    std::vector<long> starts = {std::ftell(fp)};
    long next = -1;  // the start of a page, once a character shows it has text
    int lines = 0;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) {
        if (next >= 0) {
            starts.push_back(next);
            next = -1;
        }
        if (ch == '\n' && ++lines % rows == 0) next = std::ftell(fp);
    }
    std::rewind(fp);
    return starts;
}

// Navigation keys are told by their second byte, as the keyboard gives it
// after the zero of an extended key; a letter of the same code (G, I, O, Q,
// K, M) acts the same way.
void View(int Win)
{
    cursor_off();
    std::vector<long> pages = CalcPages(ROWS);
    size_t last = pages.size() - 1, e = 0;
    int shift = 0;
    int widest = DspLineVClass(Win, pages[e], shift);
    mostra_pagina(Win, e, pages.size());
    for (;;) {
        int key = std::toupper(key_read());
        size_t was_e = e;
        int was_shift = shift;
        switch (key) {
        case 27: return;
        case SCAN_HOME: e = 0; break;
        case SCAN_PGUP:
            if (e > 0) e--;
            break;
        case SCAN_END: e = last; break;
        case SCAN_PGDN:
            if (e < last) e++;
            else speaker_bell();
            break;
        case SCAN_LEFT: shift = shift > SHIFT ? shift - SHIFT : 0; break;
        case SCAN_RIGHT:
            if (widest > shift + COLS) shift += SHIFT;
            break;
        default: continue;
        }
        if (e != was_e || shift != was_shift || key == SCAN_HOME)
            widest = DspLineVClass(Win, pages[e], shift);
        mostra_pagina(Win, e, pages.size());
    }
}

unsigned char Visualiza()
{
    std::string FileN;
    if (GetFile(FileN) != 0) return 1;
    std::string title = " VIEW - " + FileN + " ";
    int win = open_window(9, 0, 13, 80, 0, 7, title.c_str(), 0, nullptr);
    if (win >= 0) {
        wtcolor(win, 1, 7);
        wgotoxy(win, 0, 0);
        View(win);
        close_window(win);
    }
    std::fclose(fp);
    fp = nullptr;
    return 1;
}

}  // namespace fendal
