// What the machine offers the program: processors and memory.
#pragma once

// Processors this process may run on (its affinity mask), at least 1.
int nucleos_disponiveis();
// Bytes of memory that can still be had without swapping: the least of the
// system's available memory, what the process's control group still allows
// and its address-space limit; -1 when none is known.
long long memoria_disponivel();
