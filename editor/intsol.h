// The loads entry: actions and their load groups, the characteristic
// selection and the combinations, written as the loads file of a structure.
#pragma once

#include "editor/estrutura.h"

namespace quintaro {

// The whole entry for structure nome (without its Enter code), checked
// against e, the structure read again from its own file once the entry holds
// its lock; with existentes it starts from the stored loads file. The loads
// file is complete, or the one it replaces is back.
void c_intsol(const char *nome, estrutura &e, bool existentes = false);

}  // namespace quintaro
