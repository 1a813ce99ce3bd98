#include "viewer/mlists.h"

#include <string>

#include "kit/erro.h"
#include "kit/mess.h"
#include "platform/printer.h"
#include "viewer/listag.h"
#include "viewer/server.h"

namespace fendal {

int Set;

namespace {

const char *const ListsMenu[] = {" {L}istagens ", " {S}etup     "};
const char *const SetupMenu[] = {" {C}ondensed ", " {N}ormal    "};

unsigned char Condensed()
{
    Set = 0;
    return 0;
}

unsigned char Normal()
{
    Set = 1;
    return 0;
}

// Only the mode not in force can be chosen.
unsigned char Setup()
{
    MENU SetMnu{};
    abre_menu(&SetMnu, 20, 14, " Setup ", SetupMenu, 2);
    _MenuOptionAdd(&SetMnu, 0, Condensed, 1, 0);
    _MenuOptionAdd(&SetMnu, 1, Normal, 1, 0);
    _MenuOptionED(&SetMnu, Set == 0 ? 0 : 1, 0);
    _MenuSelect(&SetMnu);
    _CloseMenu(&SetMnu);
    return 1;
}

void report_printer() { erro_fich(printer_name().c_str(), "LPTPRINT"); }

// One listing, one printer job. A sink that cannot be opened, or a job whose
// bytes were lost, is reported; nothing is taken for printed unseen.
unsigned char Listagens()
{
    std::string FileN;
    if (GetFile(FileN) != 0) return 1;
    if (!printer_open()) {
        std::fclose(fp);
        report_printer();
        return 1;
    }
    SendMess("Espere um Momento ...");
    ListFilePrn(FileN.c_str());
    SendMess("");
    if (printer_close() != 0) report_printer();
    return 1;
}

}  // namespace

unsigned char Lists()
{
    MENU ListMnu{};
    abre_menu(&ListMnu, 15, 13, " Listagens ", ListsMenu, 2);
    _MenuOptionAdd(&ListMnu, 0, Listagens, 1, 0);
    _MenuOptionAdd(&ListMnu, 1, Setup, 1, 0);
    _MenuSelect(&ListMnu);
    _CloseMenu(&ListMnu);
    return 1;
}

}  // namespace fendal
