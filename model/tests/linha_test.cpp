// The frame lines of the listings, against their table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/linha.h"
#include "model/tests/linha_teste.h"
#include "platform/tests/memfile.h"

namespace {

TEST(Linha, NineKindsOfFrameLine)
{
    const std::string esperadas[10] = {
        "",
        moldura("╚", 1, 77, "", "╝\n\n"),
        moldura("╠", 1, 77, "", "╣\n"),
        moldura("╔", 1, 77, "", "╗\n"),
        moldura("╔", 2, 38, "╦", "╗\n"),
        moldura("╔", 3, 25, "╦", "╗\n"),
        moldura("╚", 2, 38, "╩", "╝\n\n"),
        moldura("╚", 3, 25, "╩", "╝\n\n"),
        moldura("╠", 2, 38, "╬", "╣\n"),
        moldura("╠", 3, 25, "╬", "╣\n"),
    };
    // Static, so that the lambda below, which captures nothing, can still read it.
    static int tipo;
    // Kinds 0 and 10 lie just outside the table and must write nothing; the range check on the
    // expected text also keeps esperadas[10] from being read.
    for (tipo = 0; tipo <= 10; tipo++) {
        std::string s = written_by([](FILE *f) { linha(f, tipo); });
        EXPECT_EQ(s, tipo >= 1 && tipo <= 9 ? esperadas[tipo] : "") << tipo;
        if (tipo >= 1 && tipo <= 9) {
            // Each layout is 79 characters wide before its newline: 1 + 77 + 1, 1 + 38 + 1 + 38 +
            // 1, or 1 + 3 x 25 + 2 + 1.
            EXPECT_EQ(s.find('\n'), 79u) << tipo;  // one byte a character in code page 860
        }
    }
    EXPECT_EQ(written_by([](FILE *f) { linha(f, -1); }), "");
}

}  // namespace
