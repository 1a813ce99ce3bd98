#include "plot/mod.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/func.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/progend.h"

namespace {

int altura_H() { return gfx_text_height("H"); }

constexpr int COLUNAS_FAIXA = 80;
constexpr int ENTRE_LINHAS = 2;

int linhas_faixa(int maxx)
{
    int largura = gfx_text_width(std::string(COLUNAS_FAIXA, 'H').c_str());
    return std::max(1, (largura + maxx) / (maxx + 1));
}

// The drawing viewport of the layout, one pixel inside the frame.
void viewport_desenho(int faixa, int maxx, int maxy, int margem)
{
    gfx_set_viewport(1, faixa + margem + 1, maxx - 1, maxy - faixa - margem - 1, true);
}

// The text in lines no wider than largura pixels, broken at its blanks (a
// run of them ends a line and starts none); a word wider than that stands
// alone on its line.
std::vector<std::string> linhas_de(const std::string &texto, int largura)
{
    std::vector<std::string> linhas{""};
    for (size_t at = 0; at < texto.size();) {
        size_t fim = texto.find(' ', texto.find_first_not_of(' ', at));
        std::string palavra = texto.substr(at, fim == std::string::npos ? std::string::npos : fim - at);
        std::string junta = linhas.back() + palavra;
        size_t inicio = palavra.find_first_not_of(' ');
        if (linhas.back().empty() || gfx_text_width(junta.c_str()) <= largura) linhas.back() = junta;
        else if (inicio != std::string::npos) linhas.push_back(palavra.substr(inicio));
        at = fim == std::string::npos ? texto.size() : fim;
    }
    return linhas;
}

// The text centred on column maxx / 2 in the band of the given rows from row
// y, its lines in the middle of the band, broken where it is wider than the
// screen into lines as even as the fewest lines allow; one that needs more
// rows than the band has is written whole on the first, cut at both sides.
void escreve_na_faixa(const char *texto, int maxx, int y, int linhas)
{
    std::vector<std::string> t = linhas_de(texto, maxx + 1);
    int curta = 1, larga = maxx + 1;  // the narrowest width giving as few lines
    while (t.size() > 1 && curta < larga) {
        int meio = (curta + larga) / 2;
        if (linhas_de(texto, meio).size() > t.size()) curta = meio + 1;
        else larga = meio;
    }
    if (t.size() > 1) t = linhas_de(texto, larga);
    if (int(t.size()) > linhas) t = {texto};
    int passo = altura_H() + ENTRE_LINHAS;
    y += (linhas - int(t.size())) * passo / 2;
    for (size_t k = 0; k < t.size(); k++) gfx_write_text(maxx / 2, y + int(k) * passo, t[k].c_str());
}

// Row 0's top; a box's text 3 pixels below its top, its bottom on the row
// after the text's last; the rows of boxes 2 pixels apart.
constexpr int TOPO_CAIXAS = 5, TOPO_TEXTO = 3, ENTRE_CAIXAS = 2;

int topo_caixa(int fila) { return TOPO_CAIXAS + fila * (TOPO_TEXTO + altura_H() + 1 + ENTRE_CAIXAS); }

}  // namespace

int altura_faixa(int maxx)
{
    int linhas = linhas_faixa(maxx);
    return linhas * altura_H() + (linhas - 1) * ENTRE_LINHAS;
}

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
    int faixa = altura_faixa(maxx), linhas = linhas_faixa(maxx);  // in the style before the title's
    changetextstyle(0, 0, 1);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    escreve_na_faixa(header, maxx, 2, linhas);
    gfx_set_viewport(0, faixa + margem, maxx, maxy - faixa - margem, true);
    DrawBorder(maxcolors);
    viewport_desenho(faixa, maxx, maxy, margem);
}

void StatusLine(const char *msg, int maxx, int maxy, int maxcolors, int margem)
{
    gfx_set_viewport(0, 0, maxx, maxy, true);
    gfx_set_ink(maxcolors - 1);
    changetextstyle(0, 0, 1);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gfx_set_solid_line();
    gfx_set_fill(false, 0);
    int faixa = altura_faixa(maxx);
    gfx_fill_box(0, maxy - faixa - margem, maxx, maxy);
    gfx_draw_box(0, maxy - faixa - margem, maxx, maxy);
    escreve_na_faixa(msg, maxx, maxy - faixa - 2, linhas_faixa(maxx));
    viewport_desenho(faixa, maxx, maxy, margem);
}

int fundo_caixa(int fila) { return topo_caixa(fila) + TOPO_TEXTO + altura_H(); }

void caixa(const lugar_caixa &lugar, int fila, const char *texto, bool limpa)
{
    int w = gfx_text_width(texto), esq = lugar.esq, dir = lugar.dir, x = lugar.x;
    if (w + 4 > dir - esq + 1) {
        gfx_view v = gfx_get_viewport();
        // clear of the frame by a pixel either side
        esq = std::clamp(x - w / 2 - 2, 2, std::max(2, v.right - v.left - w - 5));
        dir = esq + w + 3;
        x = esq + 2 + w / 2;
    }
    int topo = topo_caixa(fila), fundo = fundo_caixa(fila), y = topo + TOPO_TEXTO;
    if (limpa) {
        gfx_set_fill(false, 0);
        gfx_fill_box(esq, topo, dir, fundo);
    }
    gfx_draw_box(esq, topo, dir, fundo);
    gfx_set_text_align(GFX_HCENTRE, GFX_TOP);
    gprintf(&x, &y, "%s", texto);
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

namespace {

// The width of "%2d" of a number below 100, by which the numbers stand off.
int largura_numero() { return gfx_text_width("00"); }

}  // namespace

void numero_no(int x, int y, int n)
{
    x -= largura_numero() + 2;
    y -= altura_H() + 4;
    gprintf(&x, &y, "%2d", n);
}

void numero_barra(int x1, int y1, int x2, int y2, int b)
{
    int w = largura_numero(), x = (x1 + x2) / 2 - (x1 == x2 ? w + 2 : w / 2 + 2),
        y = (y1 + y2) / 2 - altura_H() - 2;
    gprintf(&x, &y, "%2d", b);
}
