#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "printer.h"
#include "tempdir.h"

using Printer = TempDir;

namespace {

void print(const std::string &bytes)
{
    for (unsigned char b : bytes) printer_put(b);
    printer_close();
}

}  // namespace

TEST_F(Printer, AFileSinkIsAppendedWithBytesUnconverted)
{
    std::string path = dir + "/saida.prn";
    setenv("KORVAN_PRINTER", path.c_str(), 1);
    print("Acção\r\n");           // CP860 bytes as compiled
    print(std::string("\x0c\x00\xff", 3));
    unsetenv("KORVAN_PRINTER");
    EXPECT_EQ(read_file(path), std::string("Ac\x87\x84o\r\n\x0c\x00\xff", 10));
}

TEST_F(Printer, ACommandSinkGetsTheBytesOnItsInput)
{
    std::string path = dir + "/pipe.prn";
    setenv("KORVAN_PRINTER", ("|cat > '" + path + "'").c_str(), 1);
    print("linha 1\nção\n");
    unsetenv("KORVAN_PRINTER");
    EXPECT_EQ(read_file(path), "linha 1\n\x87\x84o\n");
}

TEST_F(Printer, ACommandThatEndsEarlyDoesNotEndTheProgram)
{
    setenv("KORVAN_PRINTER", "|true", 1);
    print(std::string(1 << 17, 'x'));  // more than a pipe holds
    unsetenv("KORVAN_PRINTER");
    SUCCEED();
}
