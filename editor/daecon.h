// The geometry entry: a new structure file, configuration and sections
// written screen by screen.
#pragma once

namespace quintaro {

// The whole entry for the structure nome (its Enter code already taken off).
void c_daecon(const char *nome);

}  // namespace quintaro
