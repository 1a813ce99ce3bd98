/*
 * Tests how a structure's .DES and .SOL files become the plotter's model in memory and its aux_
 * scratch files. The order is ini_fich, then l_desenho, which loads the first action, then
 * get_accao, which refills the displacement and force vectors for the action asked. The model
 * lives in globals, so the fixture calls liberta after each test. Small frames with known numbers
 * pin indexing, signs and record sizes, while other cases cover damaged input, a full disk, a
 * second plotter and the shipped example as solved.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "kit/programa.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "platform/tests/file_limit.h"
#include "platform/tests/tempdir.h"
#include "plotter/mdisk.h"
#include "plotter/tests/portico_teste.h"

using namespace lumbrax;

namespace {

class Carga : public TempDir {
protected:
    void SetUp() override
    {
        // Goes first because P.DES and P.SOL are written under bare names and must land in the
        // temporary folder.
        TempDir::SetUp();
        screen_start_headless();
        programa_set(programa::lumbrax);
        write_file("P.DES", DES);
        write_file("P.SOL", SOL);
    }
    void TearDown() override
    {
        // Both calls run before the base class's TearDown, while the test's folder is still in
        // place.
        liberta(0);
        larga_aux();
        TempDir::TearDown();
    }
    // Loads structure P as the program does before graphics start.
    void carrega()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // checks still run and may fail in turn.
        ASSERT_EQ(ini_fich("P"), 0);
        ASSERT_EQ(l_desenho("P"), 0);
    }
};

}  // namespace

TEST_F(Carga, TheModelAndTheFirstActionAreLoaded)
{
    carrega();
    EXPECT_EQ(nelem, 2);
    EXPECT_EQ(npoin, 3);
    EXPECT_EQ(nacao, 2);
    EXPECT_EQ(ncomb, 2);
    // Bar ends come in pairs of node numbers counted from 1: the first bar joins nodes 1 and 2,
    // the second nodes 2 and 3.
    EXPECT_EQ(lnods, (std::vector<int>{1, 2, 2, 3}));
    // Coordinates are x, y pairs, so index 4 is the x of the third node.
    EXPECT_EQ(coord[4], 4.0f);
    // Two rigid-zone lengths a bar: none on the first, 0.2 and 0.1 on the second.
    EXPECT_EQ(led, (std::vector<float>{0, 0, 0.2f, 0.1f}));
    // Support nodes count from 0, unlike the node numbers in lnods.
    EXPECT_EQ(nores, std::vector<int>{0});
    EXPECT_EQ(ifpre, (std::vector<int>{1, 1, 1}));
    EXPECT_STREQ(nome_accao, "PESO PROPRIO");
    EXPECT_STREQ(nome_comb, "ELU 1");
    EXPECT_EQ(facom, (std::vector<float>{1.35f, 1.5f}));
    // the file's pair is vertical, horizontal
    EXPECT_EQ(desly[1], 0.001f);
    EXPECT_EQ(deslx[1], 0.002f);
    // second, third and sixth negated
    EXPECT_EQ(sfelem, (std::vector<float>{1, -2, -3, 4, 5, -6, 7, -8, -9, 10, 11, -12}));
}

TEST_F(Carga, AnyActionAndCombinationIsFetchedByItsIndex)
{
    carrega();
    // The second argument counts actions from 0, so with two actions 1 is the last and 2, tried
    // below, must fail.
    ASSERT_EQ(get_accao(0, 1), 0);
    EXPECT_EQ(desly[1], 0.002f);
    EXPECT_EQ(deslx[1], 0.010f);
    EXPECT_EQ(deslx[2], 0.25f);
    EXPECT_EQ(sfelem[1], 2.0f);
    // Index 11 is 6 * 1 + 5, the sixth force of the second bar, held with its sign reversed.
    EXPECT_EQ(sfelem[11], -0.6f);
    EXPECT_NE(get_accao(0, 2), 0);
}

TEST_F(Carga, TheScratchRecordsHoldTheirOwnSizes)
{
    carrega();
    std::string d = read_file("aux_D");
    EXPECT_EQ(d.substr(0, 2), "2\n");
    // The records start after the two characters of the count line. Each opens with its index, a
    // space, a size ten characters wide and a newline: for the first, the size is at offsets 4 to
    // 13 and the newline at 14.
    size_t at = 2;
    for (int i = 0; i < 2; i++) {
        char cab[32];
        std::snprintf(cab, sizeof cab, "%d ", i);
        ASSERT_EQ(d.compare(at, std::strlen(cab), cab), 0);
        long size = std::stol(d.substr(at + std::strlen(cab), 10));
        EXPECT_EQ(d[at + std::strlen(cab) + 10], '\n');
        // The size covers the whole record, its own header included, so adding it lands on the
        // next header, and after the last record on the end of the file.
        at += size;
    }
    EXPECT_EQ(at, d.size());
    // a type-1 entry on one line, a type-6 entry's forces after its bar
    EXPECT_NE(d.find("1 1\n2 2 10.000000\n"), std::string::npos);
    EXPECT_NE(d.find("6 1\n1\n1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 \n"), std::string::npos);
    EXPECT_NE(d.find("10 0\n15.000000\n"), std::string::npos);
}

TEST_F(Carga, RecordsOfAThousandBytesOrMoreAndTenActionsAreFetched)
{
    // 12 actions of 40 bars each: every aux_S record is far above 1000 bytes.
    std::string des = "40 41 0 0\n";
    for (int b = 1; b <= 40; b++) des += std::to_string(b) + " " + std::to_string(b + 1) + "\n";
    for (int n = 0; n < 41; n++) des += std::to_string(n) + ".000000 0.000000\n";
    des += "1 3\n1 1.000000 1.000000 1.000000 \n";
    for (int b = 0; b < 40; b++) des += "1 ";
    des += "\n";
    // The bar index here counts from 0, while the bar lines above name their nodes from 1.
    for (int b = 0; b < 40; b++) des += std::to_string(b) + " 0 0.000000 0.000000\n";
    des += "1\n0 1 1 1 \n";
    std::string sol = "12\n";
    // The results carry their own position: the vertical displacement is the action, the
    // horizontal one the node, and the sixth force 100 * a + b. Action 11, bar 39 gives 1139, read
    // back as -1139 after the sign change. A record fetched from the wrong place would show a
    // different number.
    for (int a = 0; a < 12; a++) {
        sol += "A" + std::to_string(a) + "\n0\n";
        for (int n = 0; n < 41; n++) des += std::to_string(a) + ".000000 " + std::to_string(n) + ".000000 \n";
        for (int b = 0; b < 40; b++)
            des +=
                "1.000000 2.000000 3.000000 4.000000 5.000000 " + std::to_string(100 * a + b) + ".000000 \n";
    }
    sol += "0\n0\n";
    write_file("L.DES", des);
    write_file("L.SOL", sol);
    ASSERT_EQ(ini_fich("L"), 0);
    ASSERT_EQ(l_desenho("L"), 0);
    EXPECT_EQ(ncomb, 0);
    // Action 11 also has a two-digit index, which makes its record header one character longer
    // than those of actions 0 to 9.
    ASSERT_EQ(get_accao(0, 11), 0);
    EXPECT_EQ(desly[5], 11.0f);
    EXPECT_EQ(deslx[5], 5.0f);
    EXPECT_EQ(sfelem[6 * 39 + 5], -1139.0f);
}

// Damaged files are refused with a report; nothing is drawn from them.
TEST_F(Carga, DamagedFilesAreRefused)
{
    // Each row damages one file and keeps the other as the fixture has it. The range cases sit
    // just past the limit: node 4 of 3, support node 3 and bar index 2 where counting starts at 0,
    // a load on bar 3 of 2, and type 11.
    struct caso {
        const char *what;
        std::string des, sol;
    } casos[] = {
        {"results missing (a failed solve)",
         std::string(DES).substr(0, std::string(DES).find("0.000000 0.000000 \n0.001")), SOL},
        {"one action more in the loads", DES, std::string("3") + (SOL + 1)},
        {"one action fewer in the loads", DES, std::string("1\nPESO\n0\n0\n0\n")},
        {"a bar node out of range", std::string(DES).replace(std::string(DES).find("2 3\n0.0"), 3, "2 4"),
         SOL},
        {"a support node out of range", std::string(DES).replace(std::string(DES).find("0 1 1 1"), 1, "3"),
         SOL},
        {"a rigid-zone bar index out of range",
         std::string(DES).replace(std::string(DES).find("1 1 0.2"), 1, "2"), SOL},
        {"a partial integer", std::string(DES).replace(0, 1, "2.5"), SOL},
        {"a load on a bar that does not exist", DES,
         std::string(SOL).replace(std::string(SOL).find("2\n2 10"), 1, "3")},
        {"a load type outside 1..10", DES,
         std::string(SOL).replace(std::string(SOL).find("4 1\n2 20"), 1, "11")},
        {"a truncated combinations table", DES, std::string(SOL).substr(0, std::string(SOL).find("ELU_2"))},
        {"a truncated loads file", DES, std::string(SOL).substr(0, std::string(SOL).find("1\n2\n1 0"))},
    };
    for (const caso &c : casos) {
        write_file("P.DES", c.des);
        write_file("P.SOL", c.sol);
        // Answers for the reports; with no key waiting, a report would end the program by an
        // exception instead of returning a refusal.
        key_push_notation("{Enter}{Enter}{Enter}");
        // Either step may refuse; l_desenho is not tried once ini_fich has failed.
        bool refused = ini_fich("P") != 0 || l_desenho("P") != 0;
        EXPECT_TRUE(refused) << c.what;
        key_queue_clear();
        liberta(0);
    }
}

// A disk that fills while a scratch file is copied: the file error names the
// first file (aux_D, aux_CB, aux_S are written in that order) too large for
// the limit, with the system's reason, and that file of an earlier run stays
// whole beside no temporary.
TEST_F(Carga, AFullDiskIsReportedAndLeavesTheEarlierScratchFile)
{
    carrega();
    const struct {
        const char *ficheiro, *relatorio;
        long tamanho;
    } ficheiros[] = {
        {"aux_D", "FILE_D : File [         AUX_D ]", long(read_file("aux_D").size())},
        {"aux_CB", "LUMBRAX : File [         AUX_C ]", long(read_file("aux_CB").size())},
        {"aux_S", "FILE_DS : File [         AUX_S ]", long(read_file("aux_S").size())},
    };
    liberta(0);
    // Limits of nothing, half of each file and one byte short of each file, so every limit is
    // below the size of at least one of them.
    std::vector<long> limites = {0};
    for (const auto &f : ficheiros) {
        limites.push_back(f.tamanho / 2);
        limites.push_back(f.tamanho - 1);
    }
    for (long limite : limites) {
        SCOPED_TRACE("limit " + std::to_string(limite));
        // Finds the first file that does not fit. With sizes of 100, 40 and 300, say, a limit of
        // 150 lets two through and stops at aux_S, while 39 already stops at aux_D. The loop ends
        // because no limit reaches the largest size.
        int k = 0;
        while (ficheiros[k].tamanho <= limite) k++;
        const auto &c = ficheiros[k];
        for (const auto &f : ficheiros) write_file(f.ficheiro, "an earlier run\n");
        // The result is 10 if ini_fich fails, 11 if l_desenho returns without stopping at a
        // report, and 0 for the expected stop.
        int r = with_file_limit(1L << 30, [&] {
            if (ini_fich("P") != 0) return 10;
            // Set only now, so that the limit bears on the scratch files l_desenho writes.
            set_file_limit(limite);
            // With no key queued the report's wait throws program_end, which leaves the report on
            // the screen to be captured.
            key_queue_clear();
            int r = 11;
            try {
                l_desenho("P");
            } catch (const program_end &) {  // the keys ran out at the report
                r = 0;
            }
            // Lifted before the screen text is saved, since the limit would apply to that file
            // too.
            lift_file_limit();
            write_file("ecra", screen_text());
            return r;
        });
        EXPECT_EQ(r, 0);
        std::string ecra = read_file("ecra");
        EXPECT_NE(ecra.find(c.relatorio), std::string::npos) << ecra;
        EXPECT_NE(ecra.find("ERRO : File too large"), std::string::npos) << ecra;
        EXPECT_EQ(read_file(c.ficheiro), "an earlier run\n");
        // A leftover temporary would show as a name starting with a dot; the iterator itself skips
        // the entries for the folder and its parent.
        for (auto &e : std::filesystem::directory_iterator("."))
            EXPECT_NE(e.path().filename().string()[0], '.');
    }
}

TEST_F(Carga, ASecondPlotterOnTheSameDataIsRefused)
{
    pid_t outro = outro_plotter();
    ASSERT_GT(outro, 0);
    key_push_notation("{Enter}");
    EXPECT_NE(tranca_aux(), 0);
    key_queue_clear();
    // SIGKILL gives the other run no chance to release anything, and waitpid makes sure it is gone
    // before the lock is tried again.
    kill(outro, SIGKILL);
    waitpid(outro, nullptr, 0);
    EXPECT_EQ(tranca_aux(), 0) << "free once the other run has ended, however it ended";
}

namespace {

// A final newline adds no empty last line, so the size of the result is the true count of lines.
std::vector<std::string> linhas_de(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// Parses straight to float, so the values can be compared exactly with the loaded ones.
std::vector<float> reais(const std::string &linha)
{
    std::vector<float> v;
    std::istringstream in(linha);
    for (std::string t; in >> t;) v.push_back(std::strtof(t.c_str(), nullptr));
    return v;
}

// The shipped example solved by the built solver, then loaded: every action
// fetched back holds the solver's own values, and its scratch records, over
// 1000 bytes each, hold their true sizes.
TEST_F(Carga, TheShippedExampleSolvedByTheSolverLoadsWhole)
{
    ASSERT_TRUE(resolve_exemplo());
    ASSERT_EQ(chdir("DATA"), 0);
    ASSERT_EQ(ini_fich("EXEMPLO"), 0);
    ASSERT_EQ(l_desenho("EXEMPLO"), 0);
    ASSERT_NE(ncomb, 0);  // the example has combinations
    ASSERT_EQ(nelem, 14);
    ASSERT_EQ(npoin, 12);
    ASSERT_EQ(nacao, 3);

    // The results follow the 49 lines of the model: 12 node lines and 14
    // bar lines an action.
    std::vector<std::string> des = linhas_de(read_file("EXEMPLO.DES"));
    // 49 model lines and three actions of 12 + 14 lines make 127.
    ASSERT_EQ(des.size(), 49u + 3 * 26);
    for (int a = 0; a < nacao; a++) {
        ASSERT_EQ(get_accao(0, a), 0);
        for (int n = 0; n < npoin; n++) {
            std::vector<float> v = reais(des[49 + 26 * a + n]);
            EXPECT_EQ(desly[n], v[0]) << a << " " << n;
            EXPECT_EQ(deslx[n], v[1]) << a << " " << n;
        }
        for (int b = 0; b < nelem; b++) {
            // Skips the model, the earlier actions and this action's node lines: action 1, bar 3
            // is at index 49 + 26 + 12 + 3 = 90.
            std::vector<float> v = reais(des[49 + 26 * a + 12 + b]);
            for (int k = 0; k < 6; k++)
                EXPECT_EQ(sfelem[6 * b + k], k == 1 || k == 2 || k == 5 ? -v[k] : v[k]) << a << " " << b;
        }
    }
    std::string aux = read_file("aux_S");
    // Unlike aux_D, aux_S has no count line, so its first record starts at offset 0.
    size_t at = 0;
    for (int a = 0; a < nacao; a++) {
        std::string cab = std::to_string(a) + " ";
        ASSERT_EQ(aux.compare(at, cab.size(), cab), 0) << a;
        long tamanho = std::stol(aux.substr(at + cab.size(), 10));
        EXPECT_GT(tamanho, 999) << a;  // more than three digits hold
        at += size_t(tamanho);
        // A wrong size would miss the next action's index here, before the total is compared at
        // the end.
        EXPECT_TRUE(at == aux.size() || aux.compare(at, 1, std::to_string(a + 1)) == 0) << a;
    }
    EXPECT_EQ(at, aux.size());
}

}  // namespace
