#include "viewer/listag.h"

#include <cstdarg>
#include <cstdio>

#include "kit/func.h"
#include "platform/printer.h"
#include "platform/tick.h"
#include "viewer/mlists.h"
#include "viewer/server.h"

namespace fendal {

namespace {

constexpr unsigned char CONDENSED_ON = 15, CONDENSED_OFF = 18, FORM_FEED = 12;
constexpr unsigned char FRAME_HT = 205;  // '═' in the code page
constexpr int FIRST_PAGE_LINES = 49, PAGE_LINES = 50;

void repeat(unsigned char byte, int n)
{
    for (int i = 0; i < n; i++) printer_put(byte);
}

// The top of the header's frame (kind 3) or its bottom (kind 1).
void Lpt_linha(int tipo)
{
    LptPrint(tipo == 3 ? "╔" : "╚");
    repeat(FRAME_HT, 77);
    LptPrint(tipo == 3 ? "╗\n\r" : "╝\n\r\n\r");
}

// The dashed line of the page end, in condensed print.
void ListLine()
{
    printer_put(CONDENSED_ON);
    repeat('-', 133);
    LptPrint("\n\r\n\r");
}

}  // namespace

void LptPrint(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string s = formata_va(fmt, ap);
    va_end(ap);
    for (char c : s) printer_put((unsigned char)c);
}

void List_titulo(int pag, const char *Name)
{
    calendar_date d = today();
    time_of_day t = now_time();
    Lpt_linha(3);
    LptPrint("║     PROGRAMA       KORVAN         Versão  nº  3.03       -        1993      ║\n\r");
    LptPrint("║                                                                             ║\n\r");
    LptPrint("║     Análise linear estática de pórticos planos - listagem de resultados     ║\n\r");
    LptPrint("║     Fich : %-13.13s          Date : %02u-%02u-%04u      At : %2u.%02u.%02u      ║\n\r", Name,
             (unsigned)d.day, (unsigned)d.month, (unsigned)d.year, (unsigned)t.hour, (unsigned)t.minute,
             (unsigned)t.second);
    LptPrint("║     Pág. nº %3d                                                             ║\n\r", pag);
    Lpt_linha(1);
    printer_put(Set == 1 ? CONDENSED_OFF : CONDENSED_ON);
}

void List_end()
{
    LptPrint("\n\r\n\r");
    ListLine();
    printer_put(FORM_FEED);
    printer_put(CONDENSED_OFF);
}

// A page is begun only when text follows, so a file that fills its last
// page exactly ends without an empty page after it. Files and spoolers need
// no pause for the paper between pages.
void ListFilePrn(const char *Name)
{
    std::rewind(fp);
    int pag = 0, on_page = 0;
    bool page_open = false;
    for (int ch; (ch = std::fgetc(fp)) != EOF;) {
        if (!page_open) {
            List_titulo(++pag, Name);
            page_open = true;
            on_page = 0;
        }
        printer_put((unsigned char)ch);
        if (ch == '\n' && ++on_page == (pag == 1 ? FIRST_PAGE_LINES : PAGE_LINES)) {
            List_end();
            page_open = false;
        }
    }
    if (pag == 0) {  // an empty file still gets its header
        List_titulo(++pag, Name);
        page_open = true;
    }
    if (page_open) List_end();
    std::fclose(fp);
    fp = nullptr;
}

}  // namespace fendal
