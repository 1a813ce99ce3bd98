// Times the frame generator: on square grids of growing size, each with one
// bar removed so that the clean-up of the nodes runs, and on one grid with
// growing runs of inserted nodes and bars. It prints the time per bar, or
// per inserted record, of each and the ratio of the largest to the smallest:
// near 1 when the generation grows linearly with the frame.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "model/gauto.h"

namespace {

// The square grid of n bays of 1 m and the change records after line e.
std::string grade(int n, const std::string &mudancas)
{
    std::string vaos;
    for (int k = 0; k < n; k++) vaos += "1.0 ";
    return std::to_string(n) + " 0.0\n" + vaos + "\n" + std::to_string(n) + " 0.0\n" + vaos + "\n" + mudancas;
}

// Seconds to generate t with counts g, or -1 when it is refused.
double gera(std::string t, const grelha &g, int *nelem)
{
    std::vector<float> coord(2 * grelha_nos(g));
    std::vector<int> lnods(2 * grelha_barras(g));
    int npoin;
    descricao d;
    d.g = g;
    FILE *f = fmemopen(t.data(), t.size(), "r");
    auto inicio = std::chrono::steady_clock::now();
    recusa r = gauto(f, d, coord.data(), lnods.data(), nelem, &npoin);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::fclose(f);
    return r ? -1 : s;
}

struct extremos {
    double menor = 0, maior = 0;
    void junta(double v)
    {
        menor = menor == 0 || v < menor ? v : menor;
        maior = v > maior ? v : maior;
    }
};

}  // namespace

int main()
{
    extremos barras;
    std::printf("%8s %10s %10s %10s\n", "grid", "bars", "ms", "ns/bar");
    for (int n : {100, 200, 400, 722}) {
        int nelem;
        // The first column removed: its foot is left bare.
        double s = gera(grade(n, "1 0 0\n1 1 4\n"), {n, n, 1, 0, 0}, &nelem);
        if (s < 0) return 1;
        barras.junta(s * 1e9 / nelem);
        std::printf("%4dx%-4d %10d %10.2f %10.1f\n", n, n, nelem, s * 1e3, s * 1e9 / nelem);
    }
    std::printf("largest / smallest time per bar: %.2f\n\n", barras.maior / barras.menor);

    // Each node inserted as node 1 and each bar in the middle of the bars:
    // every record moves half the frame or more.
    const int n = 200, barras_grelha = (2 * n + 1) * n;
    extremos registos;
    std::printf("%8s %10s %10s %12s\n", "grid", "inserted", "ms", "ns/record");
    for (int m : {1000, 10000, 100000}) {
        std::string mudancas = "0 " + std::to_string(m) + " " + std::to_string(m) + "\n";
        for (int k = 0; k < m; k++) mudancas += "0 -1.0 -1.0\n";
        for (int k = 0; k < m; k++) mudancas += std::to_string((barras_grelha + k) / 2) + " 1 2\n";
        int nelem;
        double s = gera(grade(n, mudancas), {n, n, 0, m, m}, &nelem);
        if (s < 0) return 1;
        registos.junta(s * 1e9 / (2 * m));
        std::printf("%4dx%-4d %10d %10.2f %12.1f\n", n, n, 2 * m, s * 1e3, s * 1e9 / (2 * m));
    }
    std::printf("largest / smallest time per inserted record: %.2f\n", registos.maior / registos.menor);
    return 0;
}
