/*
 * Draws bars, node numbers and bar numbers in separate passes, each setting its own alignment and
 * ink, so they can run in any order.
 */
#include "structplot/func.h"

#include "platform/graphics.h"
#include "plot/mod.h"

namespace esbovin {

void estrutura(const int *lnod, const int *x, const int *y, int a_nelem)
{
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    gfx_set_solid_line();
    gfx_set_ink(15);
    for (int b = 0; b < a_nelem; b++) {
        // Node numbers count from 1 but x and y from 0: a bar stored as 1, 4 runs from entry 0 to
        // entry 3.
        int e = lnod[2 * b] - 1, d = lnod[2 * b + 1] - 1;
        gfx_draw_line(x[e], y[e], x[d], y[d]);
    }
}

void num_nos(const int *x, const int *y, int a_npoin)
{
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    gfx_set_ink(4);
    for (int n = 0; n < a_npoin; n++) numero_no(x[n], y[n], n + 1);
}

void num_barras(const int *lnod, const int *x, const int *y, int a_nelem)
{
    gfx_set_text_align(GFX_LEFT, GFX_TOP);
    gfx_set_ink(2);
    for (int b = 0; b < a_nelem; b++) {
        int e = lnod[2 * b] - 1, d = lnod[2 * b + 1] - 1;
        numero_barra(x[e], y[e], x[d], y[d], b + 1);
    }
}

}  // namespace esbovin
