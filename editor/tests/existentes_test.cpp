// Entries that start from a structure's stored files: every field offers its
// stored value, F10 keeps the rest of a screen, and the files written are
// those a full retyping of the same values writes.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include "editor/tests/exemplo_teste.h"
#include "model/real.h"
#include "model/tests/estruturas_teste.h"

using namespace quintaro;

namespace {

using namespace exemplo;

const std::string F10 = "{F10}";
// n Enter keys: a field kept, a confirmation, a choice left on its option.
std::string E(int n)
{
    std::string k;
    for (int i = 0; i < n; i++) k += "{Enter}";
    return k;
}

const std::vector<std::string> GEOMETRIA = {"dat", "cfg", "SEC"};
const std::vector<std::string> CARGAS = {"SOL"}, SISMO = {"SIS"};
const char *const NOTA = " Enter mantém o valor guardado; F10 mantém o resto da lista";

// A typed portal and a generated frame of two bays and one storey, with a
// T section and one given by A and I, thermal coefficients, bar lists, a
// removed beam, an added node and bar, and a bar with rigid zones: each typed
// anew from the main menu, as the stored files of the tests.
std::string gerado_teclas(const std::string &replace = "")
{
    std::string k = geometria("GERADO") + replace + sim("Portico gerado") + "S" + n("2") + sim("1") + n("0") +
                    sim("4") + sim("4") + SIM + n("0") + sim("3") + SIM + "N";
    k += n("1") + n("1") + sim("1");  // one bar removed, one node and one bar added
    k += n("2") + n("1") + sim("1") + n("7") + n("12") + sim("0") + n("5") + n("6") + sim("7") + "N";
    k += n("3") + n("2") + "{Enter}{Enter}" + sim("0.25");
    k += " {Enter}" + sim("B30") + sim("A500") + n("1") + n("0.3") + n("1") + n("0.2") + n("0.05") +
         n("0.00001") + sim("3");
    k += "  {Enter}" + sim("B20") + sim("A235") + n("0.15") + n("0.003125") + n("0.04") + n("0.000012") +
         sim("2");
    k += sim("4") + sim("5") + SIM;
    k += sim("1") + n("1") + sim("1") + n("2") + n("0.2") + n("0.2") + sim("0.1");
    for (const char *no : {"1", "3", "5"}) k += n(no) + n("1") + n("1") + sim("1");
    return k;
}

// A frame of one bay of 4 m and storeys of 3 m, fixed at its two feet.
std::string torre_teclas(int andares, const std::string &replace = "")
{
    std::string k = geometria("TORRE") + replace + sim("Torre") + "S" + n("1") +
                    sim(std::to_string(andares)) + n("0") + sim("4") + SIM + n("0");
    for (int i = 0; i < andares; i++) k += sim("3");
    k += SIM + "N" + n("0") + n("0") + sim("0") + "N";
    k += n("2") + n("1") + NAO + "{Down}{Down}{Enter}" + sim("0.2");
    k += SIM + sim("B25") + sim("A400") + n("0.3") + n("0.3") + sim("0.03") + sim("0");
    for (const char *no : {"1", "2"}) k += n(no) + n("1") + n("1") + sim("1");
    return k;
}

std::string portal_teclas(const std::map<std::string, std::string> &troca = {})
{
    return chaves(portal_passos("PORTAL"), "", "", troca);
}

// The keys the notation holds.
int conta_teclas(const std::string &k)
{
    key_queue_clear();
    EXPECT_TRUE(key_push_notation(k));
    int n = key_queued();
    key_queue_clear();
    return n;
}

struct Existentes : Entrada {
    void SetUp() override
    {
        Entrada::SetUp();
        for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC", "EXEMPLO.SOL", "EXEMPLO.SIS"})
            fs::copy_file(exemplos() / f, data / f);
        poe("VIGA.dat", VIGA);
    }
    std::string original(const char *f) { return read_file((exemplos() / f).string()); }
    // The screen of the editor program run on keys, as it stood when they
    // ran out (its last wait for a key), in UTF-8.
    std::string tela_programa(const std::string &keys)
    {
        write_file((suite / "tela.keys").string(), keys);
        std::string cmd = "cd '" + suite.string() +
                          "' && KORVAN_KEYS=tela.keys KORVAN_SCREEN=tela.txt " QUINTARO_EXE
                          " >/dev/null 2>&1";
        EXPECT_NE(std::system(cmd.c_str()), -1);
        return read_file((suite / "tela.txt").string());
    }
    // What a field shows on a screen t: the text after the first '=' or ':'
    // that follows marca (plain letters), to the window's frame (the first
    // character that is not a plain one), without the blanks around it.
    static std::string campo(const std::string &t, const std::string &marca)
    {
        size_t p = t.find(marca);
        if (p == std::string::npos) return "<no " + marca + ">";
        p = t.find_first_of("=:", p) + 1;
        std::string v = t.substr(p, t.find('\n', p) - p);
        v.resize(std::find_if(v.begin(), v.end(), [](char c) { return (unsigned char)c >= 0x80; }) -
                 v.begin());
        v.erase(0, v.find_first_not_of(' '));
        v.erase(v.find_last_not_of(' ') + 1);
        return v;
    }
    // Whether the Message line of screen t tells F10.
    static bool diz_f10(const std::string &t)
    {
        std::istringstream in(t);
        std::string linha;
        for (int r = 0; r <= 23; r++) std::getline(in, linha);
        return linha.find("o valor guardado; F10 ") != std::string::npos &&
               linha.find("o resto da lista") != std::string::npos;
    }
    // The files nome.ext of exts as they stand.
    std::map<std::string, std::string> ficheiros(const std::string &nome,
                                                 const std::vector<std::string> &exts)
    {
        std::map<std::string, std::string> m;
        for (const std::string &e : exts)
            m[e] = fs::exists(data / (nome + "." + e)) ? le(nome + "." + e) : "";
        return m;
    }
    void poe_ficheiros(const std::string &nome, const std::map<std::string, std::string> &m)
    {
        for (const auto &[e, texto] : m) poe(nome + "." + e, texto);
    }
    // Runs a whole entry from the main menu and EXIT; its files.
    std::map<std::string, std::string> entrada(const std::string &keys, const std::string &nome,
                                               const std::vector<std::string> &exts)
    {
        EXPECT_TRUE(completa(keys)) << mensagem() << "\n" << tela();
        return ficheiros(nome, exts);
    }
    // An edit from the stored files, and a full retyping on the same stored
    // files: the files of both.
    std::pair<std::map<std::string, std::string>, std::map<std::string, std::string>>
    compara(const std::string &edita, const std::string &redigita, const std::string &nome,
            const std::vector<std::string> &exts)
    {
        auto antes = ficheiros(nome, exts);
        auto editados = entrada(edita, nome, exts);
        poe_ficheiros(nome, antes);
        auto redigitados = entrada(redigita, nome, exts);
        poe_ficheiros(nome, antes);
        return {editados, redigitados};
    }
};

}  // namespace

// Enter and F10 only: the files as they were, byte for byte, for the shipped
// example's geometry, loads and seismic data and for structures, loads and
// seismic data of every kind the editor writes.
TEST_F(Existentes, ChangingNothingWritesTheSameFiles)
{
    ASSERT_TRUE(completa(portal()));
    ASSERT_TRUE(completa(gerado_teclas()));
    poe("VIGA.SOL", VIGA_DEZ_TIPOS);
    const struct {
        const char *caso, *nome;
        std::vector<std::string> exts;
        std::string teclas;
    } casos[] = {
        {"the example's geometry, F10 at each screen", "EXEMPLO", GEOMETRIA,
         geometria("EXEMPLO") + ALTERA + F10 + "{Enter}" + F10 + F10 + F10 + "N" + F10 + "N" + F10 + F10 +
             F10 + F10 + F10},
        {"the example's geometry, Enter at every field and question", "EXEMPLO", GEOMETRIA,
         geometria("EXEMPLO") + ALTERA + E(20) + "N" + E(8) + "N" + E(127)},
        {"a typed portal, Enter only", "PORTAL", GEOMETRIA,
         geometria("PORTAL") + ALTERA + E(34) + "N" + E(27)},
        {"a typed portal, F10", "PORTAL", GEOMETRIA,
         geometria("PORTAL") + ALTERA + F10 + F10 + F10 + F10 + F10 + "N" + F10 + F10 + F10 + F10},
        {"a generated frame of every section shape, F10", "GERADO", GEOMETRIA,
         geometria("GERADO") + ALTERA + F10 + F10 + F10 + F10 + F10 + "N" + F10 + "N" + F10 + F10 + F10 +
             F10 + F10},
        {"the example's loads, F10", "EXEMPLO", CARGAS, solicitacoes("EXEMPLO") + ALTERA + F10 + F10 + F10},
        {"the example's loads, Enter only", "EXEMPLO", CARGAS, solicitacoes("EXEMPLO") + ALTERA + E(124)},
        {"the ten load types, Enter only", "VIGA", CARGAS, solicitacoes("VIGA") + ALTERA + E(100)},
        {"the example's seismic data, F10", "EXEMPLO", SISMO,
         sismo("EXEMPLO") + ALTERA + F10 + F10 + F10 + F10 + F10 + F10},
        {"the example's seismic data, Enter only", "EXEMPLO", SISMO, sismo("EXEMPLO") + ALTERA + E(23)},
    };
    for (const auto &c : casos) {
        auto antes = ficheiros(c.nome, c.exts);
        EXPECT_EQ(entrada(c.teclas, c.nome, c.exts), antes) << c.caso;
    }
    // The typed portal's bars and nodes written in another order: that order.
    std::string dat = troca_teste(le("PORTAL.dat"), "1\n1 2\n2\n2 3\n3\n4 3\n", "3\n4 3\n1\n1 2\n2\n2 3\n");
    poe("PORTAL.dat", troca_teste(dat, "1\n0.000000 0.000000\n2\n0.000000 3.000000\n",
                                  "2\n0.000000 3.000000\n1\n0.000000 0.000000\n"));
    auto antes = ficheiros("PORTAL", GEOMETRIA);
    EXPECT_EQ(
        entrada(geometria("PORTAL") + ALTERA + F10 + F10 + F10 + F10 + F10 + "N" + F10 + F10 + F10 + F10,
                "PORTAL", GEOMETRIA),
        antes);
    // Wind (its five screens), the Rayleigh method and a static analysis of a
    // structure of walls (six).
    const std::pair<const char *, int> sis[] = {
        {"3\n9.000000\n3.000000 3.000000 3.000000 \n0\n10.000000 10.000000\nB\n1\n", 5},
        {"2\n7.000000\n3.000000 4.000000 \n1\n0\n1e-07 80.000000 \nC\n2 5\n1.500000\n", 6},
        {"1\n3.000000\n3.000000 \n1\n1\n100.000000 \nA\n3 3\n12.000000\n", 6},
    };
    for (const auto &[texto, ecras] : sis) {
        poe("PORT.SIS", texto);
        std::string k = sismo("PORT") + ALTERA;
        for (int i = 0; i < ecras; i++) k += F10;
        EXPECT_TRUE(completa(k)) << texto;
        EXPECT_EQ(le("PORT.SIS"), texto);
    }
}

// Every real of the shipped example and of the stored files of the tests,
// read back as the readers read it and written again, is the same text: a
// value kept is written as it stands.
TEST_F(Existentes, StoredRealsAreWrittenAgainAsTheyStand)
{
    std::vector<std::string> textos = {PORTAL_TESTE, GERADO_TESTE, VIGA, VIGA_DEZ_TIPOS};
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC", "EXEMPLO.SOL", "EXEMPLO.SIS"})
        textos.push_back(le(f));
    int reais = 0;
    for (const std::string &t : textos) {
        std::istringstream in(t);
        for (std::string tok; in >> tok;) {
            char *fim;
            float v = std::strtof(tok.c_str(), &fim);
            if (*fim || tok.find_first_of(".e") == std::string::npos) continue;
            EXPECT_EQ(real_texto(v), tok);
            reais++;
        }
    }
    EXPECT_GT(reais, 100);
}

// One value changed from the stored files: the files of a full retyping
// with that value. The shipped example's three cases are those of the
// README, whose key counts (from the main menu to the completed entry) are
// printed here.
TEST_F(Existentes, AChangeGivesTheFilesOfAFullRetyping)
{
    variante seis;
    seis.vaos = {"5", "6"};
    // A span of bay 2 of 6 m instead of 5.
    std::string vao = geometria("EXEMPLO") + ALTERA + F10 + "{Enter}" + F10 + "{Enter}" + E(2) + "6" + F10 +
                      SIM + F10 + "N" + F10 + "N" + F10 + F10 + F10 + F10 + F10;
    // The dead load on bar 4 of 30 kN/m instead of 25.
    std::string carga = solicitacoes("EXEMPLO") + ALTERA + E(2) + E(2) + E(2) + E(2) + E(1) + E(2) + "30" +
                        F10 + SIM + F10 + F10;
    // The weight of storey 3 of 150 kN instead of 125.
    std::string peso = sismo("EXEMPLO") + ALTERA + F10 + F10 + F10 + F10 + E(4) + "150" + F10 + SIM + F10;
    variante viga;
    viga.h_viga = "0.55";
    // Section type 2, the beams, 0.55 m deep.
    std::string seccao = geometria("EXEMPLO") + ALTERA + F10 + "{Enter}" + F10 + F10 + F10 + "N" + F10 + "N" +
                         F10 + E(10) + E(5) + E(1) + "0.55" + F10 + SIM + F10 + F10 + F10;
    const struct {
        const char *caso, *nome;
        std::vector<std::string> exts;
        std::string edita, redigita;
        bool readme;
    } casos[] = {
        {"geometry: a span", "EXEMPLO", GEOMETRIA, vao, geometria_teclas(seis, NOVO), true},
        {"loads: a load value", "EXEMPLO", CARGAS, carga,
         solicitacoes("EXEMPLO") + NOVO + cargas_teclas("30"), true},
        {"seismic data: a storey weight", "EXEMPLO", SISMO, peso,
         sismo("EXEMPLO") + NOVO + sismo_teclas({"250", "250", "150"}), true},
        {"geometry: a section", "EXEMPLO", GEOMETRIA, seccao, geometria_teclas(viga, NOVO), false},
    };
    for (const auto &c : casos) {
        auto [editados, redigitados] = compara(c.edita, c.redigita, c.nome, c.exts);
        EXPECT_EQ(editados, redigitados) << c.caso;
        EXPECT_NE(editados, ficheiros(c.nome, c.exts)) << c.caso << ": nothing changed";
        if (!c.readme) continue;
        int teclas = conta_teclas(c.edita);
        std::cout << "keys, " << c.caso << ": " << teclas << " (typed anew: " << conta_teclas(c.redigita)
                  << ")\n";
        // What the README promises of a change to the example.
        EXPECT_LE(teclas, 30) << c.caso;
    }
}

// A typed structure: one node moved (brought forward by its number, the
// rest kept with F10), a bar added; a generated frame less a storey. Counts
// changed keep the records that remain and ask the new ones.
TEST_F(Existentes, RecordsKeptChangedAddedAndDropped)
{
    ASSERT_TRUE(completa(portal()));
    ASSERT_TRUE(completa(torre_teclas(2)));
    const std::string inicio = geometria("PORTAL") + ALTERA + F10 + "{Enter}";
    const std::string fim = "N" + F10 + F10 + F10 + F10;
    // Node 3 at (4, 3.5): typed first, the others kept after it.
    std::string no = inicio + F10 + F10 + n("3") + "{Enter}" + "3.5" + F10 + SIM + fim;
    std::string no_redigitado = portal_teclas({{"nome", geometria("PORTAL") + NOVO},
                                               {"no1", n("3") + n("4") + sim("3.5")},
                                               {"no2", n("1") + n("0") + sim("0")},
                                               {"no3", n("2") + n("0") + sim("3")}});
    // A fourth bar, from node 1 to node 3.
    std::string barra = inicio + "{Enter}" + "4{Enter}" + SIM + F10 + n("4") + n("1") + sim("3") + F10 + fim;
    std::string barra_redigitada =
        portal_teclas({{"nome", geometria("PORTAL") + NOVO},
                       {"contagens", n("4") + sim("4")},
                       {"barra3", n("3") + n("4") + sim("3") + n("4") + n("1") + sim("3")}});
    // One storey instead of two: its height kept, the other's dropped.
    std::string andar = geometria("TORRE") + ALTERA + F10 + "{Enter}" + "{Enter}1{Enter}" + SIM + F10 + F10 +
                        "N" + F10 + "N" + F10 + F10 + F10 + F10;
    // Node 3 moved onto node 2's place: node 2, when F10 would keep it, is
    // refused and asked, and given (0, 4).
    std::string sobre =
        inicio + F10 + F10 + n("3") + "0" + F10 + SIM + AVISO + E(2) + n("4") + SIM + E(3) + SIM + fim;
    std::string sobre_redigitado = portal_teclas({{"nome", geometria("PORTAL") + NOVO},
                                                  {"no1", n("3") + n("0") + sim("3")},
                                                  {"no2", n("1") + n("0") + sim("0")},
                                                  {"no3", n("2") + n("0") + sim("4")}});
    // A changed node refused with Não, then given again: asked afresh, its
    // stored values offered.
    std::string nao = inicio + F10 + F10 + n("3") + "{Enter}" + "9" + F10 + NAO + n("3") + "{Enter}" + "3.5" +
                      F10 + SIM + fim;
    const struct {
        const char *caso, *nome;
        std::string edita, redigita;
    } casos[] = {
        {"a node moved", "PORTAL", no, no_redigitado},
        {"a kept node refused", "PORTAL", sobre, sobre_redigitado},
        {"a changed node refused with Não", "PORTAL", nao, no_redigitado},
        {"a bar added", "PORTAL", barra, barra_redigitada},
        {"a storey removed", "TORRE", andar, torre_teclas(1, NOVO)},
    };
    for (const auto &c : casos) {
        auto [editados, redigitados] = compara(c.edita, c.redigita, c.nome, GEOMETRIA);
        EXPECT_EQ(editados, redigitados) << c.caso;
        EXPECT_NE(editados, ficheiros(c.nome, GEOMETRIA)) << c.caso << ": nothing changed";
    }
}

// A stored file the readers refuse: its numbered error, then the entry
// starts empty as a new one (a refused sections file: the sections alone
// are asked afresh). Nothing is written until the entry completes.
TEST_F(Existentes, ARefusedStoredFileGivesItsErrorAndAnEmptyEntry)
{
    const struct {
        const char *ficheiro, *de, *para;
        std::string teclas, erro;
        const char *campo, *valor;  // the first field of the entry, as it shows
    } casos[] = {
        {"EXEMPLO.dat", "3 2 3 3 0.200000", "3 2 3 3 0.600000", geometria("EXEMPLO") + ALTERA,
         "DAECON : Mal introdução dados!", "lculo", ""},
        {"EXEMPLO.SEC", "13.300000", "-13.300000", geometria("EXEMPLO") + ALTERA,
         "SECCOES : Mal introdução dados!", "lculo", "Portico 2 tramos x 3 andares - exemplo"},
        {"EXEMPLO.SOL", "4\n1 25.000000", "40\n1 25.000000", solicitacoes("EXEMPLO") + ALTERA,
         "C_INTSOL : Carga incorrecta!", "mero de A", ""},
        {"EXEMPLO.SIS", "A\n", "E\n", sismo("EXEMPLO") + ALTERA, "C_ORBEXA : Mal introdução dados!",
         "Andares da Estrutura", ""},
    };
    for (const auto &c : casos) {
        const std::string bom = le(c.ficheiro), mau = troca_teste(bom, c.de, c.para);
        poe(c.ficheiro, mau);
        EXPECT_EQ(corre(c.teclas), 2) << c.ficheiro;  // the keys run out at the report
        EXPECT_NE(mensagem().find(c.erro), std::string::npos) << c.ficheiro << ": " << mensagem();
        // The keys run out at the entry's first field; F10 is told only while
        // stored data are offered.
        std::string t = tela_programa(c.teclas + AVISO);
        EXPECT_EQ(campo(t, c.campo), c.valor) << c.ficheiro << "\n" << t;
        EXPECT_EQ(diz_f10(t), *c.valor != 0) << c.ficheiro << "\n" << t;
        EXPECT_EQ(le(c.ficheiro), mau) << c.ficheiro;
        poe(c.ficheiro, bom);
    }
    // The geometry from a refused sections file: every section asked as new.
    poe("EXEMPLO.SEC", troca_teste(le("EXEMPLO.SEC"), "13.300000", "-13.300000"));
    std::string k = geometria("EXEMPLO") + ALTERA + AVISO + F10 + "{Enter}" + F10 + F10 + F10 + "N" + F10 +
                    "N" + F10 + exemplo::seccao("0.3", "0.4", "9") + exemplo::seccao("0.25", "0.5", "5") +
                    F10 + F10 + F10;
    ASSERT_TRUE(completa(k)) << tela();
    for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC"}) EXPECT_EQ(le(f), original(f)) << f;
}

// Escape where an entry from the stored files can be left: the old files
// stay byte for byte.
TEST_F(Existentes, EscapeAtEachLevelLeavesTheOldFiles)
{
    const std::string g = geometria("EXEMPLO") + ALTERA, c = solicitacoes("EXEMPLO") + ALTERA,
                      s = sismo("EXEMPLO") + ALTERA;
    const std::pair<const char *, std::string> casos[] = {
        {"title", g + "{Esc}"},
        {"generation question", g + F10 + "{Esc}"},
        {"bays", g + F10 + "{Enter}{Esc}"},
        {"span", g + F10 + "{Enter}" + F10 + "{Enter}{Esc}"},
        {"concrete class", g + F10 + "{Enter}" + F10 + F10 + F10 + "N" + F10 + "N" + F10 + "{Enter}{Esc}"},
        {"number of actions", c + "{Esc}"},
        {"action name", c + E(2) + "{Esc}"},
        {"type menu ESC", c + E(6) + std::string(10, ' ') + "{Enter}"},
        {"group count", c + E(8) + "{Esc}"},
        {"characteristic results", c + F10 + "{Esc}"},
        {"combinations", c + F10 + F10 + "{Esc}"},
        {"number of storeys", s + "{Esc}"},
        {"analysis popup", s + F10 + F10 + "{Esc}"},
    };
    for (const auto &[nivel, teclas] : casos) {
        EXPECT_EQ(corre(teclas), 2) << nivel;  // the keys run out at the main menu
        for (const char *f : {"EXEMPLO.dat", "EXEMPLO.cfg", "EXEMPLO.SEC", "EXEMPLO.SOL", "EXEMPLO.SIS"})
            EXPECT_EQ(le(f), original(f)) << nivel << " " << f;
        EXPECT_NE(mensagem().find("Entrada abandonada : ficheiros anteriores intactos"), std::string::npos)
            << nivel << ": " << mensagem();
    }
}

// What the screens offer: the stored values in the fields and after the
// questions, the keys on the Message line while the entry runs, and gone
// once it is complete.
TEST_F(Existentes, TheScreensShowTheStoredValuesAndTheKeys)
{
    const std::string g = geometria("EXEMPLO") + ALTERA;
    std::string t = tela_programa(g);
    EXPECT_EQ(campo(t, "lculo"), "Portico 2 tramos x 3 andares - exemplo") << t;
    EXPECT_TRUE(diz_f10(t)) << t;
    t = tela_programa(g + F10);
    EXPECT_NE(t.find("(GAUTO)  (S/N) ? S"), std::string::npos) << t;
    EXPECT_TRUE(diz_f10(t)) << t;
    t = tela_programa(g + F10 + "{Enter}" + F10 + "{Enter}");
    EXPECT_EQ(campo(t, " L ( 1 )"), "5") << t;
    // A stored real as it would be typed, not with an exponent.
    t = tela_programa(sismo("EXEMPLO") + ALTERA + F10 + F10 + F10 + F10);
    EXPECT_EQ(campo(t, "Andar 1"), "250") << t;
    // Once the entry is complete: the notice, and F10 no more.
    t = tela_programa(g + F10 + "{Enter}" + F10 + F10 + F10 + "N" + F10 + "N" + F10 + F10 + F10 + F10 + F10);
    EXPECT_NE(t.find("SUCESS!!"), std::string::npos) << t;
    EXPECT_FALSE(diz_f10(t)) << t;
    // A new entry offers nothing and tells no keys.
    t = tela_programa(geometria("EXEMPLO") + NOVO);
    EXPECT_EQ(campo(t, "lculo"), "") << t;
    EXPECT_FALSE(diz_f10(t)) << t;
}

// The last node of a beam of 100 typed nodes moved: a few keys, the file a
// full retyping (that node first) writes.
TEST_F(Existentes, OneNodeOfAHundred)
{
    auto viga = [](int primeiro, const char *y) {
        std::string k = sim("Viga longa") + "N" + n("100") + sim("99");
        for (int b = 1; b <= 99; b++)
            k += n(std::to_string(b)) + n(std::to_string(b)) + sim(std::to_string(b + 1));
        for (int i = 0; i < 100; i++) {
            int no = (primeiro + i - 1) % 100 + 1;
            k += n(std::to_string(no)) + n(std::to_string(no)) + sim(no == 100 ? y : "0");
        }
        k += "N" + n("2") + n("1") + NAO + "{Down}{Down}{Enter}" + sim("0.2");
        k += SIM + sim("B25") + sim("A400") + n("0.3") + n("0.5") + sim("0.03") + sim("0");
        return k + n("1") + n("1") + n("1") + sim("1") + n("100") + n("1") + n("1") + sim("1");
    };
    ASSERT_TRUE(completa(geometria("VIGA100") + viga(1, "0")));
    std::string edita = geometria("VIGA100") + ALTERA + F10 + "{Enter}" + F10 + F10 + n("100") + "{Enter}" +
                        "1" + F10 + SIM + "N" + F10 + F10 + F10 + F10;
    auto [editados, redigitados] =
        compara(edita, geometria("VIGA100") + NOVO + viga(100, "1"), "VIGA100", GEOMETRIA);
    EXPECT_EQ(editados, redigitados);
    EXPECT_NE(editados, ficheiros("VIGA100", GEOMETRIA));
    std::cout << "keys, the last of 100 nodes: " << conta_teclas(edita) << "\n";
}
