// The graphics helpers of both plotters: the title line with the frame of the
// drawing area, the status line, the border of a viewport, formatted text and
// the change of text style. The two plotters lay out their screens alike and
// differ only in the margin between the lines and the drawing area. The
// library plotmod holds these alone, for the structure plotter to link.
#pragma once
#include "platform/graphics.h"

// Rows between the letter height h and the framed area: the framed area spans
// rows h + margem to MaxY - h - margem, the drawing viewport one pixel inside.
constexpr int MARGEM_DIAGRAMAS = 5;  // the diagram plotter
constexpr int MARGEM_ESTRUTURA = 4;  // the structure plotter

// The title in colour 4, centred at the top; the frame of the drawing area;
// then the drawing viewport, clipped.
void MainWindow(const char *header, int maxx, int maxy, int maxcolors, int margem);
// A blank bar with a frame across the bottom, the message centred in it; then
// the drawing viewport again.
void StatusLine(const char *msg, int maxx, int maxy, int maxcolors, int margem);
// Frames the current viewport in colour maxcolors - 1.
void DrawBorder(int maxcolors);
// Writes the formatted text (at most 140 characters) at (*x, *y) and moves *y
// down by the height of "H" plus 2; returns the number of characters.
int gprintf(int *x, int *y, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
// Every screen position of a drawing stays within this many pixels of the
// viewport: positions are worked in double and clamped (NaN too) before they
// become an int.
constexpr double PIXEL_MAX = 1.0e6;
int pixel(double v);
// " Graphics System Error: " and the text of the code, whole; valid until
// the next call.
const char *linha_erro_grafico(gfx_status code);
// Sets the text style; a style the graphics refuse leaves graphics mode and
// ends the program with " Graphics System Error: %s" and status 1.
void changetextstyle(int font, int direction, int size);
