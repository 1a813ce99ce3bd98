// The yes/no confirmation window.
#pragma once

// Asks "Sim" or "Não" (Escape does nothing); returns the program's code for
// the answer: 0 for "Sim" and 1 for "Não", or 1 and 0 in the seismic
// program and the structure plotter, whose callers take 1 as the yes.
int verify();
