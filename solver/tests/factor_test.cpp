// The band eliminated once for every action against the elimination of a
// fresh copy of the band for each action, as the solver did before: the
// listing, the drawing description and every result bit must agree.
#include <cmath>
#include <cstring>
#include <vector>

#include "kit/erro.h"
#include "solver/band.h"
#include "solver/modulo3.h"
#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

namespace {

// The earlier elimination: band and right-hand side reduced together, row by
// row, on the band the action owns.
int gredoc_por_accao(double *astif, double *aslod, double *pefix)
{
    for (int ie = 0; ie < nsvab; ie++) {
        const double *linha = astif + (long long)ie * LBAND;
        int fim = tband(ie, LBAND, nsvab);
        if (ifpre[ie] == 0) {
            double pivot = linha[0];
            if (!(std::fabs(pivot) >= 1e-10)) {
                erro(10, "GREDOC");
                return -1;
            }
            for (int ir = ie + 1; ir < fim; ir++) {
                double factor = linha[nfunc(ie, ir)] / pivot;
                if (factor == 0) continue;
                double *outra = astif + (long long)ir * LBAND;
                for (int ic = ir; ic < fim; ic++)
                    outra[nfunc(ir, ic)] = outra[nfunc(ir, ic)] - factor * linha[nfunc(ie, ic)];
                aslod[ir] = aslod[ir] - factor * aslod[ie];
            }
        } else if (ifpre[ie] == 1) {
            for (int ir = ie; ir < fim; ir++) aslod[ir] = aslod[ir] - pefix[ie] * linha[nfunc(ie, ir)];
        }
    }
    return 0;
}

// The earlier analysis loop: every action reads the stored band afresh.
int comput_por_accao(const char *fich)
{
    accao_trab w;
    if (!reserva_accao(w)) return -1;
    std::vector<double> ast(size_t(LBAND) * nsvab);
    for (int i = 0; i < nacao; i++) {
        carga_accao(i, w);
        std::fill(ast.begin(), ast.end(), 0.0);
        if (le_astif(ast.data(), fich) || gredoc_por_accao(ast.data(), w.aslod.data(), w.pefix.data()) ||
            recupera_accao(i, ast.data(), w))
            return -1;
    }
    return 0;
}

struct corrida {
    std::string res, des;
    std::vector<double> desl, reac, esf;
};

class Fator : public Estrutura {
protected:
    // Copies structure nome from folder pasta_dados, runs the solver's stages
    // in their order with the analysis given, and keeps the files and the
    // results.
    corrida corre(const fs::path &pasta_dados, const std::string &nome, int (*analise)(const char *))
    {
        corrida c;
        for (const char *ext : {".dat", ".SOL"})
            fs::copy_file(pasta_dados / (nome + ext), pasta / (nome + ext),
                          fs::copy_options::overwrite_existing);
        const char *n = nome.c_str();
        std::string res = nome + ".RES";
        FILE *g = std::fopen(res.c_str(), "w");
        EXPECT_EQ(daecon(n, g), 0);
        EXPECT_EQ(geom_des(coord, lnods, nelem, npoin, nandr, ntram, n), 0);
        FILE *des =
            Apoio(Mseccao(eleng, tipo_barra, matno, props, nelem, nprop, nmats, n), nboun, ifpre, nores);
        EXPECT_EQ(intsol(g, n), 0);
        std::fclose(g);
        EXPECT_EQ(mariec(n), 0);
        fim_1();
        EXPECT_EQ(analise(n), 0);
        EXPECT_EQ(comsol(res.c_str(), des), 0);
        c.desl.assign(fqact, fqact + size_t(nacao) * npoin * 3);
        c.reac.assign(setno, setno + size_t(nacao) * nboun * 3);
        c.esf.assign(ffact, ffact + size_t(nacao) * nelem * 6);
        fim_cargas();
        liberta_modelo();
        c.res = conteudo(res);
        c.des = conteudo(nome + ".DES");
        return c;
    }
};

bool iguais_bit_a_bit(const std::vector<double> &a, const std::vector<double> &b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST_F(Fator, ListingDrawingAndResultsAreThoseOfThePerActionElimination)
{
    // FATOR: two bays, two storeys, bars with rigid zones and hinges, three
    // actions (span loads; settlements of 10 mm, 0.002 rad and -5 mm; wind
    // and temperature), two combinations, and a pinned support. EXEMPLO: the
    // shipped example.
    const fs::path aqui = fs::path(__FILE__).parent_path();
    struct {
        fs::path pasta;
        const char *nome;
    } casos[] = {{aqui / "data_factor", "FATOR"},
                 {aqui.parent_path().parent_path() / "examples/DATA", "EXEMPLO"}};
    for (auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        corrida antes = corre(caso.pasta, caso.nome, comput_por_accao);
        corrida agora = corre(caso.pasta, caso.nome, comput);
        ASSERT_FALSE(HasFailure());
        EXPECT_TRUE(iguais_bit_a_bit(agora.desl, antes.desl));
        EXPECT_TRUE(iguais_bit_a_bit(agora.reac, antes.reac));
        EXPECT_TRUE(iguais_bit_a_bit(agora.esf, antes.esf));
        EXPECT_EQ(agora.res, antes.res);
        EXPECT_EQ(agora.des, antes.des);
        EXPECT_NE(agora.res.find("COMB"), std::string::npos);
    }
}

TEST_F(Fator, SettlementsComeOutAsPrescribed)
{
    // The comparison above is only as good as the run it compares: the
    // settled supports of FATOR move by exactly what the loads file says,
    // the pinned support's free rotation has no reaction, and the
    // settlements alone strain the frame.
    corrida c = corre(fs::path(__FILE__).parent_path() / "data_factor", "FATOR", comput);
    ASSERT_FALSE(HasFailure());
    auto d = [&](int accao, int no, int k) { return c.desl[(size_t(accao) * 9 + no - 1) * 3 + k]; };
    auto r = [&](int accao, int apoio, int k) { return c.reac[(size_t(accao) * 3 + apoio) * 3 + k]; };
    EXPECT_EQ(d(1, 2, 1), 0.01f);
    EXPECT_EQ(d(1, 3, 0), 0.002f);
    EXPECT_EQ(d(1, 3, 2), -0.005f);
    for (int a = 0; a < 3; a++) EXPECT_EQ(r(a, 1, 0), 0) << a;
    // No load in action 2: the reactions of the settlements are in balance.
    double v = 0, h = 0;
    for (int s = 0; s < 3; s++) {
        v += r(1, s, 1);
        h += r(1, s, 2);
    }
    EXPECT_NE(r(1, 0, 1), 0);
    EXPECT_NEAR(v, 0, 1e-3 * std::fabs(r(1, 0, 1)));
    EXPECT_NEAR(h, 0, 1e-3 * std::fabs(r(1, 0, 2)) + 1e-6);
}

TEST_F(Fator, EliminatedBandIsTheOneTheCombinedEliminationLeaves)
{
    // Long rows (LBAND 33, more than the vector width several times over)
    // with a ragged end: the band reduced alone equals, bit for bit, the one
    // the row-by-row elimination with a right-hand side leaves.
    std::string dat = "Faixa\n0\n";
    const int vaos = 9, pisos = 3, nos = (vaos + 1) * (pisos + 1);
    std::string barras, coords;
    int nb = 0;
    for (int p = 0; p <= pisos; p++)
        for (int v = 0; v <= vaos; v++) {
            int no = p * (vaos + 1) + v + 1;
            coords += std::to_string(no) + "\n" + std::to_string(4 * v) + " " + std::to_string(3 * p) + "\n";
            if (p < pisos)
                barras += std::to_string(++nb) + "\n" + std::to_string(no) + " " +
                          std::to_string(no + vaos + 1) + "\n";
            if (p > 0 && v < vaos)
                barras +=
                    std::to_string(++nb) + "\n" + std::to_string(no) + " " + std::to_string(no + 1) + "\n";
        }
    dat += std::to_string(nos) + " " + std::to_string(nb) + "\n" + barras + coords;
    dat +=
        std::to_string(vaos + 1) + " 1 3 3 0.2\n0 0\n30000000 0.09 0.000675 " + std::to_string(nb) + "\n0\n";
    for (int v = 1; v <= vaos + 1; v++) dat += std::to_string(v) + (v % 2 ? " 1 1 1\n" : " 1 1 0\n");
    escreve(pasta / "FAIXA.dat", dat);
    lista = std::fopen("FAIXA.RES", "w");
    ASSERT_EQ(daecon("FAIXA", lista), 0);
    ASSERT_EQ(mariec("FAIXA"), 0);
    ASSERT_EQ(LBAND, 33);
    std::vector<double> so(size_t(LBAND) * nsvab), junto(so.size()), aslod(nsvab, 1.0), pefix(nsvab, 0.001);
    ASSERT_EQ(le_astif(so.data(), "FAIXA"), 0);
    ASSERT_EQ(le_astif(junto.data(), "FAIXA"), 0);
    ASSERT_EQ(elimina_banda(so.data()), 0);
    ASSERT_EQ(gredoc_por_accao(junto.data(), aslod.data(), pefix.data()), 0);
    EXPECT_TRUE(iguais_bit_a_bit(so, junto));
    std::vector<double> reduzido(nsvab, 1.0);
    reduz_carga(so.data(), reduzido.data(), pefix.data());
    EXPECT_TRUE(iguais_bit_a_bit(reduzido, aslod));
}

TEST_F(Fator, PivotFailureIsReportedOnceBeforeAnyAction)
{
    // A cantilever without its support: the elimination fails at the pivot
    // test whatever the loads; the message and its origin are the earlier ones.
    std::string dat = conteudo(dados2() / "UMABARRA.dat");
    size_t apoio = dat.rfind("1 1 1 1");
    ASSERT_NE(apoio, std::string::npos);
    dat.replace(apoio, 7, "1 0 0 0");
    escreve(pasta / "SOLTA.dat", dat);
    escreve(pasta / "SOLTA.SOL", conteudo(dados2() / "UMABARRA.SOL"));
    le_estrutura("SOLTA");
    le_cargas("SOLTA");
    ASSERT_EQ(mariec("SOLTA"), 0);
    std::string ecra = erro_de([] { comput("SOLTA"); });
    EXPECT_NE(ecra.find("GREDOC"), std::string::npos);
    EXPECT_NE(ecra.find("Pivot incorrecto!"), std::string::npos);
}

}  // namespace
