// The loads entry's questions: the number of actions and the load-type menu.
#pragma once

namespace quintaro {

// Asks the number of actions (1 or more) until it is confirmed; 0 with it in
// *nacao, -1 after Escape.
int get_nacao(int *nacao);
// The load-type menu: 0 with the type 1..10 in *ntipo, or -1 (type 0) when
// "  ESC  " was chosen.
int cargas_tipo(int *ntipo);

}  // namespace quintaro
