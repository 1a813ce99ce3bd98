// The geometry entry: a new structure file, configuration and sections
// written screen by screen.
#pragma once

namespace quintaro {

// The whole entry for the structure nome (its Enter code already taken off);
// with existentes it starts from the structure's stored files.
void c_daecon(const char *nome, bool existentes = false);

}  // namespace quintaro
