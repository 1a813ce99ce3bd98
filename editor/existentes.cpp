/*
 * Asks whether an entry starts from stored data and keeps, in the shared guardados, how far that
 * data is accepted without asking. An entrada_guardada must live around the screens; within it
 * nova_lista resets the flags, marca notes changed values and confirma reads both.
 */
#include "editor/existentes.h"

#include <string>

#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/verify.h"
#include "platform/files.h"

namespace quintaro {

oferta_guardada guardados;

namespace {

const char *const EXTENSOES[] = {"dat", "sol", "sis"};
// What the Message line says while stored data are offered.
constexpr const char *NOTA = " Enter mantém o valor guardado; F10 mantém o resto da lista";

bool partir_existentes()
{
    int w = open_window(12, 8, 3, 50, 15, 1, "", 3, nullptr);
    wgotoxy(w, 0, 1);
    wprintf(w, " Partir dos dados existentes ? ");
    bool sim = verify() == 0;
    close_window(w);
    return sim;
}

}  // namespace

int substitui(char *nome, int ext)
{
    if (verify_substitui(nome, ext) != 0) return -1;
    // The file is still there: its new version is written beside it.
    return dos_exists(nome_fich(nome, EXTENSOES[ext - 1]).c_str()) && partir_existentes() ? 1 : 0;
}

entrada_guardada::entrada_guardada(bool activa)
{
    guardados = {activa, false, false};
    if (activa) NotaMess(NOTA);
}

entrada_guardada::~entrada_guardada()
{
    guardados = {};
    NotaMess("");
}

void nova_lista() { guardados.resto = guardados.mudou = false; }

void marca(bool igual) { guardados.mudou = guardados.mudou || !igual; }

// After F10 a record with a changed value is still asked, and Sim leaves resto set for the records
// that follow. mudou is cleared before the question, so the next record, or this one again, starts
// unchanged.
bool confirma()
{
    bool fica = guardados.resto && !guardados.mudou;
    guardados.mudou = false;
    if (fica || verify() == 0) return true;
    guardados.resto = false;
    return false;
}

// Não needs no reset here: verify is reached only when resto is already false.
bool confirma_bloco() { return guardados.resto || verify() == 0; }

void recusa_registo(int codigo, const char *rotina)
{
    guardados.resto = guardados.mudou = false;
    erro(codigo, rotina);
}

}  // namespace quintaro
