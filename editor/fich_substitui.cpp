/*
 * Checks an entry's writes as they are made, reporting a failure and leaving the caller to stop,
 * and looks for old copies by name only.
 */
#include "editor/fich_substitui.h"

#include <cstring>
#include <string>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/func.h"
#include "kit/mess.h"
#include "platform/files.h"

namespace quintaro {

bool rebobina(FILE *f, long pos, const char *ficheiro)
{
    if (dos_truncate(f, pos) == 0) return true;
    erro_fich(ficheiro, "QUINTARO");
    return false;
}

// Flushing brings out an error still hidden in the buffer.
bool falhou(FILE *f, const char *ficheiro)
{
    if (dos_flush(f) == 0) return false;
    erro_fich(ficheiro, "QUINTARO");
    return true;
}

void aponta_copias(const char *nome)
{
    std::string estrutura(nome, std::strcspn(nome, "\r\n"));
    std::string copia;
    int n = 0;
    for (const char *ext : {"dat", "cfg", "SEC", "SOL", "SIS"}) {
        std::string nome_copia = nome_fich(estrutura.c_str(), ext) + ".bak";
        // n counts every copy but copia keeps the first: with dat and SOL copies n is 2, so the
        // message gives the pattern instead of copia.
        if (dos_exists(nome_copia.c_str()) && n++ == 0) copia = nome_copia;
    }
    // Short enough to be read beside the window of the replace question.
    if (n == 1) SendMess(formata(" Cópia antiga: %s (renomeie-a)", copia.c_str()).c_str());
    else if (n > 1) SendMess(formata(" Cópias antigas: %.8s.*.bak (renomeie-as)", estrutura.c_str()).c_str());
}

}  // namespace quintaro
