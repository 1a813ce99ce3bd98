// The diagram plotter's driver: the start, the loading of a solved structure,
// graphics mode, the main menu and the end on every way out.
#pragma once

namespace lumbrax {

// The program: 0 after a normal end or Escape at the name, 1 when DATA cannot
// be entered or the structure cannot be loaded or drawn.
int lumbrax(int argc, char **argv);

// Ends the work of the loading stage etapa (0: graphics were open; 1 to 5 as
// the loader's results; any other: nothing was allocated): graphics closed,
// memory released, back to the suite's directory, the text screen restored.
void fim(int etapa);

// Status line " ESC to return, any Key to Continue !" and a key; Escape ends
// the program (status 0).
void pause(int maxx, int maxy, int maxcolors);
// From graphics to the text screen of a dialog (the title screen, and the
// clock window when this program's clock runs), and back to the kept mode.
void entra_texto();
void sai_texto();

// A menu key: letters in upper case; an extended key is read whole and
// discarded, so that no arrow or function key acts as a letter.
int tecla_menu();

}  // namespace lumbrax
