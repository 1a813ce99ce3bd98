// The sparse factorisation for every action at once against Gaussian
// elimination in the band, action by action, as the solver did before (kept
// here as the reference, on the same assembled matrix): every result agrees
// to round-off, and so do the listing and the drawing description, but for
// the sign of values that are round-off themselves and print as zeros.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <vector>

#include "bench/portico_regular.h"
#include "kit/erro.h"
#include "solver/fios.h"
#include "solver/modulo3.h"
#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

namespace {

// Entries a row of the band: 3 x (the widest bar's node difference + 1).
int largura_banda()
{
    int maior = 0;
    for (int b = 0; b < nelem; b++) maior = std::max(maior, std::abs(lnods[2 * b] - lnods[2 * b + 1]));
    return 3 * (maior + 1);
}

// Forward elimination of the band (L entries a row, from the diagonal) and
// of aslod together, row by row.
int gredoc_banda(std::vector<double> &a, int L, double *aslod, const double *pefix)
{
    for (int ie = 0; ie < nsvab; ie++) {
        const double *linha = &a[size_t(ie) * L];
        int fim = std::min(ie + L, nsvab);
        if (ifpre[ie] == 0) {
            double pivot = linha[0];
            if (!(std::fabs(pivot) >= 1e-10)) return -1;
            for (int ir = ie + 1; ir < fim; ir++) {
                double factor = linha[ir - ie] / pivot;
                if (factor == 0) continue;
                double *outra = &a[size_t(ir) * L];
                for (int ic = ir; ic < fim; ic++) outra[ic - ir] = outra[ic - ir] - factor * linha[ic - ie];
                aslod[ir] = aslod[ir] - factor * aslod[ie];
            }
        } else if (ifpre[ie] == 1) {
            for (int ir = ie; ir < fim; ir++) aslod[ir] = aslod[ir] - pefix[ie] * linha[ir - ie];
        }
    }
    return 0;
}

// Back substitution of the eliminated band, with the reactions of the
// restrained rows.
void bak_banda(const std::vector<double> &a, int L, const double *aslod, const double *pefix, double *x,
               double *r)
{
    for (int n = nsvab - 1; n >= 0; n--) {
        const double *linha = &a[size_t(n) * L];
        double resid = aslod[n];
        for (int ic = n + 1; ic < std::min(n + L, nsvab); ic++) resid = resid - linha[ic - n] * x[ic];
        x[n] = r[n] = 0;
        if (ifpre[n] == 0) x[n] = resid / linha[0];
        else if (ifpre[n] == 1) {
            x[n] = pefix[n];
            r[n] = -resid;
        }
    }
}

// The earlier analysis: each action eliminates a fresh copy of the band.
int comput_na_banda(const char *)
{
    accao_trab w;
    if (!reserva_accao(w)) return -1;
    const int L = largura_banda();
    std::vector<double> banda(size_t(L) * nsvab);
    for (int i = 0; i < nsvab; i++)
        for (int j = i; j < std::min(i + L, nsvab); j++) banda[size_t(i) * L + j - i] = rigidez(i, j);
    for (int i = 0; i < nacao; i++) {
        carga_accao(i, w);
        std::vector<double> a = banda;
        size_t c = size_t(i) * nsvab;
        if (gredoc_banda(a, L, &w.aslod[c], &w.pefix[c]) != 0) return -1;
        bak_banda(a, L, &w.aslod[c], &w.pefix[c], &w.xdisp[c], &w.react[c]);
        if (recupera_accao(i, w) != 0) return -1;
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
        FILE *des = std::fopen((nome + ".DES").c_str(), "w");
        geom_des(des, coord, lnods, nelem, npoin, nandr, ntram);
        Mseccao(des, eleng, tipo_barra, matno, props, nelem, nprop, nmats);
        Apoio(des, nboun, ifpre, nores);
        EXPECT_EQ(intsol(g, n), 0);
        EXPECT_EQ(mariec(n), 0);
        fim_1();
        EXPECT_EQ(analise(n), 0);
        EXPECT_EQ(comsol(g, des), 0);
        std::fclose(g);
        std::fclose(des);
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

// The largest difference of a from b over the largest magnitude of b.
double desvio(const std::vector<double> &a, const std::vector<double> &b)
{
    double d = 0, m = 0;
    for (size_t k = 0; k < b.size(); k++) {
        d = std::max(d, std::fabs(a[k] - b[k]));
        m = std::max(m, std::fabs(b[k]));
    }
    return d / m;
}

// The text with a value that prints as zero written without its sign:
// "-0.000" becomes " 0.000" in the listing's aligned columns, "0.000000" in
// the drawing description's records.
std::string sem_sinal_de_zero(const std::string &t, const char *por)
{
    return std::regex_replace(t, std::regex("-(0\\.0+)(?![0-9])"), std::string(por) + "$1");
}

TEST_F(Fator, ResultsListingAndDrawingAgreeWithTheBandElimination)
{
    // FATOR: two bays, two storeys, bars with rigid zones and hinges, three
    // actions (span loads; settlements of 10 mm, 0.002 rad and -5 mm; wind
    // and temperature), two combinations, and a pinned support. EXEMPLO: the
    // shipped example, whose column 13 has a free top and no load: its end
    // forces are round-off either way.
    const fs::path aqui = fs::path(__FILE__).parent_path();
    struct {
        fs::path pasta;
        const char *nome;
    } casos[] = {{aqui / "data_factor", "FATOR"},
                 {aqui.parent_path().parent_path() / "examples/DATA", "EXEMPLO"}};
    for (auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        corrida antes = corre(caso.pasta, caso.nome, comput_na_banda);
        corrida agora = corre(caso.pasta, caso.nome, comput);
        ASSERT_FALSE(HasFailure());
        EXPECT_LT(desvio(agora.desl, antes.desl), 1e-12);
        EXPECT_LT(desvio(agora.reac, antes.reac), 1e-12);
        EXPECT_LT(desvio(agora.esf, antes.esf), 1e-12);
        EXPECT_EQ(sem_sinal_de_zero(agora.res, " "), sem_sinal_de_zero(antes.res, " "));
        EXPECT_EQ(sem_sinal_de_zero(agora.des, ""), sem_sinal_de_zero(antes.des, ""));
        EXPECT_NE(agora.res.find("COMB"), std::string::npos);
    }
}

TEST_F(Fator, ThreadsGiveTheOneThreadListingByteForByte)
{
    // A 60 x 60 frame: many fronts for the threads to share, and every
    // large table in several pieces of the threaded writing (2,048 rows):
    // 7,260 bars, 3,721 nodes, 2,420 lines of the bars' echo, 1,800 lines of
    // span loads. The assembly, the factorisation, the substitutions, the
    // end forces and the writing on 2, 3 and 8 threads give the one-thread
    // listing, drawing description and results to the last bit.
    const fs::path gerado = pasta / "gerado";
    fs::create_directory(gerado);
    fs::current_path(gerado);
    escreve_portico_dat({60, 60, 3}, "P");
    escreve_portico_sol({60, 60, 3}, "P");
    fs::current_path(pasta);
    corrida uma;
    for (int fios : {1, 2, 3, 8}) {
        SCOPED_TRACE(fios);
        fios_resolucao = fios;
        corrida agora = corre(gerado, "P", comput);
        fios_resolucao = 0;
        ASSERT_FALSE(HasFailure());
        if (fios == 1) uma = agora;
        EXPECT_EQ(std::memcmp(agora.desl.data(), uma.desl.data(), uma.desl.size() * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(agora.reac.data(), uma.reac.data(), uma.reac.size() * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(agora.esf.data(), uma.esf.data(), uma.esf.size() * sizeof(double)), 0);
        EXPECT_TRUE(agora.res == uma.res);
        EXPECT_TRUE(agora.des == uma.des);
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

TEST_F(Fator, PivotFailureIsReportedOnceBeforeAnyAction)
{
    // A cantilever without its support: the factorisation fails at the pivot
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
