// A real as a "%f" text record holds it: written with six decimals and read
// back into a 4-byte real. The solver's stored matrices pass through this
// rounding, so it is part of the results.
#pragma once

namespace vesnado {

float arred6(float v);

}  // namespace vesnado
