// The graphics screen: a 640 x 480 raster of the 16 PC colours with its drawing
// state and operations, the 8 x 8 bitmap font, an error state read and cleared
// by the callers, a teletype for plain messages, switching to the text screen
// and back, and the presentation of the picture at every wait (sixel in the
// terminal, an SDL window, PNG files), chosen by KORVAN_GRAPHICS and KORVAN_PNG.
//
// Coordinates are pixels relative to the top-left corner of the viewport, x to
// the right and y downwards; both ends of every span are inclusive. Drawing is
// clipped to the viewport (or, with clipping off, to the screen) pixel by pixel.
#pragma once
#include "platform/palette.h"

constexpr int GFX_WIDTH = 640, GFX_HEIGHT = 480, GFX_COLOURS = 16;
constexpr int GFX_GLYPH = 8;  // the font's cell, in pixels at size 1
constexpr int GFX_MAX_TEXT_SIZE = 10;
// The font, looked up (without regard to case) in the current directory when
// graphics open; the plotters stand in FONTES then.
constexpr char GFX_FONT_FILE[] = "LAT15-VGA8.PSF";

// The standard PC palette, red, green, blue.
inline constexpr const unsigned char (&gfx_palette)[GFX_COLOURS][3] = pc_palette;

enum gfx_status {
    GFX_OK,
    GFX_NOT_OPEN,         // an operation before opening or after closing
    GFX_NO_DISPLAY,       // no presenter can show a picture here
    GFX_BAD_SETTING,      // KORVAN_GRAPHICS names no way of showing
    GFX_NO_PNG_FOLDER,    // KORVAN_GRAPHICS=png without KORVAN_PNG
    GFX_PNG_NOT_WRITTEN,  // the folder of KORVAN_PNG cannot be made or written to
    GFX_FONT_MISSING,
    GFX_FONT_BAD,
    GFX_NO_MEMORY,
    GFX_BAD_TEXT_STYLE,  // a font, direction or size that does not exist
    GFX_BAD_PARAMETER,   // a colour, viewport, style or alignment out of range
};

// The settings KORVAN_GRAPHICS and KORVAN_PNG as they stand, before any
// drawing is asked for: false, with the error state telling which setting
// is wrong or missing, for a setting that no way of showing could use. The
// folder of KORVAN_PNG is made when it does not exist.
bool gfx_check_settings();
// Opens the graphics screen: checks the settings, chooses the presenter, loads the font, and
// enters graphics mode with the opening state (below). False when that fails,
// with the error state telling why; nothing is left open then.
bool gfx_open();
// Leaves graphics mode and gives the terminal back to the text screen; also
// done when the program ends. Closing what is not open does nothing.
void gfx_close();
bool gfx_is_open();

// The last error since it was last read, cleared by reading it.
gfx_status gfx_error_take();
// The text of a code, for " Graphics System Error: %s".
const char *gfx_error_text(gfx_status code);

int gfx_max_x();                                          // 639
int gfx_max_y();                                          // 479
int gfx_max_colour();                                     // 15
void gfx_aspect_factors(int *horizontal, int *vertical);  // equal: square pixels

// To the text screen (repainted in full) and back. Coming back clears the
// raster and restores the opening state: viewport (0, 0, 639, 479) clipped,
// ink 15, solid one-pixel lines, solid fill in 15, the bitmap font
// horizontal at size 1, text aligned left and top, teletype at the top-left.
void gfx_text_mode();
void gfx_graphics_mode();
bool gfx_in_text_mode();

// Colour 0 over the whole screen; the teletype goes back to the top-left.
// Texts drawn from then on (and after entering graphics mode) are drawn for
// the size the picture is shown at then (below).
void gfx_clear();

// A viewport out of the screen or inverted is refused (bad parameter) and
// the one in force stays.
void gfx_set_viewport(int left, int top, int right, int bottom, bool clip);
struct gfx_view {
    int left, top, right, bottom;
    bool clip;
};
gfx_view gfx_get_viewport();

void gfx_set_ink(int colour);  // 0..15; other values are refused
int gfx_get_ink();
// Lines are solid and one pixel wide: the only style there is.
void gfx_set_solid_line();
// Filled boxes: empty fills with colour 0, solid with the colour given.
void gfx_set_fill(bool solid, int colour);

// A line from (x1, y1) to (x2, y2), both ends drawn, in the ink; clipped
// before it is rasterised, so ends far off the screen cost nothing.
void gfx_draw_line(int x1, int y1, int x2, int y2);
// The outline of the box with these corners (in any order), in the ink.
void gfx_draw_box(int x1, int y1, int x2, int y2);
// The box filled with the fill, without an outline.
void gfx_fill_box(int x1, int y1, int x2, int y2);

// An arc of a circle about (x, y) with a radius of |radius| pixels, from
// angle start to angle end in degrees, counter-clockwise (0 to the right, 90
// up; 270 to 90 passes through 0). A radius of 0 is the centre pixel. The
// result is the arc's start and end points, as the callers draw heads there.
struct gfx_arc_ends {
    int start_x, start_y, end_x, end_y;
};
gfx_arc_ends gfx_draw_arc(int x, int y, int start, int end, int radius);

// Text of code page 860 bytes in the ink, each font pixel drawn as size x
// size pixels; only the glyphs' set pixels are drawn. While the picture is
// shown scaled down (a terminal's or a window's graphics area smaller than
// the raster), text is drawn larger, so that the picture as shown has the
// font's glyphs whole: each font pixel covers the raster pixels that become
// size x size pixels of the picture shown (size scaled down and rounded up,
// at least one), the text starting on the first such block inside its box.
// The width and height below are then the most raster pixels the text can
// take, and the layout follows them. PNG files, which are never scaled down,
// show these larger texts.
enum gfx_halign { GFX_LEFT, GFX_HCENTRE, GFX_RIGHT };
enum gfx_valign { GFX_TOP, GFX_VCENTRE, GFX_BOTTOM };
// Font 0 (the bitmap font), direction 0 (horizontal), size 1..10.
void gfx_set_text_style(int font, int direction, int size);
// Where (x, y) stands on the text's box: left edge, middle or right edge
// (the box's last column is x); top, middle or bottom (last row is y).
void gfx_set_text_align(int horizontal, int vertical);
void gfx_write_text(int x, int y, const char *text);
int gfx_text_width(const char *text);   // 8 x size x bytes at full size
int gfx_text_height(const char *text);  // 8 x size at full size

// Plain lines of white size-1 text in black cells from the top-left of the
// screen, ignoring the viewport; '\n' starts a new line, and the screen
// scrolls up once the last line is full. The cells are those of the font on
// the picture as shown: 80 x 60 at full size, fewer when it is scaled down.
void gfx_teletype(const char *text);

// The raster, one colour number a pixel, row by row: for tests and presenters.
const unsigned char *gfx_pixels();
