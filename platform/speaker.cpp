#include "speaker.h"

#include <unistd.h>

#include "screen.h"
#include "tick.h"

void speaker_bell()
{
    if (!screen_headless()) (void)!write(STDOUT_FILENO, "\a", 1);
}

void speaker_tone(int, int ms)
{
    speaker_bell();
    wait_ms(ms);
}
