#include "kit/func.h"

#include <cstdio>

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
    key_read_code();
    SendMess("");
}

int WAIT_PLEASE()
{
    int w = open_window(14, 18, 5, 40, 15, 4, "", 34, nullptr);
    wtcolor(w, 15, 12);
    wgotoxy(w, 1, 10);
    wprintf(w, "U M   M O M E N T O ... ");
    return w;
}
