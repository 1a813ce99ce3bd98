// How much memory the process can still obtain, so that a request too large
// for the machine is refused before it is made rather than failing half-way
// (or being granted by overcommit and then thrashing).
#pragma once

// Bytes available: the memory the system reports available, within the
// process's address-space and data limits and its control group's limit.
double available_memory();
// True when bytes fit in what is available.
bool fits_in_memory(double bytes);
// Bytes the process may still map, whether it touches them or not: the room
// under its address-space and data limits; infinity when it has neither.
double address_space_room();
