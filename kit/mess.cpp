#include "kit/mess.h"

#include <string>

#include "kit/janelas.h"
#include "kit/programa.h"

int MessWin = -1;
int FuncWin = -1;

namespace {

constexpr unsigned char INK = 15, PAPER = 1, TEXT_INK = 14;

std::string nota;
bool em_branco = true;  // the line says nothing but the note

// The line's single interior row is 0: the cursor is set on row 1 so the
// first character scrolls the line and lands on row 0, column 1.
void send_line(int num, const char *fmt, const char *text, bool move_cursor)
{
    if (num < 0) return;
    wcls(num);
    wtcolor(num, TEXT_INK, PAPER);
    if (move_cursor) wgoto_XY(num, 1, 1);
    else wgotoxy(num, 1, 1);
    wprintf(num, fmt, text);
}

}  // namespace

void DrawScreen()
{
    if (!formas().linhas) return;
    MessWin = open_window(22, 12, 3, 68, INK, PAPER, " Message ", 0, nullptr);
    FuncWin = open_window(22, 0, 3, 12, INK, PAPER, " Func ", 0, nullptr);
}

void SendMess(const char *Message)
{
    em_branco = !*Message;
    send_line(MessWin, formas().mess_fmt, em_branco ? nota.c_str() : Message, formas().mess_cursor);
}

void NotaMess(const char *texto)
{
    nota = texto;
    if (em_branco) SendMess("");
}

void SendMessLarga(const char *Message)
{
    em_branco = false;
    send_line(MessWin, "%65.65s", Message, formas().mess_cursor);
}

void SendFunc(const char *Func)
{
    if (formas().func) send_line(FuncWin, "%8.8s", Func, true);
}

// The Func line's save area takes in the two left columns of the Message
// line, so the lines are closed in the reverse order of their opening.
void CloseScreen()
{
    void (*release)(int) = formas().larga_linhas ? free_window : close_window;
    release(FuncWin);
    release(MessWin);
    MessWin = FuncWin = -1;
}
