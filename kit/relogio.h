// The time of day in the ten cells of row 6, columns 62-71, kept running by
// the platform's timer tick. One clock serves a program and every program it
// starts: a child finds the running mark and leaves the parent's clock alone.
// The routines live in a namespace so that clock() does not meet <ctime>'s.
#pragma once

namespace relogio {

// Starts the clock: 0 started here, 1 a clock already runs (nothing done),
// 2 the tick is taken by another handler (the clock does not run).
int clock();
// Removes the clock started here; also run at the program's end.
void prog_libertar();
// True when a clock of the suite is running (this program's or a parent's).
bool prog_activo();

}  // namespace relogio
