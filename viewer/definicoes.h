// The viewer's settings file in the directory it starts in (the suite
// directory): the directory last chosen in the Server menu, so that the next
// run starts there. One line, "Directoria=" and the directory relative to
// the suite directory ("." for itself) or absolute, as the file system
// spells it (UTF-8).
#pragma once
#include <string>

namespace fendal {

constexpr char DEFINICOES[] = "fendal.ini";

// The directory the settings file of suite names, or "" when there is no
// file or it does not hold one line of that form.
std::string directoria_guardada(const std::string &suite);
// Records the current directory in the settings file of suite, the file
// replaced whole; false when it could not be (the old one then stays).
bool guarda_directoria(const std::string &suite);

}  // namespace fendal
