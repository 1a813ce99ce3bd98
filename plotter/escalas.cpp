#include "escalas.h"

#include <algorithm>
#include <cmath>

int MaxX, MaxY, MaxColors;
double AspectRatio = 1.0;
double escala, escad;
float fampl = 1.0f, fatrx, fatry, lado = 7.0f;
int totcol, totlin, Mcol, Mlin, deltah, deltav;

int pixel(double v)
{
    if (!(v > -PIXEL_MAX)) return int(-PIXEL_MAX);  // also NaN
    if (v > PIXEL_MAX) return int(PIXEL_MAX);
    return int(std::trunc(v));
}

extensao calc_comp(const float *coord, int npoin)
{
    if (npoin < 1) return {0, 0, 0, 0};
    double xmin = coord[0], ymin = coord[1], xmax = coord[0], ymax = coord[1];
    for (int n = 1; n < npoin; n++) {
        xmin = std::min(xmin, double(coord[2 * n]));
        xmax = std::max(xmax, double(coord[2 * n]));
        ymin = std::min(ymin, double(coord[2 * n + 1]));
        ymax = std::max(ymax, double(coord[2 * n + 1]));
    }
    xmin = std::floor(xmin);
    ymin = std::floor(ymin);
    return {xmax - xmin, ymax - ymin, xmin, ymin};
}

double calc_desl(int npoin, const float *deslx, const float *desly, int largura_H)
{
    double dmax = 0;
    for (int n = 0; n < npoin; n++) dmax = std::max({dmax, std::fabs(double(deslx[n])), std::fabs(double(desly[n]))});
    return dmax > 0 ? 2.0 * largura_H / dmax : 0.0;
}

escalas_xy escalas_de(const extensao &e, double mcol, double mlin, double aspect)
{
    bool tem_x = e.largura > 0, tem_y = e.altura > 0;
    double x = tem_x ? mcol / e.largura : 0, y = tem_y ? mlin / (e.altura * aspect) : 0;
    double usada = tem_x && tem_y ? std::min(x, y) : tem_x ? x : tem_y ? y : 1.0;
    return {tem_x ? x : usada, tem_y ? y : usada, usada};
}

int mapa_x(const mapa &m, double x)
{
    return pixel(std::trunc((x - m.xmin) * m.escala) + m.deltah + m.tx);
}

int mapa_y(const mapa &m, double y)
{
    return pixel(std::trunc((y - m.ymin) * (-m.aspect * m.escala)) - m.deltav + m.totlin - m.ty);
}

int desloca_x(int X, double dx, double esc) { return pixel(X + std::trunc(dx * esc)); }

int desloca_y(int Y, double dy, double esc, double aspect) { return pixel(Y + std::trunc(dy * esc * aspect)); }
