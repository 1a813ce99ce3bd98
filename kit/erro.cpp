/*
 * Reports numbered errors and file errors and holds each report until a key comes. The form given
 * by formas() decides whether it appears in a window or on the Func and Message lines, which are
 * blanked afterwards; numbered errors can also be switched off. A file error must be reported
 * before another file operation fails, because its text is the system's last one.
 */
#include "kit/erro.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kit/func.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/tick.h"

namespace {

constexpr unsigned char INK = 15, PAPER = 4, TYPE = 19;
constexpr forma_janela FILE_WINDOW = {20, 10, 4, 55, " ERROR "};
constexpr int SHOW_FILE_MS = 1000, SHOW_ERROR_MS = 700;

void sound(aviso a)
{
    if (a == aviso::sino) speaker_bell();
    else if (a == aviso::tom) speaker_tone(800, 600);
}

// The system's text for the last failed file operation, without a line break.
std::string error_text()
{
    std::string s = dos_error_text();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

int open_error_window(const forma_janela &j)
{
    return open_window(j.y1, j.x1, j.y2, j.x2, INK, PAPER, j.title, TYPE, nullptr);
}

void write_at(int w, unsigned char row, const std::string &text)
{
    wgotoxy(w, row, 0);
    wputs(w, text.c_str());
}

void blank_lines()
{
    SendMess("");
    SendFunc("");
}

// Shows the file and its error in turn until a key is waiting; the key is
// left for the caller. A run that can get no more keys ends as a blocking
// read would instead of alternating forever.
void alternate(const formas_programa &f, const std::string &file, const std::string &text)
{
    do {
        SendMess(formata(f.fich_fmt1, file.c_str()).c_str());
        wait_ms(SHOW_FILE_MS);
        SendMess(formata(f.fich_fmt2, text.c_str()).c_str());
        if (!key_waiting()) wait_ms(SHOW_ERROR_MS);
        if (!key_waiting() && !key_can_arrive()) key_read_code();
    } while (!key_waiting());
}

}  // namespace

void erro(int a, const char *nome_f)
{
    const formas_programa &f = formas();
    if (f.erro == modo_erro::nenhum) return;
    // Numbers start at 1, so error 3 uses erros[2]. One outside 1 to n_erros gives an empty
    // message, and the report still waits for its key.
    std::string msg = a >= 1 && a <= f.n_erros ? formata(f.erros[a - 1], nome_f) : "";
    if (f.erro == modo_erro::janela) {
        int w = open_error_window(f.erro_janela);
        sound(f.erro_som);
        write_at(w, 0, msg);
        key_read_code();
        close_window(w);
        return;
    }
    if (f.func) cursor_off();
    SendFunc(nome_f);
    sound(f.erro_som);
    SendMess(msg.c_str());
    key_read_code();
    blank_lines();
    if (f.func) cursor_on();
}

void erro_fich(const char *a_name, const char *name_f) { erro_fich(a_name, name_f, nullptr); }

void erro_fich(const char *a_name, const char *name_f, const char *nota)
{
    const formas_programa &f = formas();
    // Fetched before anything is drawn or read, so that no later failure can replace the text.
    std::string text = error_text();
    if (f.fich == modo_fich::janela) {
        forma_janela j = FILE_WINDOW;
        // A height of 4 leaves two rows inside the frame, for the file and the error; the note on
        // row 2 needs a third.
        if (nota) j.y2++;
        int w = open_error_window(j);
        write_at(w, 0, formata(f.fich_fmt1, name_f, a_name));
        write_at(w, 1, formata(f.fich_fmt2, text.c_str()));
        if (nota) write_at(w, 2, formata("    %s", nota));
        key_read_code();
        // Freeing leaves the report's picture on the screen; closing puts back what was under it.
        if (f.fich_larga) free_window(w);
        else close_window(w);
        return;
    }
    if (nota) text += formata("; %s", nota);
    SendFunc(name_f);
    if (f.fich == modo_fich::alterna) {
        alternate(f, a_name, text);
    } else {
        // The arguments of fich_fmt1 depend on the mode: error text and file here, label and file
        // in the window, the file alone when alternating.
        SendMessLarga(formata(f.fich_fmt1, text.c_str(), a_name).c_str());
        sound(f.fich_som);
        key_read_code();
    }
    blank_lines();
}
