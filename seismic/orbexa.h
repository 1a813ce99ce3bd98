// The seismic and wind program: a menu that asks for a structure and writes
// the report of its storey forces.
#pragma once

namespace orbexa {

int orbexa(int argc, char **argv);

}  // namespace orbexa
