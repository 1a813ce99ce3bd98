/*
 * Turns code page 860 text into UTF-8, or shows it on the text screen until a key is pressed.
 */
#include "structplot/consola.h"

#include <string>

#include "kit/janelas.h"
#include "platform/cp860.h"
#include "platform/keyboard.h"

namespace esbovin {

const char *consola(const char *cp860)
{
    static std::string linha;
    linha = cp860_to_utf8(cp860);
    return linha.c_str();
}

void consola_espera(const char *cp860)
{
    cls();
    int k = 0;
    // Stopping one cell short keeps the cursor on the screen.
    for (; cp860[k] && k < SCREEN_ROWS * SCREEN_COLS - 1; k++) screen[k] = {(unsigned char)cp860[k], 7};
    screen_cursor_to(k / SCREEN_COLS, k % SCREEN_COLS);
    if (key_read() == 0) key_read();  // an extended key is one key
}

}  // namespace esbovin
