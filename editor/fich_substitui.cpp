#include "editor/fich_substitui.h"

#include <cstdio>
#include <cstring>

#include "kit/erro.h"
#include "kit/mess.h"
#include "platform/files.h"

namespace quintaro {

namespace {

void nome_guardado(const char *ficheiro, char *buf, size_t size)
{
    std::snprintf(buf, size, "%s.bak", ficheiro);
}

// Puts back the old version of file i, in place of what the entry wrote.
int repoe(substituicao &s, int i, const char *label)
{
    dos_remove(s.ficheiro[i]);
    if (!s.guardado[i]) return 0;
    char bak[24];
    nome_guardado(s.ficheiro[i], bak, sizeof bak);
    s.guardado[i] = false;
    if (dos_rename(bak, s.ficheiro[i]) == 0) return 0;
    erro_fich(bak, label);
    return -1;
}

}  // namespace

int substitui_inicio(substituicao &s, const char *const *ficheiros, int n, const char *label)
{
    s.n = 0;
    for (int i = 0; i < n && i < SUBST_MAX; i++) {
        std::snprintf(s.ficheiro[i], sizeof s.ficheiro[i], "%s", ficheiros[i]);
        s.guardado[i] = false;
        s.n = i + 1;
        if (!dos_exists(s.ficheiro[i])) continue;
        char bak[24];
        nome_guardado(s.ficheiro[i], bak, sizeof bak);
        if (dos_rename(s.ficheiro[i], bak) != 0) {
            erro_fich(s.ficheiro[i], label);
            s.n = i;  // this one was not moved and stays as it is
            for (int k = 0; k < s.n; k++)
                if (s.guardado[k]) repoe(s, k, label);
            s.n = 0;
            return -1;
        }
        s.guardado[i] = true;
    }
    return 0;
}

void substitui_fim(substituicao &s)
{
    for (int i = 0; i < s.n; i++)
        if (s.guardado[i]) {
            char bak[24];
            nome_guardado(s.ficheiro[i], bak, sizeof bak);
            dos_remove(bak);
            s.guardado[i] = false;
        }
    s.n = 0;
}

void substitui_desfaz(substituicao &s, const char *label)
{
    bool havia = false;
    int falhas = 0;
    for (int i = 0; i < s.n; i++) {
        havia = havia || s.guardado[i];
        falhas += repoe(s, i, label) != 0;
    }
    s.n = 0;
    if (falhas) return;  // the file error report said what stayed behind
    SendMess(havia ? " Entrada abandonada : ficheiros anteriores repostos"
                   : " Entrada abandonada : nada gravado");
}

bool rebobina(FILE *f, long pos, const char *ficheiro)
{
    if (dos_truncate(f, pos) == 0) return true;
    erro_fich(ficheiro, "QUINTARO");
    return false;
}

bool falhou(FILE *f, const char *ficheiro)
{
    if (std::fflush(f) == 0 && !std::ferror(f)) return false;
    erro_fich(ficheiro, "QUINTARO");
    return true;
}

bool fecha(FILE *f, const char *ficheiro)
{
    bool bom = !std::ferror(f);
    if (std::fclose(f) != 0) bom = false;
    if (!bom) erro_fich(ficheiro, "QUINTARO");
    return bom;
}

}  // namespace quintaro
