// The graphics helpers of both plotters: the title line with the frame of the
// drawing area, the status line, the border of a viewport, formatted text and
// the change of text style. The two plotters lay out their screens alike and
// differ only in the margin between the lines and the drawing area. The
// library plotmod holds these alone, for the structure plotter to link.
#pragma once
#include "platform/graphics.h"

// Rows between the title or status band (of height b, below) and the framed
// area: the framed area spans rows b + margem to MaxY - b - margem, the
// drawing viewport one pixel inside.
constexpr int MARGEM_DIAGRAMAS = 5;  // the diagram plotter
constexpr int MARGEM_ESTRUTURA = 4;  // the structure plotter

// The title line and the status line each hold a line of the text screen's
// 80 columns, which every title and key list fits: one row of text, the
// height of "H", where the screen holds 80 characters across; where it holds
// fewer (the picture shown scaled down, its texts drawn larger), as many rows
// as such a line needs, 2 pixels apart. The height of that band, in the text
// style in force, for a screen of maxx + 1 pixels across.
int altura_faixa(int maxx);

// The title in colour 4, centred at the top (broken between words into the
// band's rows where it is wider than the screen); the frame of the drawing
// area; then the drawing viewport, clipped.
void MainWindow(const char *header, int maxx, int maxy, int maxcolors, int margem);
// A blank bar with a frame across the bottom, the message centred in it
// (broken as the title is); then the drawing viewport again.
void StatusLine(const char *msg, int maxx, int maxy, int maxcolors, int margem);

// A box along the top of the drawing viewport, in row fila (row 0 from 5
// pixels below the viewport's top, each further row under the one before):
// its left and right columns and the column its text is centred on. It runs
// from 3 pixels above its text to the row under it; a text wider than the
// box (less a pixel either side) widens it, centred on its column and kept
// inside the viewport. The box is cleared first with limpa, else drawn over
// what is there.
struct lugar_caixa {
    int esq, dir, x;
};
void caixa(const lugar_caixa &lugar, int fila, const char *texto, bool limpa);
// The last row of the boxes of row fila, in the drawing viewport.
int fundo_caixa(int fila);

// The number of a node at (x, y), "%2d", up and to the left of it: a number
// below 100 ends 3 pixels left of the node, its last row 5 above; so at
// (x - 18, y - 12) at full size.
void numero_no(int x, int y, int n);
// The number of a bar from (x1, y1) to (x2, y2), "%2d", its last row 3
// pixels above the bar's middle: left of it for a bar upright on the screen
// (a number below 100 ending 3 pixels away), else about centred over it; so
// at (middle - 18, middle - 10) and (middle - 10, middle - 10) at full size.
void numero_barra(int x1, int y1, int x2, int y2, int b);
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
