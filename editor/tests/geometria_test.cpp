// Structures typed or generated on the editor's screens: the files written,
// and the solver's run on them.
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "editor/tests/editor_teste.h"

using namespace quintaro;

namespace {

using namespace teclas;

const char *const PORTAL_DAT =
    "Portal_simples\n0\n4 3\n1\n1 2\n2\n2 3\n3\n4 3\n"
    "1\n0.000000 0.000000\n2\n0.000000 3.000000\n3\n4.000000 3.000000\n4\n4.000000 0.000000\n"
    "2 1 3 3 0.200000\n0 0\n29000000.000000 0.150000 0.003125 3\n0\n1 1 1 1\n4 1 1 1\n";
const char *const PORTAL_CFG = "Portal_simples\n0\n3 4\n2 1 3\n0\n";
const char *const PORTAL_SEC = "1\n0 0\n13.300000\n348.000000\n0.300000 0.500000 0.030000 3\n";
// A horizontal force of 10 kN at the top of the left column.
const char *const PORTAL_SOL = "1\nVENTO\n1\n7 1\n2 3 10.000000\n0\n0\n";

// Sums of the vertical and horizontal support reactions of the first action
// in a listing.
std::pair<double, double> soma_reaccoes(const std::string &res)
{
    size_t p = res.find("REACÇÕES NOS APOIOS");
    EXPECT_NE(p, std::string::npos);
    std::istringstream in(res.substr(p == std::string::npos ? 0 : p));
    double v = 0, h = 0;
    int linhas = 0;
    for (std::string l; std::getline(in, l) && linhas < 12; linhas++) {
        for (char &c : l)
            if ((unsigned char)c >= 128) c = ' ';
        int no;
        double m, fv, fh;
        if (std::sscanf(l.c_str(), "%d %lf %lf %lf", &no, &m, &fv, &fh) == 4) v += fv, h += fh;
    }
    return {v, h};
}

// A 2 x 2 frame without the middle column of storey 1: the foot node of that
// column is left bare and the generator drops it, so the frame has 8 nodes
// (not 9) and 9 bars, and the supports are typed against the generator's
// numbers: nodes 1 and 2 (the former node 3) at the base.
std::vector<passo> semcol_passos()
{
    return {
        {"nome", geometria("SEMCOL")},
        {"titulo", sim("Sem coluna") + "S"},
        {"grelha", n("2") + sim("2")},
        {"x0", n("0")},
        {"vao1", sim("4")},
        {"vao2", sim("4") + SIM},
        {"y0", n("0")},
        {"altura1", sim("3")},
        {"altura2", sim("3") + SIM + "N"},
        {"neles", n("1")},
        {"nnoin", n("0")},
        {"nelei", sim("0")},
        {"retirada", n("1") + n("1") + sim("2")},
        {"oferta", "N"},
        {"dados", n("2") + n("1") + NAO + "{Down}{Down}{Enter}" + n("0.2") + SIM},
        {"seccao", SIM + sim("B30") + sim("A500") + n("0.3") + n("0.3") + n("0.03") + SIM + sim("0")},
        {"apoios", n("1") + n("1") + n("1") + sim("1") + n("2") + n("1") + n("1") + sim("1")},
    };
}
const char *const SEMCOL_DAT =
    "Sem_coluna\n1\n2 2 1 0 0\n2 0.000000\n4.000000 4.000000 \n2 0.000000\n3.000000 3.000000 \n1 0 0\n1 1 2\n"
    "2 1 3 3 0.200000\n0 0\n30500000.000000 0.090000 0.000675 9\n0\n1 1 1 1\n2 1 1 1\n";
const char *const SEMCOL_CFG = "Sem_coluna\n1\n9 8\n2 1 3\n0\n";

}  // namespace

TEST_F(Editor, TypedPortalIsWrittenAndSolved)
{
    ASSERT_EQ(corre(portal() + SAIR), 0) << mensagem();
    EXPECT_EQ(le("PORTAL.dat"), PORTAL_DAT);
    EXPECT_EQ(le("PORTAL.cfg"), PORTAL_CFG);
    EXPECT_EQ(le("PORTAL.SEC"), PORTAL_SEC);
    poe("PORTAL.SOL", PORTAL_SOL);
    EXPECT_EQ(resolve("PORTAL"), 0);
    // The supports carry the 10 kN to the right and no net vertical force.
    auto [v, h] = soma_reaccoes(le("PORTAL.RES"));
    EXPECT_NEAR(h, -10.0, 0.002);
    EXPECT_NEAR(v, 0.0, 0.002);
}

// A title longer than its 41 characters: the bell, and the Message line says
// so; the title keeps its accented letters.
TEST_F(Editor, ATitleTooLongIsSignalled)
{
    const std::string titulo = "Pórtico de ação com um título de mais de 41 letras";
    EXPECT_EQ(corre(geometria("PORTAL") + titulo), 2);
    EXPECT_NE(mensagem().find(" Campo cheio: no máximo 41 caracteres"), std::string::npos) << mensagem();
    fs::remove_all(data);
    fs::create_directory(data);
    ASSERT_EQ(corre(chaves(portal_passos("PORTAL2"), "", "", {{"titulo", sim(titulo) + "N"}}) + SAIR), 0)
        << mensagem();
    std::string esperado = titulo.substr(0, 41);
    for (char &c : esperado)
        if (c == ' ') c = '_';
    EXPECT_EQ(le("PORTAL2.dat").substr(0, 42), esperado + "\n");
    EXPECT_EQ(le("PORTAL2.cfg").substr(0, 42), esperado + "\n");
}

// A completed entry goes back to the menu at once, the "created" notice on
// the Message line; the next key chooses in the menu, and blanks the notice.
TEST_F(Editor, TheCreatedNoticeShowsWithTheMenu)
{
    EXPECT_EQ(corre(portal()), 2);  // the keys run out in the menu
    EXPECT_NE(mensagem().find("   SUCESS!!  : File <    PORTAL.dat > Created! "), std::string::npos)
        << mensagem();
    EXPECT_NE(utf8_linha(12).find(" QUINTARO "), std::string::npos) << tela();
    fs::remove_all(data);
    fs::create_directory(data);
    EXPECT_EQ(corre(portal() + "{Up}{Enter}"), 2);  // EXIT, its question waiting
    EXPECT_EQ(mensagem(), std::string(66, ' '));
}

TEST_F(Editor, RemovalThatLeavesABareNodeTakesTheGeneratorsCounts)
{
    ASSERT_EQ(corre(chaves(semcol_passos(), "", "") + SAIR), 0) << mensagem();
    EXPECT_EQ(le("SEMCOL.cfg"), SEMCOL_CFG);
    EXPECT_EQ(le("SEMCOL.dat"), SEMCOL_DAT);
    poe("SEMCOL.SOL", "1\nPESO\n1\n7 1\n4 2 10.000000\n0\n0\n");
    EXPECT_EQ(resolve("SEMCOL"), 0);
    // 10 kN down at node 4 (the middle of the first floor) reaches the two bases.
    auto [v, h] = soma_reaccoes(le("SEMCOL.RES"));
    EXPECT_NEAR(v, -10.0, 0.002);
    EXPECT_NEAR(h, 0.0, 0.002);
}

// Values the solver would refuse or misread are asked again; the files end
// up as if only the good values had been typed.
TEST_F(Editor, RefusedValuesAreAskedAgain)
{
    const struct {
        const char *porque, *antes;
        std::string extra;
    } portal_casos[] = {
        {"no nodes", "contagens", n("0") + n("-4")},
        {"bar number given twice", "barra2", n("1") + AVISO},  // refused before its nodes
        {"bar on one node", "barra2", n("2") + n("3") + n("3") + AVISO},
        {"node number given twice", "no2", n("1") + AVISO},  // refused before its x and y
        {"node on another", "no2", n("2") + n("0") + n("0") + AVISO},
        // Bar 1 from node 1 at (0, 0) would have no 4-byte length, or one
        // beyond a float: every program refuses such a structure.
        {"node too near the node its bar joins", "no2", n("2") + n("0") + n("1e-30") + AVISO},
        {"node too far from the node its bar joins", "no2", n("2") + n("0") + n("1e30") + AVISO},
        {"supports outside 1..npoin", "nboun", n("0") + n("5")},
        {"materials outside 1..20", "nmats", n("0") + n("21")},
        {"Poisson's ratio outside [0, 0.5)", "poisson", n("0.5") + n("-1")},
        {"concrete classes not read", "betao", n("B6") + n("B0") + n("C25") + n("B") + n("A25")},
        {"steel classes not read", "aco", n("A3") + n("A1") + n("B400") + n("A")},
        {"width not positive", "B", n("0") + n("-0.3")},
        {"cover outside the section", "rec", n("0.5") + n("-0.01")},
        {"node supported twice", "apoio2", n("1") + n("1") + n("1") + n("1") + AVISO},
        {"support restraining nothing", "apoio2", n("4") + n("0") + n("0") + n("0") + AVISO},
    };
    for (const auto &c : portal_casos) {
        fs::remove_all(data);
        fs::create_directory(data);
        ASSERT_EQ(corre(portal(c.antes, c.extra) + SAIR), 0) << c.porque << mensagem();
        EXPECT_EQ(le("PORTAL.dat"), PORTAL_DAT) << c.porque;
        EXPECT_EQ(le("PORTAL.SEC"), PORTAL_SEC) << c.porque;
        EXPECT_EQ(key_queued(), 0) << c.porque;
    }
    const struct {
        const char *porque, *antes;
        std::string extra;
    } frame_casos[] = {
        {"span not positive", "vao1", n("0") + n("-4")},
        {"height not positive", "altura1", n("0")},
        {"span whose bar has no length", "vao1", n("1e-30") + AVISO},
        {"span whose bar is longer than a float", "vao1", n("1e20") + AVISO},
        {"height whose column has no length", "altura1", n("1e-25") + AVISO},
        {"negative count of added nodes", "nnoin", n("-1")},
        {"bottom side of a storey-1 cell", "retirada", n("1") + n("1") + n("3") + AVISO},
    };
    for (const auto &c : frame_casos) {
        fs::remove_all(data);
        fs::create_directory(data);
        ASSERT_EQ(corre(chaves(semcol_passos(), c.antes, c.extra) + SAIR), 0) << c.porque << mensagem();
        EXPECT_EQ(le("SEMCOL.dat"), SEMCOL_DAT) << c.porque;
        EXPECT_EQ(le("SEMCOL.cfg"), SEMCOL_CFG) << c.porque;
        EXPECT_EQ(key_queued(), 0) << c.porque;
    }
}

// The class texts as the engineer may type them: the letter in either case,
// a blank or not, then the first digit and, for concrete, whether a 0
// follows. Each gives the class's strength in the sections file (line 3
// concrete, line 4 steel) and, for concrete, its modulus in the structure file.
TEST_F(Editor, ClassTextsAreReadByTheirFirstDigits)
{
    const struct {
        const char *texto;
        bool betao;
        float valor, E;  // MPa; kPa, concrete only
    } casos[] = {
        {"b25", true, 13.3f, 2.9e7f}, {"B 25", true, 13.3f, 2.9e7f},  {"B2x", true, 13.3f, 2.9e7f},
        {"B2", true, 13.3f, 2.9e7f},  {"B20", true, 10.7f, 2.75e7f},  {"B1", true, 8.0f, 2.6e7f},
        {"B10", true, 8.0f, 2.6e7f},  {"b30", true, 16.7f, 3.05e7f},  {"B35", true, 20.0f, 3.2e7f},
        {"B4", true, 26.7f, 3.5e7f},  {"B40x", true, 23.3f, 3.35e7f}, {"B50", true, 30.0f, 3.6e7f},
        {"B5", true, 33.3f, 3.7e7f},  {"A4", false, 348.0f, 0},       {"a4", false, 348.0f, 0},
        {"A2", false, 204.0f, 0},     {"A 5", false, 435.0f, 0},      {"A5xy", false, 435.0f, 0},
    };
    for (const auto &c : casos) {
        fs::remove_all(data);
        fs::create_directory(data);
        std::map<std::string, std::string> troca = {{c.betao ? "betao" : "aco", n(c.texto) + SIM}};
        ASSERT_EQ(corre(chaves(portal_passos("PORTAL"), "", "", troca) + SAIR), 0) << c.texto << mensagem();
        std::istringstream sec(le("PORTAL.SEC"));
        std::string linha[4];
        for (std::string &l : linha) std::getline(sec, l);
        EXPECT_EQ(std::stof(linha[c.betao ? 2 : 3]), c.valor) << c.texto;
        if (!c.betao) continue;
        std::istringstream dat(le("PORTAL.dat"));
        float E = 0;
        for (std::string l; std::getline(dat, l);)
            if (l == "0 0") dat >> E;  // the section type's line, then its modulus
        EXPECT_EQ(E, c.E) << c.texto;
    }
}

// A text that names no class is asked again at once, and the Message line
// says what a class text looks like until one is read.
TEST_F(Editor, ARefusedClassTextSaysWhatItShouldLookLike)
{
    const struct {
        const char *passo, *texto, *nota;
    } casos[] = {
        {"betao", "B6", " Classe de betão: B15, B20, B25, B30, B35, B40, B45, B50 ou B55"},
        {"betao", "C25", " Classe de betão: B15, B20, B25, B30, B35, B40, B45, B50 ou B55"},
        {"aco", "A3", " Classe de aço: A235, A400 ou A500"},
        {"aco", "B400", " Classe de aço: A235, A400 ou A500"},
    };
    for (const auto &c : casos) {
        fs::remove_all(data);
        fs::create_directory(data);
        EXPECT_EQ(corre(antes_de(portal_passos("PORTAL"), c.passo) + n(c.texto)), 2)
            << c.texto;  // the keys run out at the class asked again
        std::string linha = mensagem();
        EXPECT_EQ(linha.substr(0, 1 + std::strlen(c.nota)), std::string(" ") + c.nota) << linha;
        EXPECT_EQ(linha.find_first_not_of(' ', 1 + std::strlen(c.nota)), std::string::npos) << linha;
        // The window above the status lines still asks for the class.
        std::string janela,
            prompt = c.passo == std::string("betao") ? " Classe de Betão : " : " Classe de Aço : ";
        for (int col = 13; col < 13 + (int)prompt.size(); col++)
            janela += (char)screen_cells()[19 * SCREEN_COLS + col].chr;
        EXPECT_EQ(janela, prompt);
    }
    // Read at last, the class leaves the line blank and the files as if typed at once.
    fs::remove_all(data);
    fs::create_directory(data);
    ASSERT_EQ(corre(portal("betao", n("B6")) + SAIR), 0);
    EXPECT_EQ(le("PORTAL.SEC"), PORTAL_SEC);
    EXPECT_EQ(le("PORTAL.dat"), PORTAL_DAT);
}

// A cover the section cannot hold is asked again with the section's depth
// on the Message line, blank again once a cover is taken.
TEST_F(Editor, ACoverOutsideTheSectionSaysTheDepth)
{
    const std::string ate = antes_de(portal_passos("PORTAL"), "rec") + n("0.5");
    EXPECT_EQ(corre(ate), 2);  // the keys run out at the cover asked again
    std::string nota = " Rec. (m): menor que a altura da secção, 0.5 m";
    EXPECT_EQ(mensagem().substr(0, 1 + nota.size()), " " + nota) << mensagem();
    EXPECT_EQ(mensagem().find_first_not_of(' ', 1 + nota.size()), std::string::npos) << mensagem();
    EXPECT_EQ(corre(ate + n("0.03")), 2);  // at the section's confirmation
    EXPECT_EQ(mensagem().find_first_not_of(' '), std::string::npos) << mensagem();
}

// A T section and bar types with rigid zones, each first typed with values
// refused: a web wider than the flange, a flange deeper than the section,
// rigid zones as long as the bar, no shear area for a bar with shear
// deformation.
TEST_F(Editor, SectionAndBarTypeRefusals)
{
    std::string forma = n("0.2") + SIM + "{Down}{Enter}";
    std::string t = n("0.3") + n("0.4") + n("0.5") + n("0.2") + n("0.3") + n("0.2") + n("0.5") + n("0.6") +
                    n("0.3") + n("0.3") + n("0.5") + n("0.1");
    std::string tipos = sim("1") + n("1") + sim("1") + n("2") + n("2") + n("2") + n("0.1") + AVISO + n("2") +
                        n("0.2") + n("0.2") + n("0") + sim("0.1");
    ASSERT_EQ(corre(chaves(portal_passos("PORTAL"), "", "",
                           {{"poisson", forma}, {"B", t}, {"H", ""}, {"tipos", tipos}}) +
                    SAIR),
              0)
        << mensagem();
    // Flange and web of one width: the rectangle 0.3 x 0.5 again.
    std::string dat = PORTAL_DAT, cfg = PORTAL_CFG;
    dat.replace(dat.find("0 0\n29"), 3, "0 1");
    dat.replace(dat.find("0\n1 1 1 1"), 2, "1\n1 1\n2 0.200000 0.200000 0.100000\n");
    cfg.replace(cfg.size() - 2, 2, "1\n1 1\n2 0.200000 0.200000 0.100000\n");
    EXPECT_EQ(le("PORTAL.dat"), dat);
    EXPECT_EQ(le("PORTAL.cfg"), cfg);
    EXPECT_EQ(le("PORTAL.SEC"),
              "1\n0 1\n13.300000\n348.000000\n0.300000 0.300000 0.500000 0.100000 0.030000 3\n");
    EXPECT_EQ(key_queued(), 0);
}

// A plain bar's rigid zones may fill it but not pass its length: zones of
// 2.5 and 2 m on the 4 m beam are refused, 2 and 2 m taken, as the solver
// takes them.
TEST_F(Editor, APlainBarsRigidZonesStayWithinIt)
{
    std::string tipos = sim("1") + n("0") + sim("1") + n("2") + n("2.5") + n("2") + n("0") + AVISO + n("2") +
                        n("2") + n("2") + sim("0");
    ASSERT_EQ(corre(chaves(portal_passos("PORTAL"), "", "", {{"tipos", tipos}}) + SAIR), 0) << mensagem();
    std::string dat = PORTAL_DAT, cfg = PORTAL_CFG;
    dat.replace(dat.find("0\n1 1 1 1"), 2, "1\n0 1\n2 2.000000 2.000000 0.000000\n");
    cfg.replace(cfg.size() - 2, 2, "1\n0 1\n2 2.000000 2.000000 0.000000\n");
    EXPECT_EQ(le("PORTAL.dat"), dat);
    EXPECT_EQ(le("PORTAL.cfg"), cfg);
    EXPECT_EQ(key_queued(), 0);
}

// The T section and the shape given by A and I, worked by hand: the T of
// flange 1.0 x 0.2 on a web 0.3 wide, 1.0 deep, has A = 0.2 + 0.8 x 0.3 =
// 0.44, its centroid 0.164 / 0.44 = 0.37273 below the top and I = 0.040739;
// A = 0.15, I = 0.003125 is the rectangle 0.3 x 0.5 (H = sqrt(12 I / A)).
TEST_F(Editor, SectionShapesGiveTheirAreaAndSecondMoment)
{
    const struct {
        const char *forma;
        std::string escolha, dimensoes, material, seccao;
    } casos[] = {
        {"T", "{Down}{Enter}", n("1") + n("0.3") + n("1") + n("0.2"),
         "29000000.000000 0.440000 0.0407394 3\n",
         "0 1\n13.300000\n348.000000\n1.000000 0.300000 1.000000 0.200000 0.030000 3\n"},
        {"A e I", "{Down}{Down}{Enter}", n("0.15") + n("0.003125"), "29000000.000000 0.150000 0.003125 3\n",
         "0 2\n13.300000\n348.000000\n0.300000 0.500000 0.030000 3\n"},
    };
    for (const auto &c : casos) {
        fs::remove_all(data);
        fs::create_directory(data);
        ASSERT_EQ(corre(chaves(portal_passos("PORTAL"), "", "",
                               {{"poisson", n("0.2") + SIM + c.escolha}, {"B", c.dimensoes}, {"H", ""}}) +
                        SAIR),
                  0)
            << c.forma << ": " << mensagem();
        EXPECT_NE(le("PORTAL.dat").find(c.material), std::string::npos) << c.forma << "\n"
                                                                        << le("PORTAL.dat");
        EXPECT_EQ(le("PORTAL.SEC"), "1\n" + c.seccao) << c.forma;
        poe("PORTAL.SOL", PORTAL_SOL);
        EXPECT_EQ(resolve("PORTAL"), 0) << c.forma;
    }
}

// A number field stands one blank after a label that does not end in one,
// and the four dimensions of a T section share their row inside the window.
TEST_F(Editor, FieldsStandApartFromTheirLabels)
{
    std::string k;
    for (const passo &p : portal_passos("PORTAL")) {
        if (std::string(p.nome) == "B") break;
        k += std::string(p.nome) == "poisson" ? n("0.2") + SIM + "{Down}{Enter}" : p.teclas;
    }
    EXPECT_EQ(corre(k + n("1") + n("0.3") + n("1")), 2);
    // " SECÇÕES " at row 12, column 8, 50 wide: dimension row 3 is screen
    // row 16, its interior columns 9 to 56 between the frame's sides.
    std::string linha;
    for (int c = 8; c < 58; c++) linha += (char)screen_cells()[16 * SCREEN_COLS + c].chr;
    std::string esperada = "║" + std::string(48, ' ') + "║";
    for (auto [col, texto] : {std::pair{1, "Bw="}, {5, "0.3"}, {17, "H="}, {20, "1"}, {32, "Hf="}})
        esperada.replace(1 + col, std::strlen(texto), texto);
    EXPECT_EQ(linha, esperada) << utf8_linha(16);
}

// A removal naming a bar already removed, directly or through the cell on
// its other side, is refused; an added node the generator refuses (the frame
// has lost a node) brings the change counts back.
TEST_F(Editor, ChangeRecordsRefused)
{
    std::string retiradas = n("1") + n("1") + sim("2") + n("2") + n("1") + n("4") + AVISO + n("1") + n("1") +
                            n("2") + AVISO + n("1") + n("2") + sim("1");
    ASSERT_EQ(corre(chaves(semcol_passos(), "", "", {{"neles", n("2")}, {"retirada", retiradas}}) + SAIR), 0)
        << mensagem();
    // The beam of bay 1 under the roof gone too: the roof's left node keeps
    // its column, the node at the top of the middle column is a corner.
    EXPECT_EQ(le("SEMCOL.cfg"), "Sem_coluna\n1\n8 8\n2 1 3\n0\n");
    EXPECT_NE(le("SEMCOL.dat").find("2 2 2 0 0\n"), std::string::npos);
    EXPECT_NE(le("SEMCOL.dat").find("2 0 0\n1 1 2\n1 2 1\n2 1 3"), std::string::npos) << le("SEMCOL.dat");
    poe("SEMCOL.SOL", "1\nPESO\n1\n7 1\n4 2 10.000000\n0\n0\n");
    EXPECT_EQ(resolve("SEMCOL"), 0);
}

// An added node or bar takes a number among those the generator keeps of the
// grid after the removals (8 nodes and 9 bars here: the bare foot node goes),
// at most one past them: the Message line tells the range while the number
// is asked, and a number outside it is refused at once.
TEST_F(Editor, AddedNodesAndBarsAreToldTheirNumbers)
{
    const std::string retirada = n("1") + n("1") + sim("2");
    const struct {
        const char *nnoin, *nelei;
        std::string antes, nota, resto, linha1, registos, cfg;
    } casos[] = {
        {"1", "0", n("10"), " Nº do Nó : de 1 a 9", n("9") + n("2") + sim("3"), "2 2 1 1 0\n",
         "1 1 0\n1 1 2\n8 2.000000 3.000000\n", "9 9"},
        {"0", "1", n("11"), " Nº da barra : de 1 a 10", n("10") + n("1") + sim("5"), "2 2 1 0 1\n",
         "1 0 1\n1 1 2\n9 1 5\n", "10 8"},
        {"0", "1", n("10") + n("9"), " Nó esq. : de 1 a 8", n("1") + sim("5"), "2 2 1 0 1\n",
         "1 0 1\n1 1 2\n9 1 5\n", "10 8"},
        {"2", "0", n("3") + n("1") + sim("1") + n("3"), " Nº do Nó : de 4 a 10", n("10") + n("1") + sim("4"),
         "2 2 1 2 0\n", "1 2 0\n1 1 2\n2 1.000000 1.000000\n9 1.000000 4.000000\n", "9 10"},
    };
    for (const auto &c : casos) {
        fs::remove_all(data);
        fs::create_directory(data);
        std::map<std::string, std::string> troca = {{"nnoin", n(c.nnoin)}, {"nelei", sim(c.nelei)}};
        std::string ate = chaves(semcol_passos(), "", "", troca);
        ate = ate.substr(0, ate.find(retirada) + retirada.size()) + c.antes;
        EXPECT_EQ(corre(ate), 2) << c.nota;  // the keys run out at the number asked again
        std::string linha = mensagem();
        EXPECT_EQ(linha.substr(0, 1 + c.nota.size()), " " + c.nota) << linha;
        EXPECT_EQ(linha.find_first_not_of(' ', 1 + c.nota.size()), std::string::npos) << linha;
        fs::remove_all(data);
        fs::create_directory(data);
        troca["retirada"] = retirada + c.antes + c.resto;
        ASSERT_EQ(corre(chaves(semcol_passos(), "", "", troca) + SAIR), 0) << c.nota << tela();
        std::string dat = le("SEMCOL.dat");
        EXPECT_NE(dat.find("Sem_coluna\n1\n" + c.linha1), std::string::npos) << dat;
        EXPECT_NE(dat.find("3.000000 3.000000 \n" + c.registos + "2 1 3 3"), std::string::npos) << dat;
        EXPECT_EQ(le("SEMCOL.cfg"), "Sem_coluna\n1\n" + c.cfg + "\n2 1 3\n0\n");
        EXPECT_EQ(key_queued(), 0);
    }
}

// Changes that leave a bar the solver would refuse bring the change counts
// back: node 9 added where node 8 stands, and bar 10 between them, of no
// length.
TEST_F(Editor, ChangesLeavingABarOfNoLengthAreRefused)
{
    std::string nula = n("1") + n("1") + sim("2") + n("9") + n("8") + sim("6") + n("10") + n("9") + sim("8") +
                       AVISO + n("1") + n("0") + sim("0") + n("1") + n("1") + sim("2");
    ASSERT_EQ(
        corre(chaves(semcol_passos(), "", "", {{"nnoin", n("1")}, {"nelei", sim("1")}, {"retirada", nula}}) +
              SAIR),
        0)
        << mensagem();
    EXPECT_EQ(le("SEMCOL.dat"), SEMCOL_DAT);
    EXPECT_EQ(le("SEMCOL.cfg"), SEMCOL_CFG);
    EXPECT_EQ(key_queued(), 0);
}

// The preview hands the screen to the structure plotter in the suite folder
// with the structure file as it stands, takes the frame back and goes on
// appending where the entry stood.
TEST_F(Editor, PreviewRunsThePlotterAndTheEntryGoesOn)
{
    poe_plotter();
    ASSERT_EQ(corre(chaves(portal_passos("PORTAL"), "", "", {{"oferta", "S"}}) + SAIR), 0) << mensagem();
    EXPECT_EQ(read_file((suite / "stub.log").string()), "ttt PORTAL\n" + suite.string() + "\n");
    std::string dat = PORTAL_DAT;
    EXPECT_EQ(read_file((suite / "stub.dat").string()), dat.substr(0, dat.find("2 1 3 3")) + "----\n");
    EXPECT_EQ(le("PORTAL.dat"), PORTAL_DAT);
    EXPECT_EQ(le("PORTAL.cfg"), PORTAL_CFG);
}

TEST_F(Editor, PreviewGivesTheFrameBackWithItsStatusLines)
{
    poe_plotter();
    // The keys run out at the global counts, after the preview.
    EXPECT_EQ(corre(chaves(portal_passos("PORTAL"), "", "", {{"oferta", "S"}})
                        .substr(0, portal().find(n("2") + n("1") + NAO))),
              2);
    EXPECT_NE(utf8_linha(22).find(" Message "), std::string::npos) << tela();
    EXPECT_NE(utf8_linha(22).find(" Func "), std::string::npos) << tela();
    EXPECT_NE(utf8_linha(10).find(" DADOS "), std::string::npos) << tela();
}

// A plotter that fails, or none at all, is reported with the failure's text
// and the entry goes on.
TEST_F(Editor, FailedPreviewIsShown)
{
    const std::string antes = chaves(portal_passos("PORTAL"), "", "", {{"oferta", "S"}});
    const std::string ate_oferta = antes.substr(0, antes.find(n("2") + n("1") + NAO));
    poe_plotter();
    write_file((suite / "stub.falha").string(), "");
    EXPECT_EQ(corre(ate_oferta), 2);
    EXPECT_NE(tela().find("VIZUALIZ : File [   ESBOVIN.EXE ]"), std::string::npos) << tela();
    EXPECT_NE(tela().find("ERRO : Exit status 1"), std::string::npos) << tela();

    fs::remove(suite / "esbovin");
    fs::remove_all(data);
    fs::create_directory(data);
    EXPECT_EQ(corre(ate_oferta), 2);
    EXPECT_NE(tela().find("VIZUALIZ : File [   ESBOVIN.EXE ]"), std::string::npos) << tela();
    // The report waits for a key, then the entry goes on.
    fs::remove_all(data);
    fs::create_directory(data);
    EXPECT_EQ(corre(ate_oferta + AVISO + portal().substr(portal().find(n("2") + n("1") + NAO)) + SAIR), 0)
        << tela();
    EXPECT_EQ(le("PORTAL.dat"), PORTAL_DAT);
}

// Escape at the offer declines the drawing: the entry goes on.
TEST_F(Editor, EscapeAtThePreviewOfferDeclinesIt)
{
    ASSERT_EQ(corre(chaves(portal_passos("PORTAL"), "", "", {{"oferta", "{Esc}"}}) + SAIR), 0) << mensagem();
    EXPECT_EQ(le("PORTAL.dat"), PORTAL_DAT);
}

// Three sections on the portal's three bars: the bars of sections 2 and 3
// are listed, each bar once, and their counts cannot ask for more bars than
// there are (section 3 may have only the one bar section 2 leaves).
TEST_F(Editor, SectionBarListsShareTheBars)
{
    const std::string mais = SIM + sim("B25") + sim("A400") + n("0.3") + n("0.5") + n("0.03");
    const std::string rec = n("0.03") + n("1") + SIM + mais + n("2") + SIM + mais + n("2") + n("1") + SIM;
    const std::string listas = sim("1") + sim("2") + SIM + n("1") + AVISO + sim("3") + SIM;
    const std::string k = chaves(portal_passos("PORTAL"), "", "",
                                 {{"nmats", n("3") + NAO + "{Down}{Down}{Enter}"}, {"rec", rec + listas}});
    ASSERT_EQ(corre(k + SAIR), 0) << mensagem();
    const std::string material = "29000000.000000 0.150000 0.003125 ";
    std::string dat = PORTAL_DAT;
    dat.replace(dat.find("2 1 3 3"),
                std::string("2 1 3 3 0.200000\n0 0\n29000000.000000 0.150000 0.003125 3\n").size(),
                "2 3 3 3 0.200000\n0 0\n" + material + "1\n1 0\n" + material + "2\n2 0\n" + material +
                    "1\n1 2 \n3 \n");
    EXPECT_EQ(le("PORTAL.dat"), dat);
    EXPECT_EQ(le("PORTAL.cfg"), "Portal_simples\n0\n3 4\n2 3 3\n0\n");
    const std::string s = "13.300000\n348.000000\n0.300000 0.500000 0.030000 ";
    EXPECT_EQ(le("PORTAL.SEC"), "3\n0 0\n" + s + "1\n1 0\n" + s + "2\n2 0\n" + s + "1\n");
    EXPECT_EQ(key_queued(), 0);
    poe("PORTAL.SOL", PORTAL_SOL);
    EXPECT_EQ(resolve("PORTAL"), 0);
}

// Removals that leave no bar bring the change counts back; an added bar on
// one node is asked again.
TEST_F(Editor, FrameWithNoBarOrABarOnOneNodeIsRefused)
{
    const std::string sem_barras = n("1") + n("1") + sim("1") + n("1") + n("1") + sim("2") + n("1") + n("1") +
                                   sim("4") + AVISO + n("1") + n("0") + sim("0") + n("1") + n("1") + sim("1");
    const std::map<std::string, std::string> um_por_um = {
        {"grelha", n("1") + sim("1")},     {"vao1", sim("4") + SIM}, {"vao2", ""},
        {"altura1", sim("3") + SIM + "N"}, {"altura2", ""},          {"neles", n("3")},
        {"retirada", sem_barras}};
    ASSERT_EQ(corre(chaves(semcol_passos(), "", "", um_por_um) + SAIR), 0) << mensagem();
    // Two columns left standing once the beam is removed.
    EXPECT_EQ(le("SEMCOL.cfg"), "Sem_coluna\n1\n2 4\n2 1 3\n0\n");
    EXPECT_NE(le("SEMCOL.dat").find("\n1 1 1 0 0\n"), std::string::npos) << le("SEMCOL.dat");
    EXPECT_EQ(key_queued(), 0);

    fs::remove_all(data);
    fs::create_directory(data);
    const std::string barra =
        n("1") + n("1") + sim("2") + n("10") + n("3") + n("3") + AVISO + n("10") + n("1") + sim("5");
    ASSERT_EQ(corre(chaves(semcol_passos(), "", "", {{"nelei", sim("1")}, {"retirada", barra}}) + SAIR), 0)
        << mensagem();
    EXPECT_EQ(le("SEMCOL.cfg"), "Sem_coluna\n1\n10 8\n2 1 3\n0\n");
    EXPECT_NE(le("SEMCOL.dat").find("\n1 0 1\n1 1 2\n9 1 5\n"), std::string::npos) << le("SEMCOL.dat");
    EXPECT_EQ(key_queued(), 0);
}
// A cantilever 3 m long, fixed at node 1, 10 kN down at its free end, typed
// in the editor with a small second moment of area and solved: the end's
// deflection is P L^3 / 3 E I, with I as typed, not cut to six decimals in
// the files (I = 1.943e-5 written 0.000019 would give 16.33 cm).
TEST_F(Editor, SmallSecondMomentsReachTheSolverWhole)
{
    const struct {
        const char *porque;
        std::string seccao;
        double I;  // m^4
    } casos[] = {
        {"an A e I section", "{Down}{Down}{Enter}" + sim("B25") + sim("A400") + n("0.15") + n("1.943e-5"),
         1.943e-5},
        {"a 0.15 x 0.15 column", SIM + sim("B25") + sim("A400") + n("0.15") + n("0.15"),
         0.15 * 0.15 * 0.15 * 0.15 / 12},
    };
    for (const auto &c : casos) {
        fs::remove_all(data);
        fs::create_directory(data);
        std::string k = geometria("CONSOLA") + sim("Consola") + "N" + n("2") + sim("1") + n("1") + n("1") +
                        sim("2") + n("1") + n("0") + sim("0") + n("2") + n("3") + sim("0") + "N" + n("1") +
                        n("1") + NAO + "{Down}{Down}{Enter}" + n("0.2") + SIM + c.seccao + n("0.01") + SIM +
                        sim("0") + n("1") + n("1") + n("1") + sim("1");
        // One action: a node force (type 7) at node 2, vertical, 10 kN.
        k += "{Down}{Enter}" + n("CONSOLA") + n("1") + SIM + n("p") + SIM + n("1") + SIM +
             std::string(6, ' ') + "{Enter}" + SIM + n("1") + n("2") + " {Enter}" + n("10") + SIM + SIM +
             SIM + "NN";
        ASSERT_EQ(corre(k + SAIR), 0) << c.porque << mensagem();
        ASSERT_EQ(resolve("CONSOLA"), 0) << c.porque;
        // Node 2's vertical displacement (cm) in the first table of the listing.
        std::string res = le("CONSOLA.RES");
        size_t p = res.find("\xba  1  ");
        ASSERT_NE(p, std::string::npos) << res;
        double r1, v1, h1, r2, v2, h2;
        int n1, n2;
        std::string linha = res.substr(p, res.find('\n', p) - p);
        for (char &ch : linha)
            if ((unsigned char)ch >= 128) ch = ' ';
        ASSERT_EQ(std::sscanf(linha.c_str(), "%d %lf %lf %lf %d %lf %lf %lf", &n1, &r1, &v1, &h1, &n2, &r2,
                              &v2, &h2),
                  8)
            << linha;
        double E = 2.9e7, P = 10, L = 3, esperada = P * L * L * L / (3 * E * c.I) * 100;
        EXPECT_NEAR(v2, esperada, esperada * 6e-4) << c.porque << ": " << linha;
    }
}
