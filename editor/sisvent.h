// The seismic or wind data of a multi-storey frame: storeys and heights, then
// the wind data (plan, zone, roughness) or the seismic data (method, storey
// weights, zone, terrain and damping with its spectral value, or the
// structure type), written as the structure's ".SIS" file.
#pragma once
#include <cstdio>

namespace quintaro {

// The whole entry for structure nome (without its Enter code); the file is
// complete, or the one it replaces is back.
void c_orbexa(const char *nome);
void c_vento(FILE *f);
void c_sismo(FILE *f, int nandr);
void c_sismoR(FILE *f, int nandr);
void c_sismoE(FILE *f, int nandr);

}  // namespace quintaro
