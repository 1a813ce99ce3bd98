// The drawing-description file of a whole run.
#include "solver/modulo3.h"
#include "solver/tests/estrutura_teste.h"

using namespace vesnado;

using Desenho = Estrutura;

TEST_F(Desenho, ConsolaDeUmaBarraComDuasAccoes)
{
    // Cantilever of 2 m, EI = 1024, EA = 512. Action 1: 4 kN along the bar at
    // the tip: u = PL/EA = 0.015625, N = -4 at e and +4 at d. Action 2: tip
    // moment 8: rotation ML/EI = 0.015625 and deflection ML^2/(2EI) = 0.015625,
    // end moments -8 and +8. Every value is exact in binary.
    le_estrutura("UMABARRA");
    FILE *des = std::fopen("UMABARRA.DES", "w");
    geom_des(des, coord, lnods, nelem, npoin, nandr, ntram);
    Mseccao(des, eleng, tipo_barra, matno, props, nelem, nprop, nmats);
    Apoio(des, nboun, ifpre, nores);
    le_cargas("UMABARRA");
    ASSERT_EQ(mariec("UMABARRA"), 0);
    ASSERT_EQ(comput("UMABARRA"), 0);
    ASSERT_EQ(comsol(lista, des), 0);
    std::fclose(des);
    EXPECT_EQ(conteudo("UMABARRA.DES"), "1 2 0 0\n"
                                        "1 2\n"
                                        "0.000000 0.000000\n"
                                        "2.000000 0.000000\n"
                                        "1 3\n"
                                        "1 1024.000000 0.500000 1.000000 \n"
                                        "1 \n"
                                        "0 0 0.000000 0.000000\n"
                                        "1\n"
                                        "0 1 1 1 \n"
                                        "0.000000 0.000000 \n"
                                        "0.000000 0.015625 \n"
                                        "0.000000 0.000000 0.000000 0.000000 -4.000000 4.000000 \n"
                                        "0.000000 0.000000 \n"
                                        "0.015625 0.000000 \n"
                                        "-8.000000 8.000000 0.000000 0.000000 0.000000 0.000000 \n");
}

TEST_F(Desenho, GeometriaGeradaETiposDeBarra)
{
    // Four properties, rigid zones as read, bays and storeys in record 1.
    le_estrutura("CARGAS");
    nandr = 3;
    ntram = 2;
    FILE *des = std::fopen("CARGAS.DES", "w");
    geom_des(des, coord, lnods, nelem, npoin, nandr, ntram);
    Mseccao(des, eleng, tipo_barra, matno, props, nelem, nprop, nmats);
    std::fclose(Apoio(des, nboun, ifpre, nores));
    EXPECT_EQ(conteudo("CARGAS.DES"), "2 3 3 2\n"
                                      "1 2\n"
                                      "2 3\n"
                                      "0.000000 0.000000\n"
                                      "4.000000 0.000000\n"
                                      "4.000000 3.000000\n"
                                      "1 4\n"
                                      "1 20000000.000000 0.010000 0.000100 0.000010 \n"
                                      "1 1 \n"
                                      "0 0 0.000000 0.000000\n"
                                      "1 2 0.500000 0.000000\n"
                                      "2\n"
                                      "0 1 1 1 \n"
                                      "2 0 1 1 \n");
}
