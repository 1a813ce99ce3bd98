// The loads and the seismic/wind entries of the main menu. Each takes the
// structure name as the prompt left it (with its Enter code), checks its own
// file and runs its screens.
#pragma once

namespace quintaro {

void entrada_solicitacoes(char *nome);
void entrada_sismo(char *nome);

}  // namespace quintaro
