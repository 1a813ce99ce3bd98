// The menus below the main one and the options dialog, on the solved
// example: a scripted run through every menu and back, and the dialog's
// choices and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "kit/inimod.h"
#include "kit/janelas.h"
#include "platform/progend.h"
#include "plotter/draw.h"
#include "plotter/escalas.h"
#include "plotter/mdisk.h"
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
               "E {Enter}{Enter}2{Enter}{Enter} {Enter}{Enter} "
               "MTNOO"
               "CF"
               "B"
               "MTNA"
               "MTN"
               "+-"
               "-MTN"
               "++++++++++++++"
               "UU"
               "E {Enter}{Enter}{Esc} {Enter}{Enter} "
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
               "E {Enter}  {Enter}1{Enter}{Enter} {Enter}{Enter} "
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
               "F",
               [&] { combinacoes(X.data(), Y.data()); });
}

// The options dialog from the bar view: 0 and a number above the three
// actions are asked again; 3 is taken, and its results are fetched.
TEST_F(Menus, TheDialogTakesAnActionInRangeAndFetchesIt)
{
    double escala_d = 0.05;
    com_teclas(" {Enter}{Enter}0{Enter}4{Enter}3{Enter}{Enter} {Enter}{Enter} ",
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
    com_teclas(" {Enter}{Enter}2{Enter} {Enter}{Esc} {Enter}{Enter} ",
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
               " {Enter}{Enter} ",
               [&] { mudar_soli(&escala_d, X.data(), Y.data()); });
    EXPECT_EQ(escala_d, 2.5);
    EXPECT_EQ(comb, 2);
    EXPECT_STREQ(nome_comb, "ELU2 1.35G+1.05Q+1.5W");
    EXPECT_EQ(facom, (std::vector<float>{1.35f, 1.05f, 1.5f}));
}

}  // namespace
