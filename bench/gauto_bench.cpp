// Times the frame generator on square grids of growing size, each with one
// bar removed so that the clean-up of the nodes runs, and prints the time per
// bar of each and the ratio of the largest to the smallest: near 1 when the
// generation grows linearly with the frame.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "gauto.h"

int main()
{
    const int lados[] = {100, 200, 400, 722};
    double menor = 0, maior = 0;
    std::printf("%8s %10s %10s %10s\n", "grid", "bars", "ms", "ns/bar");
    for (int n : lados) {
        std::string vaos;
        for (int k = 0; k < n; k++)
            vaos += "1.0 ";
        std::string t = std::to_string(n) + " 0.0\n" + vaos + "\n" + std::to_string(n) + " 0.0\n" + vaos;
        t += "\n1 0 0\n1 1 4\n";  // the first column removed: its foot is left bare
        grelha g{n, n, 1, 0, 0};
        std::vector<float> coord(2 * grelha_nos(g));
        std::vector<int> lnods(2 * grelha_barras(g));
        int nelem, npoin;
        FILE *f = fmemopen(t.data(), t.size(), "r");
        auto inicio = std::chrono::steady_clock::now();
        int r = gauto(f, coord.data(), lnods.data(), &nelem, &npoin, g);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        std::fclose(f);
        if (r != 0)
            return 1;
        double por_barra = s * 1e9 / nelem;
        menor = menor == 0 || por_barra < menor ? por_barra : menor;
        maior = por_barra > maior ? por_barra : maior;
        std::printf("%4dx%-4d %10d %10.2f %10.1f\n", n, n, nelem, s * 1e3, por_barra);
    }
    std::printf("largest / smallest time per bar: %.2f\n", maior / menor);
    return 0;
}
