/*
 * Keeps one constant row of formats, error tables and flags for each program, and a pointer to the
 * row in force. programa_set moves the enumeration value and the pointer together; formas hands
 * the row out by reference, and the status lines, for one, read it afresh on each call. Until
 * programa_set runs, the row is vesnado's. Switching programs changes which row is read and leaves
 * windows already open as they are.
 */
#include "kit/programa.h"

namespace {

// A text's place is its number: code 11 reads entry 10, " Out of Memory!". None takes a label,
// which this program shows on the Func line instead.
constexpr const char *erros_vesnado[] = {
    " System Error: Fatal !",
    " Divisão por zero!",
    " Mal introdução dados!",
    " Barra incorrecta!",
    " Barra fict. incorrecta!",
    " Ponto incorrecto!",
    " Nó incorrecto!",
    " Carga incorrecta!",
    " Assentamento incorrecto!",
    " Pivot incorrecto!",
    " Out of Memory!",
    " Ficheiro .DAT Inexistente!",
    " Ficheiro .SOL Inexistente!",
    " Estrutura em uso por outro programa!",
};
constexpr const char *erros_quintaro[] = {
    "%s : System Error: Fatal !", "%s : Divisão por zero!",       "%s : Mal introdução dados!",
    "%s : Barra incorrecta!",     "%s : Barra fict. incorrecta!", "%s : Ponto incorrecto!",
    "%s : Nó incorrecto!",        "%s : Carga incorrecta!",       "%s : Assentamento incorrecto!",
    "%s : Pivot incorrecto!",     "%s : Out of Memory!",          "%s : Estrutura em uso por outro programa!",
};
// Codes do not carry over between programs: out of memory is 3 here, 11 in erros_quintaro, 4 in
// erros_lumbrax and 2 in erros_fendal.
constexpr const char *erros_orbexa[] = {
    "%s : System Error: Fatal !",
    "%s : Coeficiente Sísmico Incorrecto!",
    "%s : Out of Memory!",
    "%s : Mal introdução dados!",
    "%s : Vento não calculado: h/b acima de 6!",
    "%s : Vento não calculado: a/b acima de 4!",
    "%s : Método de Rayleigh não calculado!",
    "%s : Estrutura em uso por outro programa!",
};
constexpr const char *erros_fendal[] = {" System Error: Fatal !", " Out of Memory!",
                                        " Ficheiro .DAT Inexistente!", " Ficheiro .SOL Inexistente!"};
constexpr const char *erros_korvan[] = {" System Error: Fatal !", " Ficheiro .DAT Inexistente!",
                                        " Ficheiro .SOL Inexistente!"};
constexpr const char *erros_lumbrax[] = {"%s : System Error: Fatal !", "%s : Divisão por zero!",
                                         "%s : Mal introdução dados!", "%s : Out of Memory!"};

// The array comes by reference, so N is deduced from it and n_erros follows when a text is added;
// a plain pointer would not compile.
template <int N> constexpr int count(const char *const (&)[N]) { return N; }

constexpr forma_janela sem_janela = {0, 0, 0, 0, nullptr};
// Three rows less two of frame leave one text row, 16, and 40 columns leave 38, from column 11 to
// 48.
constexpr forma_janela janela_erro = {15, 10, 3, 40, " ERRO! "};

constexpr const char *MESS_CORTADA = "%50.50s";
constexpr const char *MESS_LIVRE = "%s";
constexpr const char *FICH_FICHEIRO = "File [ %13.13s ] ";
constexpr const char *FICH_ERRO = "    ERRO : %s ";
constexpr const char *FICH_JANELA = "%8.8s : File [ %13.13s ] ";
// Widths without a precision only pad, so a label of 11 characters is shown whole where
// FICH_JANELA cuts it to 8.
constexpr const char *FICH_JANELA_LIVRE = "%8s : File [ %13s ] ";
// The codes of "structure in use" in the tables of the programs that write a
// structure's files.
constexpr int EM_USO_VESNADO = 14, EM_USO_QUINTARO = 12, EM_USO_ORBEXA = 8;

// One entry a program, in the order of the enumeration.
constexpr formas_programa tabela[] = {
    // korvan
    {true, MESS_CORTADA, true, true, true, modo_erro::linhas, erros_korvan, count(erros_korvan), 0,
     aviso::tom, sem_janela, modo_fich::linha, "ERRO: %20s in File [ %13.13s ] ", nullptr, aviso::tom, false,
     true},
    // quintaro
    {true, MESS_LIVRE, false, false, false, modo_erro::linhas, erros_quintaro, count(erros_quintaro),
     EM_USO_QUINTARO, aviso::sino, sem_janela, modo_fich::janela, FICH_JANELA, FICH_ERRO, aviso::nenhum, true,
     false},
    // vesnado
    {true, MESS_CORTADA, true, true, false, modo_erro::linhas, erros_vesnado, count(erros_vesnado),
     EM_USO_VESNADO, aviso::sino, sem_janela, modo_fich::alterna, FICH_FICHEIRO, FICH_ERRO, aviso::nenhum,
     false, true},
    // orbexa
    {true, MESS_LIVRE, false, false, false, modo_erro::linhas, erros_orbexa, count(erros_orbexa),
     EM_USO_ORBEXA, aviso::sino, sem_janela, modo_fich::janela, FICH_JANELA, FICH_ERRO, aviso::nenhum, false,
     true},
    // fendal
    {true, MESS_CORTADA, true, true, false, modo_erro::linhas, erros_fendal, count(erros_fendal), 0,
     aviso::tom, sem_janela, modo_fich::linha, "ERRO: %25s , FILE: [ %s ]", nullptr, aviso::nenhum, false,
     true},
    // lumbrax
    {false, MESS_CORTADA, true, false, false, modo_erro::janela, erros_lumbrax, count(erros_lumbrax), 0,
     aviso::nenhum, janela_erro, modo_fich::janela, FICH_JANELA_LIVRE, FICH_ERRO, aviso::nenhum, false, true},
    // esbovin
    {true, MESS_LIVRE, true, false, false, modo_erro::nenhum, nullptr, 0, 0, aviso::nenhum, sem_janela,
     modo_fich::janela, FICH_JANELA_LIVRE, FICH_ERRO, aviso::nenhum, false, true},
};
// Ties the table to the last enumerator; it notices a missing row but not two rows in the wrong
// order.
static_assert(sizeof tabela / sizeof tabela[0] == (int)programa::esbovin + 1);
// The "in use" text must stay last in these three tables: one added after it makes the count
// differ from the code and stops the build.
static_assert(count(erros_vesnado) == EM_USO_VESNADO && count(erros_quintaro) == EM_USO_QUINTARO &&
              count(erros_orbexa) == EM_USO_ORBEXA);

programa atual = programa::vesnado;
const formas_programa *escolhidas = &tabela[(int)programa::vesnado];

}  // namespace

// p is itself the index, so it must be one of the enumerators. DrawScreen asks formas() whether to
// open the lines, so the program has to be set before it.
void programa_set(programa p)
{
    atual = p;
    escolhidas = &tabela[(int)p];
}

programa programa_atual() { return atual; }

// A reference kept across programa_set still names the earlier row.
const formas_programa &formas() { return *escolhidas; }
