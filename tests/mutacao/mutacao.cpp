// Mutation runs of a program's file readers: seed structures (files that the
// program reads with success) are damaged one token at a time and the
// program is run on each damaged copy in a folder of its own, its keys
// scripted. Every run must end in success or in the program's refusal
// (a numbered error, then its failure status), within a time limit, without a
// signal or a sanitizer stop, and with no "nan" or "inf" in what it wrote.
// Changes that only respell the text (another blank, a sign or a leading zero
// on a number) must give the seed's own results byte for byte; a number made
// something no reader may take (non-finite, partial, wrapped) must be refused;
// one finite but huge may be refused or solved, never with nan or inf.
//
//   mutacao PROGRAM KEYS OK REFUSED EXTENSIONS SECONDS SEED DIR/NAME...
//
// KEYS is the key script with %s for the structure name; OK and REFUSED are
// the exit statuses of a success and of a refusal (when they are the same,
// as for a program that goes back to its menu either way, a success is a run
// that wrote a file and a refusal one that wrote none); EXTENSIONS (comma
// separated) the files that are damaged. The runs go on for SECONDS, from
// the random SEED; the last line says how many ran and how many faulted. A
// program that needs its FONTES folder gets a copy of MUTACAO_FONTES.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int RUN_SECONDS = 20;  // a run still going then is taken as hung
constexpr int ASAN_STATUS = 86, UBSAN_STATUS = 87;

using ficheiros = std::map<std::string, std::string>;  // file name -> contents

struct semente {
    std::string nome;
    ficheiros entrada, saida;  // the files given, and what the run wrote
};

std::string le(const fs::path &p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void escreve(const fs::path &p, const std::string &texto) { std::ofstream(p, std::ios::binary) << texto; }

bool espaco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A token: where it starts in the text and its length.
struct token {
    size_t pos, n;
};

std::vector<token> tokens(const std::string &t)
{
    std::vector<token> v;
    for (size_t i = 0; i < t.size();) {
        if (espaco(t[i])) {
            i++;
            continue;
        }
        size_t j = i;
        while (j < t.size() && !espaco(t[j])) j++;
        v.push_back({i, j - i});
        i = j;
    }
    return v;
}

bool inteiro(const std::string &s)
{
    size_t i = s[0] == '-' || s[0] == '+';
    return i < s.size() && s.find_first_not_of("0123456789", i) == std::string::npos;
}

bool real(const std::string &s)
{
    char *fim;
    std::strtod(s.c_str(), &fim);
    return *fim == '\0' && s.find_first_of("0123456789") != std::string::npos &&
           s.find_first_not_of("+-.0123456789eE") == std::string::npos;
}

// What a run did: its exit status, or the signal, timeout or sanitizer stop.
struct fim {
    enum { estado, sinal, pendurado, sanitizer } tipo;
    int valor;
    ficheiros saida;
};

// Runs the program in a fresh suite folder whose DATA holds the files, all
// of one time (none looks changed after another), and whose FONTES is a copy
// of the folder MUTACAO_FONTES names, when it names one.
fim corre(const std::string &programa, const std::string &teclas, const fs::path &pasta, const ficheiros &f)
{
    fs::remove_all(pasta);
    fs::create_directories(pasta / "DATA");
    if (const char *fontes = std::getenv("MUTACAO_FONTES")) fs::copy(fontes, pasta / "FONTES");
    std::map<std::string, fs::file_time_type> escritos;
    fs::file_time_type agora = fs::file_time_type::clock::now();
    for (auto &[nome, texto] : f) {
        escreve(pasta / "DATA" / nome, texto);
        fs::last_write_time(pasta / "DATA" / nome, agora);
        escritos[nome] = agora;
    }
    escreve(pasta / "teclas", teclas);
    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld, nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(pasta.c_str()) != 0) _exit(127);
        int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, 0);
        dup2(nulo, 1);
        dup2(nulo, 2);
        setenv("KORVAN_KEYS", "teclas", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=86", 1);
        setenv("UBSAN_OPTIONS", "halt_on_error=1:exitcode=87", 1);
        execl(programa.c_str(), programa.c_str(), (char *)nullptr);
        _exit(127);
    }
    timespec limite{RUN_SECONDS, 0};
    int st = 0;
    bool acabou = false;
    auto inicio = std::chrono::steady_clock::now();
    while (!(acabou = waitpid(pid, &st, WNOHANG) == pid)) {
        auto passado = std::chrono::steady_clock::now() - inicio;
        if (passado >= std::chrono::seconds(RUN_SECONDS)) break;
        auto resta = std::chrono::seconds(RUN_SECONDS) - passado;
        limite.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(resta).count();
        limite.tv_nsec =
            long(std::chrono::duration_cast<std::chrono::nanoseconds>(resta).count() % 1000000000);
        sigtimedwait(&chld, nullptr, &limite);
    }
    if (!acabou) {
        kill(pid, SIGKILL);
        waitpid(pid, &st, 0);
        return {fim::pendurado, 0, {}};
    }
    fim r{fim::estado, 0, {}};
    if (WIFSIGNALED(st)) return {fim::sinal, WTERMSIG(st), {}};
    r.valor = WEXITSTATUS(st);
    if (r.valor == ASAN_STATUS || r.valor == UBSAN_STATUS) r.tipo = fim::sanitizer;
    // What it wrote: the files it created or wrote to.
    for (auto &e : fs::directory_iterator(pasta / "DATA")) {
        std::string nome = e.path().filename().string();
        auto i = escritos.find(nome);
        if (i == escritos.end() || i->second != fs::last_write_time(e.path())) r.saida[nome] = le(e.path());
    }
    return r;
}

// A "nan" or "inf" written as a number (printf's spellings of non-finite
// values, in either case, after a sign or a frame line), not a word that
// starts so.
bool nao_finito(const ficheiros &f)
{
    for (auto &[nome, texto] : f)
        for (const token &t : tokens(texto)) {
            std::string s = texto.substr(t.pos, t.n);
            for (char &c : s) c = char(std::tolower((unsigned char)c));
            size_t i = s.find_first_of("abcdefghijklmnopqrstuvwxyz0123456789");
            if (i == std::string::npos || (s.compare(i, 3, "nan") != 0 && s.compare(i, 3, "inf") != 0))
                continue;
            if (i + 3 == s.size() || !std::isalpha((unsigned char)s[i + 3]) ||
                s.compare(i, 8, "infinity") == 0)
                return true;
        }
    return false;
}

// The kinds of damage, and what each run must end in.
enum class espera { igual, recusa, qualquer };

struct dano {
    std::string texto, como;
    espera esperado;
};

// One random damage of one token (or the separator after it) of texto.
dano estraga(const std::string &texto, std::mt19937 &rnd)
{
    std::vector<token> tk = tokens(texto);
    const token &t = tk[rnd() % tk.size()];
    std::string s = texto.substr(t.pos, t.n), antes = texto.substr(0, t.pos),
                depois = texto.substr(t.pos + t.n);
    bool numero = inteiro(s) || real(s);
    auto escolhe = [&](std::initializer_list<const char *> l) {
        return std::string(l.begin()[rnd() % l.size()]);
    };
    auto com = [&](const std::string &novo, const std::string &como, espera e) {
        return dano{antes + novo + depois, como + ": '" + s + "' -> '" + novo + "'", e};
    };
    switch (rnd() % 10) {
    case 0: {  // another whitespace after the token
        size_t fim = depois.find_first_not_of(" \t\n\r\v\f");
        if (fim == 0 || depois.empty()) break;
        std::string sep = escolhe({" \t", "\v", "\f", "  \n ", "\r\n", "\n\f\v"});
        return {antes + s + sep + depois.substr(fim == std::string::npos ? depois.size() : fim),
                "separator after '" + s + "'", espera::igual};
    }
    case 1:
        if (numero && s[0] != '-' && s[0] != '+') return com("+" + s, "sign", espera::igual);
        break;
    case 2:
        if (numero) return com(s[0] == '-' ? "-0" + s.substr(1) : "0" + s, "leading zero", espera::igual);
        break;
    case 3:
        if (numero)
            return com(escolhe({"nan", "inf", "-inf", "1e39", "-1e40", "0x1A", "3,5", "1.2.3", "--1", "1e",
                                ".", "+", "5x", "x5", "1e+"}),
                       "not a number", espera::recusa);
        break;
    case 4:
        if (inteiro(s)) {
            long long n = std::atoll(s.c_str());
            std::string w = escolhe({"+2^32", "-2^32", "2^31", "-2^31-1", "huge"});
            std::string novo = w == "+2^32"   ? std::to_string(n + (1LL << 32))
                               : w == "-2^32" ? std::to_string(n - (1LL << 32))
                               : w == "2^31"  ? "2147483648"
                               : w == "huge"  ? "99999999999999999999"
                                              : "-2147483649";
            return com(novo, "wrapped integer", espera::recusa);
        }
        break;
    case 5: return dano{antes + depois, "token '" + s + "' deleted", espera::qualquer};
    case 6: return com(s + " " + s, "token repeated", espera::qualquer);
    case 7:
        if (s.size() > 1) {
            size_t k = 1 + rnd() % (s.size() - 1);
            return com(s.substr(0, k) + " " + s.substr(k), "token split", espera::qualquer);
        }
        break;
    case 9:
        // A finite 4-byte real so large that what is computed from it may
        // overflow: a refusal or finite results, never nan or inf.
        if (real(s) && !inteiro(s))
            return com(escolhe({"1e38", "-1e38", "3e38", "3.4e38", "-3.4e38", "1e30", "-1e30", "1e20"}),
                       "large value", espera::qualquer);
        break;
    default:
        if (numero)
            return com(
                escolhe({"0", "1", "-1", "2", "3", "4", "65535", "2147483647", "-2147483648", "0.000001"}),
                "other value", espera::qualquer);
        s[rnd() % s.size()] = char(33 + rnd() % 94);
        return com(s, "character changed", espera::qualquer);
    }
    // The file cut before the token: every token the readers need is gone.
    return dano{antes, "cut before '" + s + "'",
                tk.size() > 1 && &t != &tk[0] ? espera::recusa : espera::qualquer};
}

std::string relata(const fim &r)
{
    switch (r.tipo) {
    case fim::sinal: return "killed by signal " + std::to_string(r.valor);
    case fim::pendurado: return "still running after " + std::to_string(RUN_SECONDS) + " s";
    case fim::sanitizer: return "sanitizer stop";
    default: return "status " + std::to_string(r.valor);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 9) {
        std::fprintf(stderr, "usage: mutacao PROGRAM KEYS OK REFUSED EXTENSIONS SECONDS SEED DIR/NAME...\n");
        return 2;
    }
    std::string programa = fs::absolute(argv[1]), teclas = argv[2];
    int ok = std::atoi(argv[3]), recusa = std::atoi(argv[4]);
    std::vector<std::string> exts;
    for (std::stringstream s(argv[5]); s.good();) {
        std::string e;
        std::getline(s, e, ',');
        exts.push_back(e);
    }
    double segundos = std::atof(argv[6]);
    std::mt19937 rnd(unsigned(std::atoi(argv[7])));
    char modelo[] = "/tmp/mutacao-XXXXXX";
    if (!mkdtemp(modelo)) return 2;
    fs::path pasta = fs::path(modelo) / "suite";
    auto keys = [&](const std::string &nome) {
        char buf[256];
        std::snprintf(buf, sizeof buf, teclas.c_str(), nome.c_str());
        return std::string(buf);
    };

    bool por_ficheiros = ok == recusa;
    auto sucesso = [&](const fim &r) { return r.valor == ok && (!por_ficheiros || !r.saida.empty()); };
    auto recusado = [&](const fim &r) { return r.valor == recusa && (!por_ficheiros || r.saida.empty()); };

    std::vector<semente> sementes;
    int falhas = 0;
    for (int i = 8; i < argc; i++) {
        fs::path p = argv[i];
        semente s{p.filename().string(), {}, {}};
        for (auto &e : fs::directory_iterator(p.parent_path()))
            if (e.path().stem() == s.nome) s.entrada[e.path().filename().string()] = le(e.path());
        fim r = corre(programa, keys(s.nome), pasta, s.entrada);
        if (r.tipo != fim::estado || !sucesso(r) || nao_finito(r.saida)) {
            std::printf("seed %s does not run: %s\n", argv[i],
                        r.tipo != fim::estado || r.valor != ok ? relata(r).c_str()
                        : sucesso(r)                           ? "non-finite results"
                                                               : "nothing written");
            falhas++;
            continue;
        }
        s.saida = r.saida;
        sementes.push_back(s);
    }
    auto inicio = std::chrono::steady_clock::now();
    long corridas = 0;
    while (!sementes.empty() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() < segundos) {
        const semente &s = sementes[rnd() % sementes.size()];
        std::vector<std::string> alvos;
        for (auto &[nome, texto] : s.entrada)
            for (auto &e : exts)
                if (fs::path(nome).extension() == "." + e && !tokens(texto).empty()) alvos.push_back(nome);
        if (alvos.empty()) continue;
        std::string alvo = alvos[rnd() % alvos.size()];
        ficheiros f = s.entrada;
        dano d = estraga(f[alvo], rnd);
        f[alvo] = d.texto;
        fim r = corre(programa, keys(s.nome), pasta, f);
        corridas++;
        std::string erro;
        if (r.tipo != fim::estado) erro = relata(r);
        else if (r.valor != ok && r.valor != recusa) erro = "unexpected " + relata(r);
        else if (sucesso(r) && nao_finito(r.saida)) erro = "success with a non-finite number in its results";
        else if (d.esperado == espera::igual && (!sucesso(r) || r.saida != s.saida))
            erro = !sucesso(r) ? "refused" : "success with other results";
        else if (d.esperado == espera::recusa && !recusado(r)) erro = "not refused";
        if (!erro.empty()) {
            falhas++;
            std::string caso = fs::path(modelo) / ("falha" + std::to_string(falhas));
            fs::create_directories(caso);
            escreve(fs::path(caso) / alvo, d.texto);
            std::printf("FAULT %s, %s (%s): %s; damaged file kept in %s\n", s.nome.c_str(), alvo.c_str(),
                        d.como.c_str(), erro.c_str(), caso.c_str());
        }
    }
    fs::remove_all(pasta);
    if (falhas == 0) fs::remove_all(modelo);
    std::printf("mutacao: %ld damaged runs of %zu seeds, %d faults\n", corridas, sementes.size(), falhas);
    return falhas == 0 && corridas > 0 ? 0 : 1;
}
