// The solver program: asks for a structure, checks its files and runs every
// stage of the analysis behind a waiting notice.
#pragma once

namespace vesnado {

int vesnado(int argc, char **argv);

}  // namespace vesnado
