// The raster and its drawing operations: viewport, colours, lines, boxes,
// arcs. Every operation works in 64-bit absolute coordinates and clips before
// it rasterises, so a coordinate anywhere in the int range costs no more than
// one on the screen.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/fit.h"
#include "platform/raster.h"

unsigned char raster_pixels[GFX_HEIGHT * GFX_WIDTH];
bool raster_changed;
// Until graphics open, text is measured at size 1.
raster_state raster = {
    {0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1, true}, 15, 15, 1, GFX_LEFT, GFX_TOP, 0, 0, GFX_WIDTH, GFX_HEIGHT};

namespace {

bool valid_colour(int c) { return c >= 0 && c < GFX_COLOURS; }

void plot(const clip_rect &c, int64_t x, int64_t y, int colour)
{
    if (x < c.x0 || x > c.x1 || y < c.y0 || y > c.y1) return;
    raster_pixels[y * GFX_WIDTH + x] = (unsigned char)colour;
    raster_changed = true;
}

// The line in a frame where the major axis u grows along the line and the
// minor axis v does not fall: step i (0..du) is at u1 + i and at
// v1 + round(i * dv / du), halves rounded up. The steps inside the clip are
// found first (v is monotone in i), then only those are drawn.
struct line_frame {
    bool steep;  // u is y
    int sign;    // v is sign * (the real minor coordinate)
    int64_t u1, v1, du, dv;
    int64_t v_at(int64_t i) const { return v1 + (int64_t)(((__int128)2 * i * dv + du) / ((__int128)2 * du)); }
    void put(const clip_rect &c, int64_t i, int colour) const
    {
        int64_t u = u1 + i, v = sign * v_at(i);
        if (steep) plot(c, v, u, colour);
        else plot(c, u, v, colour);
    }
};

// The first i in [lo, hi] with v_at(i) >= v (hi + 1 when none).
int64_t first_at_least(const line_frame &f, int64_t lo, int64_t hi, int64_t v)
{
    while (lo <= hi) {
        int64_t mid = lo + (hi - lo) / 2;
        if (f.v_at(mid) >= v) hi = mid - 1;
        else lo = mid + 1;
    }
    return lo;
}

void raster_line(const clip_rect &c, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int colour)
{
    if (x1 == x2 && y1 == y2) {
        plot(c, x1, y1, colour);
        return;
    }
    line_frame f;
    f.steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    int64_t cu0 = c.x0, cu1 = c.x1, cv0 = c.y0, cv1 = c.y1;
    if (f.steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(cu0, cv0);
        std::swap(cu1, cv1);
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    f.sign = y2 >= y1 ? 1 : -1;
    if (f.sign < 0) {
        std::swap(cv0, cv1);
        cv0 = -cv0;
        cv1 = -cv1;
    }
    f.u1 = x1;
    f.v1 = f.sign * y1;
    f.du = x2 - x1;
    f.dv = f.sign * (y2 - y1);
    int64_t lo = std::max<int64_t>(0, cu0 - x1), hi = std::min(f.du, cu1 - x1);
    if (lo > hi) return;
    lo = first_at_least(f, lo, hi, cv0);
    hi = first_at_least(f, lo, hi, cv1 + 1) - 1;
    for (int64_t i = lo; i <= hi; i++) f.put(c, i, colour);
}

int64_t absolute_x(int x) { return (int64_t)raster.view.left + x; }
int64_t absolute_y(int y) { return (int64_t)raster.view.top + y; }

// The circle's pixels in the octant from 90 degrees down to 45: at offset u
// (0..u_max) beside the centre, v(u) = round(sqrt(r^2 - u^2)) above it.
struct circle {
    int64_t r, u_max;
    int64_t v_at(int64_t u) const
    {
        int64_t d = r * r - u * u;
        auto s = (int64_t)std::sqrt((long double)d);
        while (s * s > d) s--;
        while ((s + 1) * (s + 1) <= d) s++;
        return s + (d > s * s + s);  // d >= (s + 1/2)^2
    }
};

double angle_of(int64_t dx, int64_t dy)
{
    double a = std::atan2((double)-dy, (double)dx) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

int mod360(int a) { return ((a % 360) + 360) % 360; }

int clamp_int(int64_t v) { return (int)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); }

}  // namespace

clip_rect raster_clip()
{
    const gfx_view &v = raster.view;
    if (v.clip) return {v.left, v.top, v.right, v.bottom};
    return {0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1};
}

void raster_fill(const clip_rect &c, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int colour)
{
    x0 = std::max(x0, c.x0);
    y0 = std::max(y0, c.y0);
    x1 = std::min(x1, c.x1);
    y1 = std::min(y1, c.y1);
    if (x0 > x1 || y0 > y1) return;
    for (int64_t y = y0; y <= y1; y++)
        std::memset(&raster_pixels[y * GFX_WIDTH + x0], colour, (size_t)(x1 - x0 + 1));
    raster_changed = true;
}

void raster_clear()
{
    std::memset(raster_pixels, 0, sizeof raster_pixels);
    raster.tty_row = raster.tty_col = 0;
    raster_changed = true;
}

void raster_new_picture()
{
    raster_clear();
    picture_shown_size(&raster.grid_width, &raster.grid_height);
}

void raster_reset()
{
    raster_new_picture();
    raster.view = {0, 0, GFX_WIDTH - 1, GFX_HEIGHT - 1, true};
    raster.ink = 15;
    raster.fill_colour = 15;
    raster.text_size = 1;
    raster.halign = GFX_LEFT;
    raster.valign = GFX_TOP;
}

const unsigned char *gfx_pixels() { return raster_pixels; }

void gfx_clear()
{
    if (gfx_ready()) raster_new_picture();
}

void gfx_set_viewport(int left, int top, int right, int bottom, bool clip)
{
    if (!gfx_ready()) return;
    if (left < 0 || top < 0 || right >= GFX_WIDTH || bottom >= GFX_HEIGHT || left > right || top > bottom) {
        gfx_fail(GFX_BAD_PARAMETER);
        return;
    }
    raster.view = {left, top, right, bottom, clip};
}

gfx_view gfx_get_viewport() { return raster.view; }

void gfx_set_ink(int colour)
{
    if (!gfx_ready()) return;
    if (!valid_colour(colour)) return gfx_fail(GFX_BAD_PARAMETER);
    raster.ink = colour;
}

int gfx_get_ink() { return raster.ink; }

void gfx_set_solid_line() { gfx_ready(); }

void gfx_set_fill(bool solid, int colour)
{
    if (!gfx_ready()) return;
    if (!valid_colour(colour)) return gfx_fail(GFX_BAD_PARAMETER);
    raster.fill_colour = solid ? colour : 0;
}

void gfx_draw_line(int x1, int y1, int x2, int y2)
{
    if (gfx_ready())
        raster_line(raster_clip(), absolute_x(x1), absolute_y(y1), absolute_x(x2), absolute_y(y2),
                    raster.ink);
}

void gfx_draw_box(int x1, int y1, int x2, int y2)
{
    if (!gfx_ready()) return;
    clip_rect c = raster_clip();
    int64_t l = absolute_x(std::min(x1, x2)), r = absolute_x(std::max(x1, x2));
    int64_t t = absolute_y(std::min(y1, y2)), b = absolute_y(std::max(y1, y2));
    raster_line(c, l, t, r, t, raster.ink);
    raster_line(c, r, t, r, b, raster.ink);
    raster_line(c, r, b, l, b, raster.ink);
    raster_line(c, l, b, l, t, raster.ink);
}

void gfx_fill_box(int x1, int y1, int x2, int y2)
{
    if (!gfx_ready()) return;
    raster_fill(raster_clip(), absolute_x(std::min(x1, x2)), absolute_y(std::min(y1, y2)),
                absolute_x(std::max(x1, x2)), absolute_y(std::max(y1, y2)), raster.fill_colour);
}

gfx_arc_ends gfx_draw_arc(int x, int y, int start, int end, int radius)
{
    if (!gfx_ready()) return {x, y, x, y};
    int64_t r = std::llabs((int64_t)radius);
    int first = mod360(start), last = mod360(end);
    if (last < first || (last == first && start != end)) last += 360;
    const double rad = M_PI / 180.0;
    gfx_arc_ends ends = {clamp_int(x + std::llround(r * std::cos(first * rad))),
                         clamp_int(y - std::llround(r * std::sin(first * rad))),
                         clamp_int(x + std::llround(r * std::cos(last * rad))),
                         clamp_int(y - std::llround(r * std::sin(last * rad)))};
    clip_rect c = raster_clip();
    int64_t cx = absolute_x(x), cy = absolute_y(y);
    if (r == 0) {
        plot(c, cx, cy, raster.ink);
        return ends;
    }
    circle k = {r, 0};
    int64_t lo = 0, hi = r;  // u_max: the last u with u <= v(u)
    while (lo < hi) {
        int64_t mid = lo + (hi - lo + 1) / 2;
        if (mid <= k.v_at(mid)) lo = mid;
        else hi = mid - 1;
    }
    k.u_max = lo;
    const double eps = 1e-9;
    auto on_arc = [&](int64_t dx, int64_t dy) {
        double a = angle_of(dx, dy);
        return (a >= first - eps && a <= last + eps) || (a + 360.0 >= first - eps && a + 360.0 <= last + eps);
    };
    // Each of the eight mirror images of the octant, walked only over the u
    // whose pixels fall inside the clip along the axis u runs on.
    for (int image = 0; image < 8; image++) {
        bool u_on_x = image & 4;
        int su = image & 1 ? -1 : 1, sv = image & 2 ? -1 : 1;
        int64_t from = u_on_x ? c.x0 - cx : c.y0 - cy, to = u_on_x ? c.x1 - cx : c.y1 - cy;
        if (su < 0) std::tie(from, to) = std::pair(-to, -from);
        from = std::max<int64_t>(from, 0);
        to = std::min(to, k.u_max);
        for (int64_t u = from; u <= to; u++) {
            int64_t v = k.v_at(u);
            int64_t dx = u_on_x ? su * u : sv * v, dy = u_on_x ? sv * v : su * u;
            if (on_arc(dx, dy)) plot(c, cx + dx, cy + dy, raster.ink);
        }
    }
    return ends;
}
