/*
 * Prints the framed tables of the report to a stream that the caller opens and closes. Within a
 * table the calls of linha and the rows must keep their order, since the text goes out as it is
 * built. The two force tables take the levels as arguments but read nandr, hp and the forces from
 * the globals of calsism.h, which must be filled first.
 */
#include "seismic/modulo1.h"

#include "seismic/calsism.h"

namespace orbexa {

namespace {

// A heading of its own: a one-line table with the text right-aligned in 30
// columns between the given margins.
void cabeca(const char *formato, const char *texto, FILE *f)
{
    linha(f, 3);
    // The padding of %30s counts bytes, so the right edge lines up only while a letter takes one
    // byte: the 28 letters of the wind title then get 2 blanks before them.
    std::fprintf(f, formato, texto);
    linha(f, 1);
}

// The structure's characteristics: a titled table whose two heading lines
// stand under its rule; the caller writes the row of values and closes it.
void caracteristicas(const char *titulo, const char *cabeca1, const char *cabeca2, FILE *f)
{
    linha(f, 3);
    std::fputs(titulo, f);
    linha(f, 2);
    std::fputs(cabeca1, f);
    std::fputs(cabeca2, f);
}

}  // namespace

void quadro_titulo(int opcao, FILE *f)
{
    cabeca("║                    %30s                           ║\n",
           opcao == 0 ? "RESULTADOS DA ACÇÃO DO VENTO" : "RESULTADOS DA ACÇÃO DO SISMO", f);
}

// The parameter nandr hides the global, so the row shows what the caller passes.
void quadro_sg(float ht, int nandr, FILE *f)
{
    caracteristicas("║         CARACTERÍSTICAS  ESTRUTURAIS TOTAIS                      OBS:       ║\n",
                    "║      ALTURA TOTAL          NÚMERO ANDARES                                   ║\n",
                    "║       ( Metros )                                                            ║\n", f);
    std::fprintf(f, "║       %8.2f                  %3d                                         ║\n", ht,
                 nandr);
    linha(f, 1);
}

void quadro_vg(float lx, float ly, FILE *f)
{
    caracteristicas("║         CARACTERÍSTICAS  GEOMETRÍCAS                      OBS:              ║\n",
                    "║    LARGURA DIRECÇÃO X         LARGURA DIRECÇÃO Y                            ║\n",
                    "║       ( Metros )                  ( Metros )                                ║\n", f);
    std::fprintf(f, "║       %8.2f                    %8.2f                                  ║\n", lx, ly);
    linha(f, 1);
}

void quadro_dadosv(char zona, int rug, float sigpex, float sigpey, float sigpi, FILE *f)
{
    linha(f, 3);
    std::fputs("║    ZONA     RUGOSIDADE     Sig. Pe X   Sig. Pe Y   Sig. Pi     OBS:         ║\n", f);
    linha(f, 2);
    // %3.2f sets only a minimum width; 0.80 takes four columns, and the blanks are counted for
    // values from 0 to 9.99.
    std::fprintf(f, "║     %c           %1d             %3.2f        %3.2f       %3.2f                   ║\n",
                 zona, rug, sigpex, sigpey, sigpi);
    linha(f, 1);
}

void quadro_resultv(const float *hto, FILE *f)
{
    cabeca("║               %30s                                ║\n", "ACÇÕES FINAIS", f);
    linha(f, 3);
    std::fputs("║   ANDAR       ALTURA TOTAL     ALTURA ANDAR       FORÇA X      FORÇA Y      ║\n", f);
    std::fputs("║                   (M)              (M)              (Kn)         (Kn)       ║\n", f);
    linha(f, 2);
    for (int i = 0; i < nandr; i++) {
        // The level comes before the storey's own height: the second of two 4 m storeys shows
        // 8.000, then 4.000.
        std::fprintf(f, "║    %2d         %8.3f         %8.3f  ", i + 1, hto[i], hp[i]);
        std::fprintf(f, "      % 10.3f ", fx[i]);
        std::fprintf(f, "  % 10.3f  ", fy[i]);
        std::fputs("    ║\n", f);
    }
    linha(f, 1);
}

void quadro_results(const float *hto, const float *g, FILE *f)
{
    cabeca("║               %30s                                ║\n", "ACÇÕES FINAIS", f);
    linha(f, 3);
    std::fputs("║   ANDAR       ALTURA ANDAR    ALTURA TOTAL    ACÇÃO MASSÍCA     FORÇA Fki   ║\n", f);
    std::fputs("║                   (M)              (M)           (Kn)             (Kn)      ║\n", f);
    linha(f, 2);
    // Counting down puts the top storey first while i still indexes the arrays from the lowest.
    // The height columns are swapped against the wind table: storey 3 of three 3 m storeys shows
    // 3.000, then 9.000.
    for (int i = nandr - 1; i >= 0; i--) {
        std::fprintf(f, "║    %2d      ", i + 1);
        std::fprintf(f, "    %8.3f        %8.3f  ", hp[i], hto[i]);
        std::fprintf(f, "      % 10.3f ", g[i]);
        // The static method fills fx alone, so fy has no column here.
        std::fprintf(f, "    % 10.3f  ", fx[i]);
        std::fputs("  ║\n", f);
    }
    linha(f, 1);
}

void quadro_metodo(int opcao, FILE *f)
{
    cabeca("║                %30s                               ║\n",
           opcao == 0 ? "MÉTODO DE RAYLEIGH" : "MÉTODO ESTÁTICO", f);
}

void quadro_betaf(float beta, float b0, float freq, float alfa, FILE *f)
{
    cabeca("║                   %30s                            ║\n", "DADOS SÍSMICOS FINAIS", f);
    linha(f, 3);
    std::fputs("║     Alfa    f (Frequência)    ß0 (Beta 0)    ß (Beta)       Limites         ║\n", f);
    std::fputs("║                   (Hz)                                0.04*Alfa   0.16*Alfa ║\n", f);
    linha(f, 2);
    // The arguments print in the reverse of their parameter order. The limits are worked out again
    // with the factors that bound beta in calc_beta, so both places must change together: alfa 0.7
    // gives 0.028 and 0.112.
    std::fprintf(f, "║    %4.1f          %6.3f         %6.3f       %6.3f  %8.3f    %8.3f   ║\n", alfa, freq,
                 b0, beta, 0.04 * alfa, 0.16 * alfa);
    linha(f, 1);
}

void quadro_accao(float psi1, float psi2, float psi3, FILE *f)
{
    linha(f, 3);
    // The label has 24 characters, so %25s puts one blank before it.
    std::fprintf(f, "║   %25s     τsi 1 = %3.1f  τsi 2 = %3.1f  τsi 3 = %3.1f       ║\n",
                 "VALORES DE COMBINAÇÃO : ", psi1, psi2, psi3);
    linha(f, 1);
}

}  // namespace orbexa
