/*
 * Builds formatted strings and gives the programs their shared sounds and notices. Both formata
 * and the windows' wprintf go through formata_va. The length of the beep and the wait after a
 * "created" notice depend on the running program.
 */
#include "kit/func.h"

#include <cstdio>
#include <vector>

#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace {

void troca(char *s, char de, char para)
{
    for (; *s; s++)
        if (*s == de) *s = para;
}

}  // namespace

std::string formata_va(const char *fmt, va_list ap)
{
    va_list again;
    // The first pass uses up ap, so a copy is kept for a second. A text of 255 characters fits
    // small with its terminator; one of 256 is written again into 257 bytes.
    va_copy(again, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    std::string s;
    if (n < 0) {
        // Only a format the C library cannot write; nothing to show.
    } else if (n < int(sizeof small)) {
        s.assign(small, n);
    } else {
        std::vector<char> big(size_t(n) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, again);
        s.assign(big.data(), n);
    }
    va_end(again);
    return s;
}

std::string formata(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string s = formata_va(fmt, ap);
    va_end(ap);
    return s;
}

void beep()
{
    programa p = programa_atual();
    speaker_tone(800, p == programa::fendal || p == programa::korvan ? 600 : 400);
}

void retira_esp(char *s) { troca(s, ' ', '_'); }
void poe_esp(char *s) { troca(s, '_', ' '); }

void suces(const char *file)
{
    char texto[96];
    std::snprintf(texto, sizeof texto, "   SUCESS!!  : File < %13s > Created! ", file);
    SendMess(texto);
    if (programa_atual() == programa::orbexa) speaker_bell();
    else beep();
    // The editor goes back to its menu: the notice stays there, and the next
    // key is the menu's.
    if (!formas().suces_tecla) return;
    key_read_code();
    SendMess("");
}

int WAIT_PLEASE()
{
    int w = open_window(14, 18, 5, 40, 15, 4, "", 34, nullptr);
    // Paper 12 is the frame's 4 plus 8, which sets the attribute's top bit (12 * 16 + 15 = 207),
    // the blink bit of text mode.
    wtcolor(w, 15, 12);
    wgotoxy(w, 1, 10);
    wprintf(w, "U M   M O M E N T O ... ");
    return w;
}
