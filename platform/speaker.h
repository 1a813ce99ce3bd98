// The PC speaker stands in as the terminal bell.
#pragma once

void speaker_bell();                // the console bell (character 7)
void speaker_tone(int hz, int ms);  // a tone: the bell, then the duration
