/*
 * Runs the data entry as a chain of screens: c_orbexa takes the lock, reads the stored file if
 * asked, opens the new one and passes both to entrada, which goes on to c_vento or c_sismo, and
 * the latter to c_sismoR or c_sismoE. Typed values stay in local variables until confirmed and
 * only then go to f, so the order of the sis_ calls is the order of the data in the file. Stored
 * data travel down as a pointer, which turns null once the user picks another analysis or method.
 * Menus work with indexes from 0, converted to letters, types or percentages for the file.
 */
#include "editor/sisvent.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "editor/entrada_fich.h"
#include "editor/entradas.h"
#include "editor/existentes.h"
#include "editor/modulo2.h"
#include "kit/erro.h"
#include "kit/fich.h"
#include "kit/janelas.h"
#include "kit/verify.h"
#include "model/fich_sis.h"
#include "platform/files.h"

namespace quintaro {

namespace {

constexpr unsigned char CINZENTO = 7;

// The grey heading window of a screen.
int cabecalho(int y, int x, int h, int l, const char *texto)
{
    int w = open_window((unsigned char)y, (unsigned char)x, (unsigned char)h, (unsigned char)l, 15, CINZENTO,
                        "", 3, nullptr);
    escreve(w, 0, 0, texto);
    return w;
}

// Position and size are narrowed to unsigned char, so they must lie in 0 to 255; the returned
// handle is the caller's to close.
int janela(int y, int x, int h, int l, const char *title = "", int type = 3)
{
    return open_window((unsigned char)y, (unsigned char)x, (unsigned char)h, (unsigned char)l, 15, 1, title,
                       (unsigned char)type, nullptr);
}

// Takes the handles in the order the windows were opened and closes the later one first.
void fecha(int a, int b)
{
    close_window(b);
    close_window(a);
}

// One value per storey, each confirmed, then the whole list; fmt asks storey
// i, mostra (when given) shows the value typed. Offered: the stored values.
std::vector<float> por_andar(int w, int nandr, const char *fmt, const char *mostra,
                             const std::vector<float> &guardados)
{
    // fmt must hold one integer conversion, and mostra an integer one followed by a real one.
    // Refusing a value repeats that storey alone; refusing the block starts again at storey 1,
    // offering the values in guardados and not those just typed.
    nova_lista();
    std::vector<float> v(nandr);
    do {
        for (int i = 0; i < nandr; i++) {
            do {
                char texto[48];
                std::snprintf(texto, sizeof texto, fmt, i + 1);
                wcls(w);
                escreve(w, 0, 0, texto);
                // The field starts right after the prompt, so its column follows the digits of the
                // storey number: " Andar 1  ,  H (m)= " puts it at column 20, and storey 10 at
                // column 21.
                v[i] = pede_real(w, 0, (int)std::strlen(texto), positivo, guardado_em(guardados, size_t(i)));
                if (mostra) {
                    wcls(w);
                    wgotoxy(w, 0, 0);
                    wprintf(w, mostra, i + 1, v[i]);
                }
            } while (!confirma());
        }
    } while (!confirma_bloco());
    return v;
}

// The total height against the sum of the storey heights: a different value
// is shown and the sum offered in its place.
float altura_total(float htotal, const std::vector<float> &hp)
{
    // The tolerance is relative, to absorb the rounding of a sum of floats. Three storeys of 3 m
    // give 9 m and a limit of 0.00009 m: a typed 9 is kept as it is, while 9.01 opens the
    // question.
    float soma = 0;
    for (float h : hp) soma += h;
    if (std::fabs(soma - htotal) <= 1e-5f * soma) return htotal;
    // One value a row: either may take twenty digits.
    int w = janela(11, 8, 5, 56, " ALTURA TOTAL ");
    wgotoxy(w, 0, 1);
    wprintf(w, "Altura Total     = %.3f m", htotal);
    wgotoxy(w, 1, 1);
    wprintf(w, "Soma dos andares = %.3f m", soma);
    escreve(w, 2, 1, "Usar a soma dos andares como Altura Total ?");
    bool usa = verify() == 0;
    close_window(w);
    return usa ? soma : htotal;
}

// Number of storeys and total height, offered from the stored ones a (null:
// none); false after Escape.
bool cabeca(int &nandr, float &htotal, const andares_sis *a)
{
    nova_lista();
    int w = janela(11, 3, 4, 52, " ORBEXA ");
    for (;;) {
        wcls(w);
        escreve(w, 0, 1, "Nº Andares da Estrutura  = ");
        escreve(w, 1, 1, "Altura Total da Estrutura = ");
        // Both reads must succeed: a false from the first skips the second, and either one closes
        // the window here, before returning. The caller may use nandr and htotal only after a true
        // result.
        if (!le_int(w, 0, 29, 1, 32767, nandr, valor_de(a, &andares_sis::nandr)) ||
            !le_real(w, 1, 30, positivo, htotal, valor_de(a, &andares_sis::htotal))) {
            close_window(w);
            return false;
        }
        if (confirma()) break;
    }
    close_window(w);
    return true;
}

bool entrada(FILE *f, const sis_guardado *s)
{
    // Both stay unset until cabeca returns true.
    int nandr;
    float htotal;
    if (!cabeca(nandr, htotal, s ? &s->andares : nullptr)) return false;
    int g = cabecalho(11, 18, 3, 26, " Alturas Andares ");
    int w = janela(15, 10, 3, 40);
    std::vector<float> hp =
        por_andar(w, nandr, " Andar %d  ,  H (m)= ", nullptr, s ? s->andares.hp : std::vector<float>());
    fecha(g, w);
    // Must come before sis_cabeca, because the header holds the total height and may receive the
    // sum in place of the typed value.
    htotal = altura_total(htotal, hp);
    sis_cabeca(f, nandr, htotal);
    sis_por_andar(f, hp);

    static const char *const tipos[2] = {"   VENTO   ", "   SISMO   "};
    nova_lista();
    guarda_int ga = s ? guarda_int(s->andares.analise) : guarda_int();
    // With guardados.resto set, a stored analysis is taken without showing the menu; -1 means not
    // chosen yet, and is also what makes the menu open.
    int analise = ga && guardados.resto ? *ga : -1;
    if (analise < 0) {
        int t = janela(12, 35, 4, 13, " TIPO ");
        for (int k = 0; k < 2; k++) escreve(t, k, 0, tipos[k]);
        analise = select(t, ga.v, guardados.activa ? &guardados.resto : nullptr);
        close_window(t);
    }
    // The header and heights are already in f at this point; returning false makes c_orbexa close
    // the entry as incomplete.
    if (analise < 0) return false;
    sis_codigo(f, analise);
    int mostra = janela(9, 67, 3, 13, " TIPO ", 1);
    escreve(mostra, 0, 0, tipos[analise]);
    // The data stored are those of the analysis stored.
    bool mesma = s && s->andares.analise == analise;
    if (analise == 0) c_vento(f, mesma ? &s->vento : nullptr);
    else c_sismo(f, nandr, mesma ? &s->sismo : nullptr);
    close_window(mostra);
    return true;
}

// The seismic/wind data file as stored, read part by part as the analysis
// reads it; false, after the refusal's report, for a file the readers refuse.
bool le_guardado(const char *fich, sis_guardado &s)
{
    FILE *g = dos_open(fich, "r");
    if (!g) {
        erro_fich(fich, "C_ORBEXA");
        return false;
    }
    andares_sis &a = s.andares;
    // Each read runs only if those before it succeeded, so r keeps the first refusal. The order
    // matters: analise selects the wind or seismic part, and metodo, read by le_sis_metodo,
    // selects the reader of the rest.
    recusa r = le_sis_cabeca(g, a);
    if (!r) r = le_sis_andares(g, a);
    if (!r && a.analise == 0) r = le_sis_vento(g, s.vento);
    if (!r && a.analise == 1) r = le_sis_metodo(g, s.sismo);
    if (!r && a.analise == 1)
        r = (s.sismo.metodo == 0 ? le_sis_rayleigh : le_sis_estatico)(g, a.nandr, s.sismo);
    std::fclose(g);
    if (r) erro(r.codigo, "C_ORBEXA");
    return !r;
}

}  // namespace

void c_orbexa(const char *nome, bool existentes)
{
    // fich points into this string, which must therefore outlive every use of it below.
    std::string nome_sis = nome_fich(nome, "SIS");
    const char *fich = nome_sis.c_str();
    fich_entrada fe;
    if (!entrada_tranca(fe, nome, "C_ORBEXA")) return;
    // Read under the structure's lock, before its new version begins.
    sis_guardado s;
    // After a failed read s may be partly filled, so ha decides below whether it is passed on; the
    // entry then goes ahead with nothing to offer.
    bool ha = existentes && le_guardado(fich, s);
    FILE *f = entrada_abre(fe, fich, "C_ORBEXA");
    if (!f) return;
    bool completa;
    {
        // The inner block ends the life of oferta before entrada_fecha runs.
        entrada_guardada oferta(ha);
        completa = entrada(f, ha ? &s : nullptr);
    }
    entrada_fecha(fe, completa, "C_ORBEXA");
}

void entrada_sismo(char *nome)
{
    // A negative result ends here with nothing opened; 1 starts from the stored file, and other
    // results start empty.
    int r = substitui(nome, 3);
    if (r >= 0) c_orbexa(nome, r == 1);
}

void c_vento(FILE *f, const vento_sis *g)
{
    nova_lista();
    int c = cabecalho(11, 12, 3, 28, "  DADOS GEOMETRIA  ");
    int w = janela(15, 9, 4, 35);
    float lx, ly;
    do {
        wcls(w);
        escreve(w, 0, 1, " Lx ( M ) = ");
        escreve(w, 1, 1, " Ly ( M ) = ");
        // Lx comes first because it bounds Ly. With 12 and 10 stored and a new Lx of 8, a stored
        // 10 taken for Ly fails the test, and gy is emptied so that the next pass does not offer
        // it again.
        lx = pede_real(w, 0, 14, positivo, valor_de(g, &vento_sis::lx));
        // Not above Lx: a stored Ly above a new Lx is asked.
        for (guarda_real gy = valor_de(g, &vento_sis::ly);; gy = {})
            if ((ly = pede_real(w, 1, 14, positivo, gy)) <= lx) break;
    } while (!confirma());
    fecha(c, w);
    sis_dimensoes(f, lx, ly);

    static const char *const zonas[2] = {"      A      ", "      B      "};
    static const char *const rugosidades[2] = {"      I      ", "     II      "};
    nova_lista();
    c = cabecalho(11, 12, 3, 22, " DADOS LOCALIZAÇÃO ");
    w = janela(15, 8, 4, 32);
    int zona, rug;
    do {
        wcls(w);
        escreve(w, 0, 1, "Zona Territorial : ");
        // A stored 'B' becomes index 1, and the chosen index is turned back into a letter both on
        // screen and in the file.
        zona = escolhe(15, 45, 4, 15, " ZONA ", 3, zonas, 2, g ? guarda_int(g->zona - 'A') : guarda_int());
        wprintf(w, "%c", 'A' + zona);
        escreve(w, 1, 1, "Rugosidade  : ");
        // The menu counts from 0 and the file from 1: a stored type 2 is offered as index 1, and
        // the 1 added to the choice restores it.
        rug = escolhe(15, 45, 4, 15, " RUGOSID. ", 3, rugosidades, 2,
                      g ? guarda_int(g->rugosidade - 1) : guarda_int()) +
              1;
        wprintf(w, " Tipo %d", rug);
    } while (!confirma());
    fecha(c, w);
    sis_zona(f, char('A' + zona));
    sis_codigo(f, rug);
}

void c_sismo(FILE *f, int nandr, const sismo_sis *g)
{
    static const char *const metodos[2] = {"   RAYLEIGH  ", "   ESTÁTICO  "};
    nova_lista();
    int metodo = escolhe(12, 35, 4, 15, " MÉTODO ", 1, metodos, 2, valor_de(g, &sismo_sis::metodo));
    // Written ahead of the method's own data, since le_guardado needs it to choose their reader.
    sis_codigo(f, metodo);
    int w = janela(9, 48, 3, 15, " M.C ", 1);
    escreve(w, 0, 0, metodos[metodo]);
    // The data stored are those of the method stored.
    if (g && g->metodo != metodo) g = nullptr;
    if (metodo == 0) c_sismoR(f, nandr, g);
    else c_sismoE(f, nandr, g);
    close_window(w);
}

namespace {

// Storey weights, each greater than 0 (the seismic forces divide by the sum
// of weight times level).
void pesos(FILE *f, int nandr, const char *fmt, const sismo_sis *s)
{
    int g = cabecalho(11, 15, 3, 28, " ACÇÃO :  FORÇAS MÁSSICAS");
    int w = janela(15, 10, 3, 45);
    // por_andar returns only after the whole list is confirmed, so refused weights never reach f.
    sis_por_andar(f, por_andar(w, nandr, fmt, " Andar %d  ,  G = %5.2f KN", s ? s->g : std::vector<float>()));
    fecha(g, w);
}

const char *const zonas_sismicas[4] = {"      A      ", "      B      ", "      C      ", "      D      "};
const char *const terrenos[3] = {"      I      ", "     II      ", "    III      "};

// Zone and terrain type on rows 0 and 1 of the data window w, their popups
// at column x, offered from the stored data g (null: none).
void zona_terreno(int w, int x, int &zona, int &terreno, const sismo_sis *g)
{
    // Leaves zona as an index from 0, to which callers add 'A', but terreno as the type itself, 1
    // to 3.
    escreve(w, 0, 0, "Zona Sísmica  : ");
    zona =
        escolhe(15, x, 6, 15, " ZONA ", 3, zonas_sismicas, 4, g ? guarda_int(g->zona - 'A') : guarda_int());
    wprintf(w, "%c", 'A' + zona);
    escreve(w, 1, 0, "Tipo Terreno  : ");
    terreno =
        escolhe(15, x, 5, 15, " T.TERRENO ", 3, terrenos, 3, g ? guarda_int(g->terreno - 1) : guarda_int()) +
        1;
    wprintf(w, "%d", terreno);
}

// The option of a stored damping in percent.
guarda_int amortecimento(const sismo_sis *g)
{
    // Gives the index into percentagem in c_sismoR: 2 is 0, 5 is 1, and anything else falls on 2,
    // the 10 % entry. The two must be kept in step.
    return g ? guarda_int(g->amortecimento == 2 ? 0 : g->amortecimento == 5 ? 1 : 2) : guarda_int();
}

}  // namespace

void c_sismoR(FILE *f, int nandr, const sismo_sis *s)
{
    pesos(f, nandr, "Andar %d  ,  G ( KN ) = ", s);
    static const char *const amortecimentos[3] = {"      2 %    ", "      5 %    ", "     10 %    "};
    // Parallel to amortecimentos: the index chosen there picks the number written to the file.
    static const int percentagem[3] = {2, 5, 10};
    nova_lista();
    int g = cabecalho(11, 16, 3, 22, " DADOS  SÍSMICOS ");
    int w = janela(15, 11, 6, 31);
    int zona, terreno, amort;
    float sa;
    do {
        wcls(w);
        zona_terreno(w, 45, zona, terreno, s);
        escreve(w, 2, 0, "Amortecimento :");
        amort = percentagem[escolhe(15, 45, 5, 15, " AMORTECI. ", 3, amortecimentos, 3, amortecimento(s))];
        // Rewrites the row from column 0, with the percentage padded to two places so that 5 and
        // 10 line up.
        wgotoxy(w, 2, 0);
        wprintf(w, "Amortecimento :     %2d%%", amort);
        escreve(w, 3, 0, "Sa  (Tipo A)  : ");
        // Sa has a confirmation of its own, which repeats only this field; refusing the next one
        // clears the window and asks everything again, zone included.
        do sa = pede_real(w, 3, 16, positivo, valor_de(s, &sismo_sis::sa));
        while (!confirma());
    } while (!confirma());
    fecha(g, w);
    sis_zona(f, char('A' + zona));
    sis_terreno(f, terreno, amort);
    sis_valor(f, sa);
}

void c_sismoE(FILE *f, int nandr, const sismo_sis *s)
{
    pesos(f, nandr, " Andar %d  ,  G ( KN ) = ", s);
    static const char *const estruturas[3] = {" E.  EM  PÓRTICO ", " E. MISTA P. PAR.", " ETRs  -  PAREDE "};
    nova_lista();
    int g = cabecalho(11, 16, 3, 22, " DADOS  SÍSMICOS ");
    int w = janela(15, 11, 6, 34);
    int zona, terreno, tipo;
    // Keeps its last value if type 3 is chosen, refused and then replaced by another type; the
    // test on tipo before the final write keeps such a leftover out of the file.
    float lado = 0;
    do {
        wcls(w);
        zona_terreno(w, 48, zona, terreno, s);
        escreve(w, 2, 0, "Tipo Estrutura :");
        tipo = escolhe(15, 48, 5, 19, " TIPO EST. ", 3, estruturas, 3,
                       s ? guarda_int(s->tipo - 1) : guarda_int()) +
               1;
        wprintf(w, "Tipo %d", tipo);
        if (tipo == 3) {
            // Left of the confirmation window, which would hide the value.
            int l = janela(18, 12, 3, 50);
            do {
                wcls(l);
                escreve(l, 0, 1, "Largura Andar Nesta Direccao : ");
                // A width is offered only from stored data of type 3, the one type written with a
                // width.
                lado =
                    pede_real(l, 0, 33, positivo, s && s->tipo == 3 ? guarda_real(s->lado) : guarda_real());
            } while (!confirma());
            close_window(l);
            wgotoxy(w, 3, 0);
            wprintf(w, "Largura N. Direcção : %6.2f", lado);
        }
    } while (!confirma());
    fecha(g, w);
    sis_zona(f, char('A' + zona));
    // The second number is the structure type here but the damping percentage in c_sismoR; the
    // method code written earlier tells the two apart.
    sis_terreno(f, terreno, tipo);
    // Types 1 and 2 end the file without this value, so whatever reads it must test the type
    // first.
    if (tipo == 3) sis_valor(f, lado);
}

}  // namespace quintaro
