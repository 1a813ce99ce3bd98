#include "plot/mod.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "kit/func.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/progend.h"

namespace {

int altura_H() { return gfx_text_height("H"); }

// The drawing viewport of the layout, one pixel inside the frame.
void viewport_desenho(int h, int maxx, int maxy, int margem)
{
    gfx_set_viewport(1, h + margem + 1, maxx - 1, maxy - h - margem - 1, true);
}

}  // namespace

void DrawBorder(int maxcolors)
{
    gfx_view v = gfx_get_viewport();
    gfx_set_ink(maxcolors - 1);
    gfx_set_solid_line();
    gfx_draw_box(0, 0, v.right - v.left, v.bottom - v.top);
}

void MainWindow(const char *header, int maxx, int maxy, int maxcolors, int margem)
{
    gfx_set_ink(4);
    gfx_set_viewport(0, 0, maxx, maxy, true);
    int h = altura_H();  // of the style in force before the title's
    changetextstyle(0, 0, 1);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gfx_write_text(maxx / 2, 2, header);
    gfx_set_viewport(0, h + margem, maxx, maxy - h - margem, true);
    DrawBorder(maxcolors);
    viewport_desenho(h, maxx, maxy, margem);
}

void StatusLine(const char *msg, int maxx, int maxy, int maxcolors, int margem)
{
    gfx_set_viewport(0, 0, maxx, maxy, true);
    gfx_set_ink(maxcolors - 1);
    changetextstyle(0, 0, 1);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gfx_set_solid_line();
    gfx_set_fill(false, 0);
    int h = altura_H();
    gfx_fill_box(0, maxy - h - margem, maxx, maxy);
    gfx_draw_box(0, maxy - h - margem, maxx, maxy);
    gfx_write_text(maxx / 2, maxy - h - 2, msg);
    viewport_desenho(h, maxx, maxy, margem);
}

int gprintf(int *x, int *y, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string texto = formata_va(fmt, ap);
    va_end(ap);
    gfx_write_text(*x, *y, texto.c_str());
    *y += altura_H() + 2;
    return int(texto.size());
}

int pixel(double v)
{
    if (!(v > -PIXEL_MAX)) return int(-PIXEL_MAX);  // also NaN
    if (v > PIXEL_MAX) return int(PIXEL_MAX);
    return int(std::trunc(v));
}

const char *linha_erro_grafico(gfx_status code)
{
    static std::string linha;
    linha = std::string(" Graphics System Error: ") + gfx_error_text(code);
    return linha.c_str();
}

void changetextstyle(int font, int direction, int size)
{
    gfx_error_take();
    gfx_set_text_style(font, direction, size);
    gfx_status e = gfx_error_take();
    if (e == GFX_OK) return;
    const char *linha = linha_erro_grafico(e);
    gfx_close();
    dos_chdir("..");
    end_program(1, linha);
}
