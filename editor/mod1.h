// The loads entry's questions: the number of actions and the load-type menu.
#pragma once
#include "editor/modulo2.h"

namespace quintaro {

// Asks the number of actions (1 or more) until it is confirmed, offering the
// stored one g; 0 with it in *nacao, -1 after Escape.
int get_nacao(int *nacao, guarda_int g = {});
// The load-type menu, the bar first on the stored type g: 0 with the type
// 1..10 in *ntipo, or -1 (type 0) when "  ESC  " was chosen.
int cargas_tipo(int *ntipo, guarda_int g = {});

}  // namespace quintaro
