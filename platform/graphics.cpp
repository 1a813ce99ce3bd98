// Opening and closing the graphics screen, the error state, text mode and
// back, and the presentation of the raster at every wait.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>

#include "platform/files.h"
#include "platform/fit.h"
#include "platform/font.h"
#include "platform/keyboard.h"
#include "platform/png.h"
#include "platform/presenters.h"
#include "platform/progend.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/tick.h"

namespace {

enum class display { none, sixel, window };

// The directory the program started in: a relative KORVAN_PNG is taken from
// there, though the plotters stand in FONTES while they draw.
const std::string start_dir = dos_getcwd();

gfx_status error_state;
bool is_open, in_text;
display shown_by;
std::string png_folder;  // empty: no PNG files
int png_number;          // of the last file written

constexpr int WINDOW_POLL_MS = 10;

// The highest number of a "korvan-NNNN.png" already in the folder, so that
// a later run adds its pictures after those of an earlier one.
int last_png_number(const std::string &folder)
{
    int last = 0;
    if (DIR *d = opendir(folder.c_str())) {
        while (dirent *e = readdir(d)) {
            int n, used = 0;
            if (std::sscanf(e->d_name, "korvan-%d.png%n", &n, &used) == 1 && used && e->d_name[used] == 0 &&
                n > last)
                last = n;
        }
        closedir(d);
    }
    return last;
}

// What KORVAN_GRAPHICS asks for: auto (also when unset), sixel, sdl, png or
// none; empty for anything else.
std::string wanted_display()
{
    const char *setting = std::getenv("KORVAN_GRAPHICS");
    std::string want = setting && *setting ? setting : "auto";
    for (const char *known : {"auto", "sixel", "sdl", "png", "none"})
        if (want == known) return want;
    return "";
}

// The folder of KORVAN_PNG, made when it does not exist; false with the
// error state set when it cannot be written to, or when PNG files are the
// only way of showing asked for and there is no folder for them.
bool choose_png_folder()
{
    png_folder.clear();
    const char *setting = std::getenv("KORVAN_PNG");
    if (!setting || !*setting) {
        if (wanted_display() == "png") return gfx_fail(GFX_NO_PNG_FOLDER), false;
        return true;
    }
    std::string folder = setting[0] == '/' ? setting : start_dir + "/" + setting;
    mkdir(folder.c_str(), 0777);
    if (access(folder.c_str(), W_OK | X_OK) != 0) return gfx_fail(GFX_PNG_NOT_WRITTEN), false;
    png_folder = folder;
    png_number = last_png_number(folder);
    return true;
}

void write_png()
{
    char name[32];
    std::snprintf(name, sizeof name, "/korvan-%04d.png", ++png_number);
    png_write(png_folder + name, raster_pixels, GFX_WIDTH, GFX_HEIGHT, gfx_palette);
}

// Called at every wait while graphics are shown.
void present(bool resized)
{
    bool changed = raster_changed;
    raster_changed = false;
    if (changed && !png_folder.empty()) write_png();
    if (shown_by == display::sixel && (changed || resized)) sixel_show(resized);
    if (shown_by == display::window) window_pump(changed);
}

void show_picture()
{
    if (shown_by == display::sixel) {
        clock_mark_pause(true);
        sixel_enter();
    }
    if (shown_by == display::window) {
        window_show(true);
        key_wait_poll(WINDOW_POLL_MS);
    }
    raster_changed = true;
    screen_picture(present, shown_by == display::sixel);
}

void hide_picture()
{
    screen_picture(nullptr, false);
    if (shown_by == display::sixel) {
        sixel_leave();
        clock_mark_pause(false);
    }
    if (shown_by == display::window) {
        key_wait_poll(0);
        window_show(false);
    }
}

// The display KORVAN_GRAPHICS asks for, or false with the error state set.
bool choose_display()
{
    std::string want = wanted_display();
    shown_by = display::none;
    // Headless and scripted runs show nothing; their pictures go to PNG files.
    if (screen_headless() || want == "none" || want == "png") return true;
    if (want == "sixel" || want == "auto") {
        // Asked also when sixel is the setting: without it a notice shows.
        if (sixel_query() || want == "sixel") {
            shown_by = display::sixel;
            return true;
        }
    }
    if (window_open()) {
        shown_by = display::window;
        return true;
    }
    if (want == "auto" && !png_folder.empty()) return true;
    gfx_fail(GFX_NO_DISPLAY);
    return false;
}

}  // namespace

void gfx_fail(gfx_status code) { error_state = code; }

bool gfx_check_settings()
{
    if (wanted_display().empty()) return gfx_fail(GFX_BAD_SETTING), false;
    return choose_png_folder();
}

bool gfx_ready()
{
    if (!is_open) gfx_fail(GFX_NOT_OPEN);
    return is_open;
}

gfx_status gfx_error_take()
{
    gfx_status code = error_state;
    error_state = GFX_OK;
    return code;
}

const char *gfx_error_text(gfx_status code)
{
    switch (code) {
    case GFX_OK: return "No error";
    case GFX_NOT_OPEN: return "Graphics are not open";
    case GFX_NO_DISPLAY:
        // Short enough for the callers' message line, whole.
        return "No graphics display (no sixel terminal, no window): set KORVAN_GRAPHICS or KORVAN_PNG=FOLDER";
    case GFX_BAD_SETTING: return "KORVAN_GRAPHICS must be auto, sixel, sdl, png or none";
    case GFX_NO_PNG_FOLDER: return "KORVAN_GRAPHICS=png needs KORVAN_PNG=FOLDER, the folder for the pictures";
    case GFX_PNG_NOT_WRITTEN: return "The folder of KORVAN_PNG cannot be made or written to";
    case GFX_FONT_MISSING: return "Font file LAT15-VGA8.PSF not found";
    case GFX_FONT_BAD: return "Font file LAT15-VGA8.PSF is not an 8 x 8 PSF font";
    case GFX_NO_MEMORY: return "Not enough memory for the graphics";
    case GFX_BAD_TEXT_STYLE: return "No such text style";
    case GFX_BAD_PARAMETER: return "Parameter out of range";
    }
    return "Unknown graphics error";
}

bool gfx_open()
{
    if (is_open) return true;
    if (!gfx_check_settings()) return false;
    gfx_status font = font_load(GFX_FONT_FILE);
    if (font != GFX_OK) return gfx_fail(font), false;
    if (!choose_display()) return false;
    is_open = true;
    in_text = false;
    // Shown first, so that the drawing starts with the size it is shown at.
    show_picture();
    raster_reset();
    program_end_register(gfx_close);
    return true;
}

void gfx_close()
{
    if (!is_open) return;
    if (!in_text) hide_picture();
    if (shown_by == display::window) window_close();
    picture_shown_at(GFX_WIDTH, GFX_HEIGHT);
    is_open = false;
}

bool gfx_is_open() { return is_open; }

int gfx_max_x() { return GFX_WIDTH - 1; }
int gfx_max_y() { return GFX_HEIGHT - 1; }
int gfx_max_colour() { return GFX_COLOURS - 1; }

void gfx_aspect_factors(int *horizontal, int *vertical) { *horizontal = *vertical = 10000; }

void gfx_text_mode()
{
    if (!gfx_ready() || in_text) return;
    hide_picture();
    in_text = true;
}

void gfx_graphics_mode()
{
    if (!gfx_ready()) return;
    if (in_text) {
        in_text = false;
        show_picture();
    }
    raster_reset();
}

bool gfx_in_text_mode() { return in_text; }
