// The structure file's reader against hand-worked models and the table of
// damaged files, how much of a file each part reads, and the record writers
// giving back the bytes the reader takes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/estrutura.h"
#include "model/tests/estruturas_teste.h"
#include "platform/tests/memfile.h"

namespace {

recusa le(const std::string &texto, modelo &m, parte p = parte::tudo)
{
    return read_from(texto, [&](FILE *f) { return le_estrutura(f, m, p); });
}

TEST(Estrutura, TypedPortalFillsTheModel)
{
    modelo m;
    ASSERT_FALSE(le(PORTAL_TESTE, m));
    EXPECT_STREQ(m.title, "Portico de ensaio");
    EXPECT_EQ(m.inget, 0);
    EXPECT_EQ(m.npoin, 4);
    EXPECT_EQ(m.nelem, 3);
    EXPECT_EQ(m.nboun, 2);
    EXPECT_EQ(m.nmats, 2);
    EXPECT_EQ(m.nprop, 4);
    EXPECT_EQ(m.noutp, 3);
    EXPECT_EQ(m.poisson, 0.2f);
    EXPECT_EQ(m.lnods, (std::vector<int>{1, 2, 2, 3, 3, 4}));
    EXPECT_EQ(m.coord, (std::vector<float>{0, 0, 0, 3, 4, 3, 4, 0}));
    EXPECT_EQ(m.props[4], 2e7f);
    EXPECT_EQ(m.props[7], 0.000012f);
    EXPECT_EQ(m.Tipo_sec, (std::vector<int>{0, 1}));
    EXPECT_EQ(m.neetm, (std::vector<int>{2, 1}));
    EXPECT_EQ(m.matno, (std::vector<int>{1, 2, 1}));
    ASSERT_EQ(m.tipos.size(), 2u);
    EXPECT_EQ(m.tipos[1].tipo, 0);
    EXPECT_EQ(m.tipos[1].barras[0].barra, 3);
    EXPECT_EQ(m.tipo_barra, (std::vector<int>{0, 1, 0}));
    // Column 3 m; the beam 4 m less its zones of 0.2 and 0.3; the plain
    // column keeps its whole length, its zones as read.
    EXPECT_EQ(m.eleng, (std::vector<float>{3, 0, 0, 3.5f, 0.2f, 0.3f, 3, 0.1f, 0.1f}));
    EXPECT_EQ(m.garea, (std::vector<float>{0, 0.1f, 0}));
    EXPECT_EQ(m.ifpre, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(m.nores, (std::vector<int>{0, 3}));
    EXPECT_EQ(m.barras_mat, (std::vector<std::vector<int>>{{}, {2}}));
}

// The order of the records a typed geometry was written in, which the
// editor keeps when it writes the file again.
TEST(Estrutura, TypedRecordsKeepTheirOrder)
{
    std::string texto = troca_teste(PORTAL_TESTE, "1\n1 2\n2\n2 3\n3\n3 4\n", "3\n3 4\n1\n1 2\n2\n2 3\n");
    texto = troca_teste(texto, "1\n0.000000 0.000000\n2\n0.000000 3.000000\n",
                        "2\n0.000000 3.000000\n1\n0.000000 0.000000\n");
    modelo m;
    ASSERT_FALSE(le(texto, m));
    EXPECT_EQ(m.barras_lidas, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(m.nos_lidos, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(m.lnods, (std::vector<int>{1, 2, 2, 3, 3, 4}));
}

TEST(Estrutura, GeneratedFrameKeepsItsDescription)
{
    modelo m;
    ASSERT_FALSE(le(GERADO_TESTE, m));
    EXPECT_EQ(m.inget, 1);
    EXPECT_EQ(m.npoin, 7);
    EXPECT_EQ(m.nelem, 5);
    // Bars 1-2, 2-4, 3-4 and 5-6 of the grid without the top beam of bay 2,
    // then the added bar from node 6 to node 7.
    EXPECT_EQ(m.lnods, (std::vector<int>{1, 2, 2, 4, 3, 4, 5, 6, 6, 7}));
    EXPECT_EQ(m.coord[12], 12);
    EXPECT_EQ(m.eleng[12], 5);
    const descricao &d = m.gerador;
    EXPECT_EQ(d.g.ntram, 2);
    EXPECT_EQ(d.g.nelei, 1);
    EXPECT_EQ(d.vaos, (std::vector<float>{4, 4}));
    EXPECT_EQ(d.alturas, (std::vector<float>{3}));
    ASSERT_EQ(d.retiradas.size(), 1u);
    EXPECT_EQ(d.retiradas[0].tramo, 2);
    ASSERT_EQ(d.nos.size(), 1u);
    EXPECT_EQ(d.nos[0].j, 6);
    EXPECT_EQ(d.nos[0].x, 12);
    EXPECT_TRUE(m.tipos.empty());
    EXPECT_TRUE(m.garea.empty());
    EXPECT_EQ(m.nores, (std::vector<int>{0, 2, 4}));
}

TEST(Estrutura, ValidFilesAreRead)
{
    for (const auto &[caso, texto] : estruturas_validas()) {
        modelo m;
        recusa r = le(texto, m);
        EXPECT_FALSE(r) << caso << ": " << r.codigo << " " << r.rotina;
    }
}

TEST(Estrutura, DamagedFilesAreRefusedWithTheirRoutinesErrors)
{
    for (const estrutura_danificada &c : estruturas_danificadas()) {
        modelo m;
        recusa r = le(c.texto, m);
        EXPECT_EQ(r.codigo, c.codigo) << c.caso;
        EXPECT_STREQ(r.rotina ? r.rotina : "", c.rotina) << c.caso;
    }
}

TEST(Estrutura, AFrameTooLargeIsOutOfMemoryBeforeAnythingIsAllocated)
{
    // A grid of more than 2^20 nodes.
    modelo m;
    recusa r = le("G\n1\n1100 1000 0 0 0\n", m);
    EXPECT_EQ(r.codigo, 11);
    EXPECT_STREQ(r.rotina, "DAECON");
    EXPECT_TRUE(m.coord.empty());
}

TEST(Estrutura, EachPartReadsAsFarAsItShould)
{
    // The typed geometry alone, as the editor has it before the counts: the
    // geometry part reads it, the whole file would be cut short.
    const std::string geometria = PORTAL_TESTE.substr(0, PORTAL_TESTE.find("2 2 4 3"));
    modelo m;
    EXPECT_FALSE(le(geometria, m, parte::geometria));
    EXPECT_EQ(m.eleng[3], 4);  // no bar types read: node to node
    EXPECT_EQ(le(geometria, m).codigo, 3);
    // A whole file read for its geometry is checked whole.
    const std::string e_negativo = troca_teste(PORTAL_TESTE, "30000000.000000 0.090000", "-1.0 0.090000");
    EXPECT_EQ(le(e_negativo, m, parte::geometria).codigo, 3);
    // The grid of a generated frame before its changes are written: the
    // grid part reads it, with all 6 nodes and 5 bars; the geometry needs
    // the change counts.
    const std::string grelha =
        troca_teste(GERADO_TESTE, "2 1 1 1 1", "2 1 0 0 0").substr(0, GERADO_TESTE.find("1 1 1\n2 1 1"));
    ASSERT_FALSE(le(grelha, m, parte::grelha));
    EXPECT_EQ(m.npoin, 6);
    EXPECT_EQ(m.nelem, 5);
    EXPECT_EQ(le(grelha, m, parte::geometria).rotina, std::string("GAUTO"));
    // The grid part of a whole generated file is its grid.
    ASSERT_FALSE(le(GERADO_TESTE, m, parte::grelha));
    EXPECT_EQ(m.nelem, 5);
    EXPECT_EQ(m.lnods[6], 4);  // bar 4 still the top beam of bay 2
}

TEST(Estrutura, RigidZonesFitTheBar)
{
    // Types 1 to 4 keep a flexible part; a plain bar's zones may fill it.
    EXPECT_TRUE(zonas_cabem(1, 4, 1.9f, 2));
    EXPECT_FALSE(zonas_cabem(1, 4, 2, 2));
    EXPECT_FALSE(zonas_cabem(4, 4, 0, 4.5f));
    EXPECT_TRUE(zonas_cabem(0, 4, 2, 2));
    EXPECT_FALSE(zonas_cabem(0, 4, 2, 2.5f));
    EXPECT_EQ(comprimento_barra(2, 4, 0.5f, 1), 2.5f);
    EXPECT_EQ(comprimento_barra(0, 4, 0.5f, 1), 4);
}

TEST(Estrutura, RecordWritersGiveBackTheFileTheReaderTakes)
{
    modelo p;
    ASSERT_FALSE(le(PORTAL_TESTE, p));
    std::string portal = written_by([&](FILE *f) {
        escreve_titulo(f, "Portico_de_ensaio");
        escreve_inget(f, 0);
        escreve_contagens(f, p.npoin, p.nelem);
        for (int b = 1; b <= p.nelem; b++) escreve_barra(f, b, p.lnods[2 * b - 2], p.lnods[2 * b - 1]);
        for (int n = 1; n <= p.npoin; n++) escreve_no(f, n, p.coord[2 * n - 2], p.coord[2 * n - 1]);
        escreve_dados(f, p.nboun, p.nmats, p.nprop, p.noutp, p.poisson);
        for (int j = 0; j < p.nmats; j++)
            escreve_material(f, j, p.Tipo_sec[j], &p.props[j * p.nprop], p.nprop, p.neetm[j]);
        escreve_barras_mat(f, {2});
        escreve_ntipos(f, int(p.tipos.size()));
        for (const grupo_tipo &g : p.tipos) {
            escreve_grupo(f, g.tipo, int(g.barras.size()));
            for (const barra_tipo &b : g.barras) escreve_barra_tipo(f, b);
        }
        for (int s = 0; s < p.nboun; s++) escreve_apoio(f, p.nores[s] + 1, &p.ifpre[3 * p.nores[s]]);
    });
    EXPECT_EQ(portal, PORTAL_TESTE);
    modelo g;
    ASSERT_FALSE(le(GERADO_TESTE, g));
    const descricao &d = g.gerador;
    std::string gerado = written_by([&](FILE *f) {
        escreve_titulo(f, "Portico_gerado");
        escreve_inget(f, 1);
        escreve_grelha(f, d.g);
        escreve_descricao_teste(f, d);
        escreve_dados(f, g.nboun, g.nmats, g.nprop, g.noutp, g.poisson);
        escreve_material(f, 0, g.Tipo_sec[0], g.props.data(), g.nprop, g.neetm[0]);
        escreve_ntipos(f, 0);
        for (int s = 0; s < g.nboun; s++) escreve_apoio(f, g.nores[s] + 1, &g.ifpre[3 * g.nores[s]]);
    });
    EXPECT_EQ(gerado, GERADO_TESTE);
}

}  // namespace
