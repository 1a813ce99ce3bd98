// The seismic or wind data of a multi-storey frame: storeys and heights, then
// the wind data (plan, zone, roughness) or the seismic data (method, storey
// weights, zone, terrain and damping with its spectral value, or the
// structure type), written as the structure's ".SIS" file.
#pragma once
#include <cstdio>

#include "model/fich_sis.h"

namespace quintaro {

// A seismic/wind data file as read, its analysis's part filled.
struct sis_guardado {
    andares_sis andares;
    vento_sis vento;
    sismo_sis sismo;
};

// The whole entry for structure nome (without its Enter code); with
// existentes it starts from the stored file. The file is complete, or the
// one it replaces is back.
void c_orbexa(const char *nome, bool existentes = false);
// The parts of the entry, each offering the stored data g (null: none).
void c_vento(FILE *f, const vento_sis *g = nullptr);
void c_sismo(FILE *f, int nandr, const sismo_sis *g = nullptr);
void c_sismoR(FILE *f, int nandr, const sismo_sis *g = nullptr);
void c_sismoE(FILE *f, int nandr, const sismo_sis *g = nullptr);

}  // namespace quintaro
