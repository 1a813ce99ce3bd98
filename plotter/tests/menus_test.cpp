// The menus below the main one and the options dialog, on the solved
// example: a scripted run through every menu and back, and the dialog's
// choices and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/func.h"
#include "kit/inimod.h"
#include "kit/janelas.h"
#include "platform/fit.h"
#include "platform/progend.h"
#include "plotter/draw.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
#include "plotter/mod3.h"
#include "plotter/mod5.h"
#include "plotter/mod7.h"
#include "plotter/tests/solucao_teste.h"

using namespace lumbrax;

namespace {

class Menus : public Solucao {
protected:
    std::vector<int> X, Y;
    void SetUp() override
    {
        Solucao::SetUp();
        carrega_exemplo();
        abre_graficos();
        X.assign(size_t(npoin), 0);
        Y.assign(size_t(npoin), 0);
        inicio_d_sem_relatorio();
    }
    void TearDown() override
    {
        wreset();
        Solucao::TearDown();
    }
    void inicio_d_sem_relatorio()
    {
        key_push_notation(" ");
        inicio_d(coord.data(), X.data(), Y.data());
    }
    // Runs f on the keys; all of them must be used.
    template <class F> void com_teclas(const std::string &teclas, F f)
    {
        key_queue_clear();
        ASSERT_TRUE(key_push_notation(teclas));
        f();
        EXPECT_EQ(key_queued(), 0) << teclas;
    }
};

// From the actions menu: the diagrams menu with the whole structure's M, T
// and N (with a scale changed on the way), every bar with its diagrams and
// dimensions, every storey; the loads and sections view; back out of each.
TEST_F(Menus, EveryMenuOfTheActionsAndBackOut)
{
    com_teclas("OOTT"  // status flag and title, twice each
               "DV"
               "MTNU"
               "E {Enter}{Enter}2{Enter}{Enter} {Enter}{Enter}"
               "MTNOO"
               "CF"
               "B"
               "MTNA"
               "MTN"
               "+-"
               "-MTN"
               "++++++++++++++"
               "UU"
               "E {Enter}{Enter}{Esc} {Enter}{Enter}"
               "CF"
               "A"
               "MTNA"
               "MTN"
               "+++-"
               "-MTN"
               "UU"
               "F"
               "{Esc}"
               "V"
               "VS"
               "E {Enter}  {Enter}1{Enter}{Enter} {Enter}{Enter}"
               "V"
               "TT"
               "C"
               "F"
               "F",
               [&] { solicitacao(X.data(), Y.data()); });
    EXPECT_EQ(sol, 2);
}

TEST_F(Menus, EveryMenuOfTheCombinationsAndBackOut)
{
    com_teclas("TTOO"
               "B"
               "MTNA"
               "MTN"
               "++"
               "F"
               "A"
               "MTNA"
               "MTN"
               "+++"
               "F"
               "E"
               "MTNA"
               "MTN"
               "--"
               "UU"
               "F"
               "R"
               "MTNA"
               "MTN"
               "+-"
               "UU"
               "F"
               "F",
               [&] { combinacoes(X.data(), Y.data()); });
}

// The options dialog from the bar view: 0 and a number above the three
// actions are asked again; 3 is taken, and its results are fetched.
TEST_F(Menus, TheDialogTakesAnActionInRangeAndFetchesIt)
{
    double escala_d = 0.05;
    com_teclas(" {Enter}{Enter}0{Enter}4{Enter}3{Enter}{Enter} {Enter}{Enter}",
               [&] { mudar_soli(&escala_d, X.data(), Y.data()); });
    EXPECT_EQ(sol, 3);
    EXPECT_STREQ(nome_accao, "VENTO ESQUERDA");
    std::vector<float> sf(6 * size_t(nelem)), d(static_cast<size_t>(npoin));
    ASSERT_EQ(get_accao(1, 2, sf.data(), d.data(), d.data()), 0);
    EXPECT_EQ(sfelem, sf);
    EXPECT_EQ(escala_d, 0.05);
}

// A value not confirmed, then Escape, changes nothing: neither the number
// nor the results drawn.
TEST_F(Menus, EscapeAfterAValueNotConfirmedLeavesTheActionAsItWas)
{
    std::vector<float> antes = sfelem;
    double escala_d = 0.05;
    com_teclas(" {Enter}{Enter}2{Enter} {Enter}{Esc} {Enter}{Enter}",
               [&] { mudar_soli(&escala_d, X.data(), Y.data()); });
    EXPECT_EQ(sol, 1);
    EXPECT_EQ(sfelem, antes);
}

TEST_F(Menus, TheDialogSetsTheScaleAndTheCombination)
{
    double escala_d = 0.05;
    // a scale above 6000000 is asked again; combination 4 of 3 too
    com_teclas(" {Enter}  {Enter}7000000{Enter}2.5{Enter}{Enter}"
               "{Enter} {Enter}4{Enter}2{Enter}{Enter}"
               " {Enter}{Enter}",
               [&] { EXPECT_TRUE(mudar_soli(&escala_d, X.data(), Y.data())); });
    EXPECT_EQ(escala_d, 2.5);
    EXPECT_EQ(comb, 2);
    EXPECT_STREQ(nome_comb, "ELU2 1.35G+1.05Q+1.5W");
    EXPECT_EQ(facom, (std::vector<float>{1.35f, 1.05f, 1.5f}));
}

}  // namespace

namespace {

// The actions menu (or the combinations menu) on the keys, until they run
// out in a view.
class Vista : public Menus {
protected:
    void corre(const std::string &teclas, bool das_combinacoes = false)
    {
        key_queue_clear();
        ASSERT_TRUE(key_push_notation(teclas));
        try {
            if (das_combinacoes) combinacoes(X.data(), Y.data());
            else solicitacao(X.data(), Y.data());
            ADD_FAILURE() << "the keys should run out in the view";
        } catch (const program_end &e) {
            EXPECT_EQ(e.status, 2);  // they ran out at a key wait of the view
        }
    }
    // The text of the middle box: centred at column 301 of the screen, from
    // row 22.
    std::string caixa_meio_lida() { return le_texto(301 - 9 * GFX_GLYPH, 22, 18); }
    // Lit pixels in the room of the bar view below its title.
    int acesos_na_sala(int cor)
    {
        int n = 0;
        for (int y = 63 + 12; y < 456; y++)
            for (int x = 36; x < 604; x++) n += at(x, y) == cor;
        return n;
    }
};

// The bar view opens at the scale that shows bar 1's moment; the options
// dialog sets another, the old scale report does not come back, and the first
// M after it draws the diagram at that scale, which holds for the next bar.
TEST_F(Vista, TheScaleOfTheBarViewAndOfItsDialog)
{
    corre("DB");
    EXPECT_EQ(caixa_meio_lida(), formata("Esc. Diag.:%7.3f", escala_barra(ACCAO, MOMENTO, 0)));
    corre("DBE {Enter}  {Enter}2.5{Enter}{Enter} {Enter}{Enter}M");
    EXPECT_GT(acesos_na_sala(15), 100);
    EXPECT_EQ(caixa_meio_lida(), "Esc. Diag.:  2.500");
    corre("DBE {Enter}  {Enter}2.5{Enter}{Enter} {Enter}{Enter}+M");
    EXPECT_EQ(caixa_meio_lida(), "Esc. Diag.:  2.500");
    // T was not set: it opens at its own
    corre("DBE {Enter}  {Enter}2.5{Enter}{Enter} {Enter}{Enter}+T");
    EXPECT_EQ(caixa_meio_lida(), formata("Esc. Diag.:%7.3f", escala_barra(ACCAO, CORTANTE, 1)));
}

// Every view opens at the scale that shows its diagram: the box of the whole
// structure, of a storey and of an envelope bar by bar.
TEST_F(Vista, EveryViewShowsTheScaleItOpensAt)
{
    corre("DVT");
    EXPECT_EQ(caixa_meio_lida(), formata("Esc. Diag.:%7.3f", escala_toda(CORTANTE, X.data(), Y.data())));
    corre("DA+N");
    std::vector<std::vector<int>> andares =
        calc_andar(nandr, ntram, nelem, npoin, lnods.data(), coord.data());
    EXPECT_EQ(caixa_meio_lida(), formata("Esc. Diag.:%7.3f", escala_andar(ACCAO, AXIAL, andares[1])));
    key_queue_clear();
    ASSERT_TRUE(key_push_notation("R++M"));
    try {
        combinacoes(X.data(), Y.data());
    } catch (const program_end &) {
    }
    EXPECT_EQ(caixa_meio_lida(), formata("Esc. Diag.:%7.3f", escala_barra(ENVOLVENTE, MOMENTO, 2)));
    EXPECT_GT(acesos_na_sala(15), 100);
}

// The words of texts, split at their blanks.
std::vector<std::string> palavras(std::initializer_list<std::string> textos)
{
    std::vector<std::string> p;
    for (const std::string &t : textos)
        for (size_t at = t.find_first_not_of(' '); at != std::string::npos;
             at = t.find_first_not_of(' ', at)) {
            size_t fim = t.find(' ', at);
            p.push_back(t.substr(at, fim == std::string::npos ? std::string::npos : fim - at));
            at = fim;
        }
    return p;
}

const char *const TECLAS_BARRA =
    " [M]  [T]  [N]  [E]escala  [+]incre.  [-]decre.  Cot[A]r  Tít[U]lo  [C]ls [F]im";

// Every frame, at full size and shown at 416 x 312 (an 80 x 25 xterm, its
// texts drawn larger): each word of its title, its key list and its boxes
// stands whole in the picture, none covered by a box or cut at an edge. The
// main menu's frame is drawn as the main menu draws it; the others are
// reached on keys, which run out at their frame.
TEST_F(Vista, EveryFrameHoldsItsTextsWholeAtFullSizeAndShownSmaller)
{
    struct ecra {
        const char *teclas;
        bool combinacoes;
        std::vector<std::string> textos;
        bool escala_g = false;  // with the box of the geometric scale as it then stands
    };
    for (int largura : {GFX_WIDTH, 416}) {
        SCOPED_TRACE(largura);
        picture_shown_at(largura, largura * GFX_HEIGHT / GFX_WIDTH);
        limpa_ecra();
        inicio_d_sem_relatorio();
        const std::string accao = "Solicitação nº  1";
        auto escala_g = [] { return formata("Escala G :%7.3f", escala); };
        const std::string barra = "KORVAN   Ver. 3.01  -  Diagramas M , T e N  Barra a Barra ",
                          andar = "KORVAN   Ver. 3.01  -  Diagramas  M , T e N  Andar a Andar. ";
        auto diag = [](double k) { return formata("Esc. Diag.:%7.3f", k); };
        const ecra ecras[] = {
            {"", false,
             palavras({"KORVAN   Ver. 3.01  -  Solicitações  ",
                       " [T]ítulo     [C]ls     [V]isualizar Tudo    [D]iagramas    [F]im ", accao})},
            {"D", false,
             palavras({"KORVAN   Ver. 3.01  -  Esforços e Visualizações ",
                       "[B]arra/Barra  [A]ndar/Andar  [V]isualiza Estrutura M, T e N  [C]ls  [F]im", accao}),
             true},
            {"DV", false,
             palavras({"KORVAN   Ver. 3.01  -  Diagramas M , T e N ",
                       " [M]omentos   [T]ransverso   [N]axial  [E]scala  TíT[U]lo  [C]ls  [F]im",
                       diag(escala_toda(MOMENTO, X.data(), Y.data())), accao})},
            {"DB", false,
             palavras({barra, TECLAS_BARRA, "Barra :  1", diag(escala_barra(ACCAO, MOMENTO, 0)), accao})},
            {"DBU", false, palavras({std::string("KORVAN  Ver. 3.01  ,  Título :  ") + nome_accao})},
            {"DA", false, palavras({andar, TECLAS_BARRA, "Andar :  1", accao})},
            {"V", false,
             palavras({"KORVAN   Ver. 3.01  -  Visualizações ",
                       "  [T]ítulo    [E]scala    [C]ls    [V]is. Soli.   [S]ecções   [F]im ",
                       "Escala G :  0.500", accao})},
            {"", true,
             palavras({"KORVAN   Ver. 3.01  -  Combinações  ",
                       " [T]ítulo  [C]ls  Diag. [A]ndar [B]arras  Envolv. [E] Andar [R] Barras  [F]im ",
                       "Combinação nº  1"})},
            {"B", true, palavras({barra, "Barra :  1", "Combinação nº  1"})},
            {"A", true, palavras({andar, "Andar :  1", "Combinação nº  1"})},
            {"E", true,
             palavras({"KORVAN   Ver. 3.01  -  Envolventes  M , T e N  Andar a Andar. ", "Andar :  1"})},
            {"R", true, palavras({"KORVAN   Ver. 3.01  -  Envolventes  M , T e N  Barra a Barra "})},
        };
        for (const ecra &e : ecras) {
            SCOPED_TRACE(std::string(e.combinacoes ? "combinations " : "actions ") + e.teclas);
            corre(e.teclas, e.combinacoes);
            std::vector<std::string> textos = e.textos;
            if (e.escala_g)
                for (const std::string &p : palavras({escala_g()})) textos.push_back(p);
            EXPECT_EQ(falta(textos), "");
        }
        SCOPED_TRACE("main menu");
        limpa_ecra();
        const std::string
            teclas = " [E]st. [D]ef. [N]ós [B]ar. [A]poios [S]ol. Comb[I]n. [Z]oom [T]ít. [C]ls [F]im",
            desl = formata("Esc .D :%8.3f", escad);
        moldura("KORVAN   Ver. 3.01     -  1992 ", nome_accao, 1, teclas.c_str());
        caixa_esquerda(escala_g(), false);
        caixa_meio(desl);
        caixa_accao();
        EXPECT_EQ(falta(palavras({"KORVAN   Ver. 3.01     -  1992 ", teclas, escala_g(), desl, accao})), "");
    }
}

}  // namespace
