// The picture in an SDL window, when SDL is built in and a real display is
// there: SDL falls back to an offscreen driver without one, which shows
// nothing, so the driver is checked by name (X11 or Wayland). Its key events join the key
// queue as BIOS codes; closing the window is the Escape key. The window opens
// at the picture's size, or smaller to fit the display; the picture grows by
// whole multiples with the window, and shrinks as the sixel picture does.
#include "platform/presenters.h"

#ifdef KORVAN_SDL
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp860.h"
#include "platform/fit.h"
#include "platform/keyboard.h"
#include "platform/raster.h"

namespace {

SDL_Window *window;
SDL_Renderer *renderer;
SDL_Texture *texture;

unsigned ext(int scan) { return (unsigned)scan << 8; }

// The BIOS code of a key that types no text; 0 for the others.
unsigned key_code(SDL_Keycode k)
{
    switch (k) {
    case SDLK_ESCAPE: return 0x011B;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 0x1C0D;
    case SDLK_TAB: return 0x0F09;
    case SDLK_BACKSPACE: return 0x0E08;
    case SDLK_UP: return ext(SCAN_UP);
    case SDLK_DOWN: return ext(SCAN_DOWN);
    case SDLK_LEFT: return ext(SCAN_LEFT);
    case SDLK_RIGHT: return ext(SCAN_RIGHT);
    case SDLK_HOME: return ext(SCAN_HOME);
    case SDLK_END: return ext(SCAN_END);
    case SDLK_PAGEUP: return ext(SCAN_PGUP);
    case SDLK_PAGEDOWN: return ext(SCAN_PGDN);
    case SDLK_INSERT: return ext(SCAN_INS);
    case SDLK_DELETE: return ext(SCAN_DEL);
    }
    if (k >= SDLK_F1 && k <= SDLK_F10) return ext(SCAN_F1 + (int)(k - SDLK_F1));
    return 0;
}

// Typed text, through the code page; characters it has not are dropped.
void push_text(const char *utf8)
{
    std::string text = utf8;
    for (size_t at = 0, len; at < text.size(); at += len ? len : 1) {
        unsigned char c = (unsigned char)text[at];
        len = 1;
        int byte = c < 0x80 ? c : cp860_from_utf8(text, at, &len);
        if (byte > 0) key_push_code((unsigned)byte);
    }
}

// The size the picture is shown at in the window as it now is, also told as
// the size texts are drawn for; false when SDL cannot tell the window's size.
bool shown_size(int *room_width, int *room_height, int *width, int *height)
{
    if (SDL_GetRendererOutputSize(renderer, room_width, room_height) != 0) return false;
    picture_fit(*room_width, *room_height, width, height);
    picture_shown_at(*width, *height);
    return *width > 0 && *height > 0;
}

// The picture centred in the window: the raster at the largest whole
// multiple the window holds, or reduced to fit a window smaller than it.
void draw()
{
    int room_width, room_height, width, height;
    if (!shown_size(&room_width, &room_height, &width, &height)) return;
    int times = std::max(1, std::min(room_width / GFX_WIDTH, room_height / GFX_HEIGHT));
    std::vector<unsigned char> picture = picture_reduced(width, height);
    void *target;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &target, &pitch) != 0) return;
    for (int y = 0; y < height; y++) {
        auto *row = reinterpret_cast<Uint32 *>(static_cast<char *>(target) + (size_t)y * pitch);
        for (int x = 0; x < width; x++) {
            const unsigned char *rgb = gfx_palette[picture[(size_t)y * width + x]];
            row[x] = (Uint32)rgb[0] << 16 | (Uint32)rgb[1] << 8 | rgb[2];
        }
    }
    SDL_UnlockTexture(texture);
    SDL_Rect from = {0, 0, width, height};
    SDL_Rect to = {(room_width - width * times) / 2, (room_height - height * times) / 2, width * times,
                   height * times};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, &from, &to);
    SDL_RenderPresent(renderer);
}

// The picture's size, or less to fit the display's usable area.
void window_size(int *width, int *height)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) picture_fit(usable.w, usable.h, width, height);
    else *width = GFX_WIDTH, *height = GFX_HEIGHT;
}

}  // namespace

bool window_open()
{
    if (window) return true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    // The terminal's own handlers must keep putting it back on a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // A window needs a window system: not the offscreen or dummy drivers SDL
    // falls back to, nor one that would take over a console's screen.
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    int width, height;
    window_size(&width, &height);
    window = SDL_CreateWindow("KORVAN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                           GFX_WIDTH, GFX_HEIGHT)
                       : nullptr;
    if (!texture) {
        window_close();
        return false;
    }
    return true;
}

void window_show(bool shown)
{
    if (!window) return;
    if (shown) {
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
        SDL_StartTextInput();
        int room_width, room_height, width, height;
        shown_size(&room_width, &room_height, &width, &height);
    } else {
        SDL_StopTextInput();
        SDL_HideWindow(window);
    }
}

void window_pump(bool changed)
{
    if (!window) return;
    bool exposed = false;
    for (SDL_Event e; SDL_PollEvent(&e);) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            key_push_code(0x011B);
        else if (e.type == SDL_KEYDOWN) {
            if (unsigned code = key_code(e.key.keysym.sym)) key_push_code(code);
        } else if (e.type == SDL_TEXTINPUT) push_text(e.text.text);
        else if (e.type == SDL_WINDOWEVENT) exposed = true;
    }
    if (changed || exposed) draw();
}

void window_close()
{
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

#else

bool window_open() { return false; }
void window_show(bool) {}
void window_pump(bool) {}
void window_close() {}

#endif
