#include "solver/fios.h"

#include "platform/recursos.h"

namespace vesnado {

int fios_resolucao = 0;

// Beyond eight the fronts at the top of the tree, one thread's each, and the
// writing's ordered output leave the others waiting (300 x 300 frame: the
// factorisation 0.23 s on 8 threads, 0.25 s on 15).
constexpr int MAX_FIOS = 8;

int fios_em_uso() { return fios_resolucao > 0 ? fios_resolucao : std::min(MAX_FIOS, nucleos_disponiveis()); }

}  // namespace vesnado
