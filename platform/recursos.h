// The processors the program may use.
#pragma once

// Processors this process may run on (its affinity mask), at least 1.
int nucleos_disponiveis();
