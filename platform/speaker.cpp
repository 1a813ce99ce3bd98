/*
 * Sounds each tone as a terminal bell, ignoring its pitch.
 */
#include "platform/speaker.h"

#include "platform/terminal.h"
#include "platform/tick.h"

void speaker_bell() { terminal_write("\a", 1); }

void speaker_tone(int, int ms)
{
    speaker_bell();
    // The bell carries no length, so the wait supplies it.
    wait_ms(ms);
}
