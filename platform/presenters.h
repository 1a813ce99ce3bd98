// The ways a picture is shown besides the PNG files: sixel images in the
// terminal and an SDL window. Each shows the raster as it stands.
#pragma once
#include <string>

// Sixel in the terminal. sixel_query asks the terminal (device attributes)
// whether it shows sixel images; it is asked before sixel_enter, which takes
// the terminal over for the picture. sixel_show sends the picture (or, when
// the terminal's graphics area cannot hold it, a notice; resized: the area
// is asked again); sixel_leave hands the terminal back to the text screen.
bool sixel_query();
void sixel_enter();
void sixel_show(bool resized);
void sixel_leave();
// The sixel image of a picture of colour numbers 0..15, from its DCS to its ST.
std::string sixel_encode(const unsigned char *pixels, int width, int height,
                         const unsigned char palette[16][3]);

// The SDL window; window_open is false when SDL is not built in or finds no
// real display. window_show(false) hides it (text mode). window_pump turns
// its events into keys and, when changed, shows the raster.
bool window_open();
void window_show(bool shown);
void window_pump(bool changed);
void window_close();
