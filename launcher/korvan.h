// The launcher: the suite's main menu, which runs the other programs one at a
// time and draws itself again when each ends.
#pragma once

namespace korvan {

int korvan(int argc, char **argv);

}  // namespace korvan
