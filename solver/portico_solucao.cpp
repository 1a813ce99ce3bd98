// Assembly of the structure's band, kept in memory with each bar's
// transformation and force-recovery matrices, and the banded solution with
// prescribed values at the restrained degrees of freedom. Every stored entry
// is rounded to six decimals as a "%f" text record would hold it: the
// results depend on that rounding.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <new>

#include "arred6.h"
#include "band.h"
#include "erro.h"
#include "portico.h"

namespace {

// Above this many reals the band is refused as more than memory holds.
constexpr long long MAX_BANDA = 1LL << 28;

float *mat_T, *mat_KT;  // nelem x 36 each, row by row
float *banda;           // nsvab x LBAND

void guarda(float *destino, const float m[6][6])
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++)
            destino[6 * r + c] = arred6(m[r][c]);
}

void copia(float m[6][6], const float *origem)
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++)
            m[r][c] = origem[6 * r + c];
}

// a.b, each entry summed over the six terms in order.
void produto(const float a[6][6], const float b[6][6], float p[6][6])
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++) {
            float s = 0;
            for (int t = 0; t < 6; t++)
                s += a[r][t] * b[t][c];
            p[r][c] = s;
        }
}

// T: two copies of the rotation of the bar's translations.
void transformacao(float T[6][6], float cosen, float sen)
{
    for (int r = 0; r < 6; r++)
        for (int c = 0; c < 6; c++)
            T[r][c] = 0;
    for (int a = 0; a < 6; a += 3) {
        T[a][a] = 1;
        T[a + 1][a + 1] = cosen;
        T[a + 1][a + 2] = -sen;
        T[a + 2][a + 1] = sen;
        T[a + 2][a + 2] = cosen;
    }
}

// Adds the bar's global matrix to the band's upper part.
void espalha(const float Kg[6][6], int bar, float *astif)
{
    for (int a = 0; a < 2; a++)
        for (int k = 0; k < 3; k++)
            for (int b = 0; b < 2; b++)
                for (int m = 0; m < 3; m++) {
                    int r = 3 * (lnods[2 * bar + a] - 1) + k, c = 3 * (lnods[2 * bar + b] - 1) + m;
                    if (r <= c)
                        astif[(long long)r * LBAND + nfunc(r, c)] += Kg[3 * a + k][3 * b + m];
                }
}

} // namespace

void liberta_matrizes()
{
    for (float **p : {&mat_T, &mat_KT, &banda}) {
        delete[] *p;
        *p = nullptr;
    }
}

int mariec(const char *)
{
    liberta_matrizes();
    LBAND = comp_band(lnods, nelem, ndofn);
    long long n = (long long)LBAND * nsvab;
    if (n <= MAX_BANDA) {
        banda = new (std::nothrow) float[n];
        mat_T = new (std::nothrow) float[36LL * nelem];
        mat_KT = new (std::nothrow) float[36LL * nelem];
    }
    if (!banda || !mat_T || !mat_KT) {
        liberta_matrizes();
        erro(11, "MARIEC");
        return -1;
    }
    ini_astif(LBAND, nsvab, banda);
    for (int bar = 0; bar < nelem; bar++) {
        float K[6][6], T[6][6], Tt[6][6], B[6][6], Kg[6][6], cosen, sen;
        m_smarie(bar, matno, nprop, K, eleng, props, tipo_barra, poisson, garea);
        C_cosen(bar, cosen, sen, lnods, coord);
        transformacao(T, cosen, sen);
        guarda(mat_T + 36LL * bar, T);
        for (int r = 0; r < 6; r++)
            for (int c = 0; c < 6; c++)
                Tt[r][c] = T[c][r];
        produto(K, Tt, B);
        guarda(mat_KT + 36LL * bar, B);
        produto(T, B, Kg);
        espalha(Kg, bar, banda);
    }
    for (long long k = 0; k < n; k++)
        banda[k] = arred6(banda[k]);
    return 0;
}

void le_T(int bar, float T[6][6]) { copia(T, mat_T + 36LL * bar); }

void le_KT(int bar, float B[6][6]) { copia(B, mat_KT + 36LL * bar); }

namespace {

void falta_astif(const char *nome)
{
    char fich[16];
    std::snprintf(fich, sizeof fich, "%.8s.003", nome);
    erro_fich(fich, "L_ASTIF");
}

} // namespace

// Each entry is rounded after the product and after the difference, so the
// vector forms give the scalar results bit for bit (no fused forms: the
// build forbids contraction and neither clone enables it).
[[gnu::target_clones("avx2", "default")]] void resta_linha(float *__restrict e, const float *__restrict r,
                                                           float factor, int n)
{
    for (int k = 0; k < n; k++)
        e[k] = e[k] - factor * r[k];
}

int le_astif(float *p, const char *nome)
{
    if (!banda) {
        falta_astif(nome);
        return -1;
    }
    for (long long k = 0; k < (long long)LBAND * nsvab; k++)
        p[k] = banda[k];
    return 0;
}

float *toma_astif(const char *nome)
{
    if (!banda)
        falta_astif(nome);
    float *p = banda;
    banda = nullptr;
    return p;
}

void ini_astif(int lband, int nsvab, float *astif)
{
    for (long long k = 0; k < (long long)lband * nsvab; k++)
        astif[k] = 0;
}

// Step ie changes rows ie+1 .. only, so row ie is final once its step comes:
// the eliminated band holds every pivot row as the right-hand sides need it.
int elimina_banda(float *astif)
{
    for (int ie = 0; ie < nsvab; ie++) {
        if (ifpre[ie] != 0)
            continue;
        const float *linha = astif + (long long)ie * LBAND;
        int fim = tband(ie, LBAND, nsvab);
        float pivot = linha[0];
        if (!(std::fabs(pivot) >= 1e-10)) {  // a NaN pivot is no pivot either
            erro(10, "GREDOC");
            return -1;
        }
        for (int ir = ie + 1; ir < fim; ir++) {
            float factor = linha[nfunc(ie, ir)] / pivot;
            if (factor != 0)
                resta_linha(astif + (long long)ir * LBAND, linha + nfunc(ie, ir), factor, fim - ir);
        }
    }
    return 0;
}

void reduz_carga(const float *astif, float *aslod, const float *pefix)
{
    for (int ie = 0; ie < nsvab; ie++) {
        const float *linha = astif + (long long)ie * LBAND;
        int fim = tband(ie, LBAND, nsvab);
        if (ifpre[ie] == 0) {
            float pivot = linha[0], a = aslod[ie];
            for (int ir = ie + 1; ir < fim; ir++) {
                float factor = linha[nfunc(ie, ir)] / pivot;
                if (factor != 0)
                    aslod[ir] = aslod[ir] - factor * a;
            }
        } else if (ifpre[ie] == 1) {
            for (int ir = ie; ir < fim; ir++)
                aslod[ir] = aslod[ir] - pefix[ie] * linha[nfunc(ie, ir)];
        }
    }
}

int gredoc(float *astif, float *aslod, float *pefix)
{
    if (elimina_banda(astif) != 0)
        return -1;
    reduz_carga(astif, aslod, pefix);
    return 0;
}

void bak_1(float *xdisp, float *react, float *astif, float *aslod, int *ifpre, float *pefix)
{
    for (int n = nsvab - 1; n >= 0; n--) {
        const float *linha = astif + (long long)n * LBAND;
        float resid = aslod[n];
        for (int ic = n + 1; ic < tband(n, LBAND, nsvab); ic++)
            resid = resid - linha[nfunc(n, ic)] * xdisp[ic];
        if (ifpre[n] == 0)
            xdisp[n] = resid / linha[0];
        else if (ifpre[n] == 1) {
            xdisp[n] = pefix[n];
            react[n] = -resid;
        }
    }
}
