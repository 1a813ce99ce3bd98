/*
 * Runs print jobs into files and shell commands and checks the bytes that arrive, the result of
 * closing and the error text. KORVAN_PRINTER picks the sink: a leading bar means a command,
 * anything else a file path. It is set before each job and unset afterwards, since the environment
 * outlives a test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/printer.h"
#include "platform/tests/tempdir.h"

using Printer = TempDir;

namespace {

// The directory the test program started in, before any fixture moved.
const std::string start_dir = std::filesystem::current_path();

// One job: the sink's state at its end (0, or -1 when the job failed).
int print(const std::string &bytes)
{
    EXPECT_TRUE(printer_open());
    for (unsigned char b : bytes) printer_put(b);
    return printer_close();
}

}  // namespace

TEST_F(Printer, AFileSinkIsAppendedWithBytesUnconverted)
{
    std::string path = dir + "/saida.prn";
    setenv("KORVAN_PRINTER", path.c_str(), 1);
    print("Acção\r\n");  // CP860 bytes as compiled
    // The explicit length keeps the zero byte, which would otherwise end the string. As a second
    // job it also shows appending: 7 bytes, then 3, make the 10 expected.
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

TEST_F(Printer, ACommandThatEndsEarlyDoesNotEndTheProgramAndTheLossIsReported)
{
    setenv("KORVAN_PRINTER", "|true", 1);
    // The command exits with 0, so the failed write is the only sign of the loss.
    EXPECT_EQ(print(std::string(1 << 17, 'x')), -1);  // more than a pipe holds
    unsetenv("KORVAN_PRINTER");
    EXPECT_STREQ(dos_error_text(), "Broken pipe");
}

TEST_F(Printer, EachJobReopensTheSinkSoEarlierJobsAreOnTheFileAtOnce)
{
    std::string path = dir + "/job.prn";
    setenv("KORVAN_PRINTER", path.c_str(), 1);
    EXPECT_EQ(print("um\n"), 0);
    EXPECT_EQ(read_file(path), "um\n");
    EXPECT_EQ(print("dois\n"), 0);
    unsetenv("KORVAN_PRINTER");
    EXPECT_EQ(read_file(path), "um\ndois\n");
}

TEST_F(Printer, ASinkThatCannotBeOpenedSaysSo)
{
    setenv("KORVAN_PRINTER", (dir + "/no/such/folder/x.prn").c_str(), 1);
    EXPECT_FALSE(printer_open());
    EXPECT_STREQ(dos_error_text(), "No such file or directory");
    printer_put('x');  // lost, and harmless
    // The failure was already reported by printer_open, so closing with no sink open gives 0, not
    // a second error.
    EXPECT_EQ(printer_close(), 0);
    unsetenv("KORVAN_PRINTER");
}

TEST_F(Printer, ALostJobIsReportedAtItsEnd)
{
    // /dev/full opens normally and fails only on writing. For the commands the exit status is the
    // text expected, even though they read none of the 100000 bytes.
    struct {
        const char *sink, *text;
    } cases[] = {
        {"/dev/full", "No space left on device"},
        {"|false", "Exit status 1"},
        {"|exit 3", "Exit status 3"},
    };
    for (auto &c : cases) {
        setenv("KORVAN_PRINTER", c.sink, 1);
        EXPECT_EQ(print(std::string(100000, 'x')), -1) << c.sink;
        EXPECT_STREQ(dos_error_text(), c.text) << c.sink;
    }
    unsetenv("KORVAN_PRINTER");
}

TEST_F(Printer, TheSinkIsNamedAsTheSettingNamesIt)
{
    // The bar is dropped from the name, and with no setting the name is LPT1.PRN.
    setenv("KORVAN_PRINTER", "|lp -d fila", 1);
    EXPECT_EQ(printer_name(), "lp -d fila");
    setenv("KORVAN_PRINTER", "/tmp/x.prn", 1);
    EXPECT_EQ(printer_name(), "/tmp/x.prn");
    unsetenv("KORVAN_PRINTER");
    EXPECT_EQ(printer_name(), "LPT1.PRN");
}

TEST_F(Printer, ARelativeFileSinkLiesInTheStartDirectoryWhereverTheProgramIsNow)
{
    // The process id keeps runs that share a start directory apart.
    std::string name = "relativo-" + std::to_string(getpid()) + ".prn";
    setenv("KORVAN_PRINTER", name.c_str(), 1);
    EXPECT_EQ(print("x\n"), 0);
    unsetenv("KORVAN_PRINTER");
    EXPECT_FALSE(std::filesystem::exists(name)) << "not in the directory the program moved to";
    std::string there = start_dir + "/" + name;
    EXPECT_EQ(read_file(there), "x\n");
    // This file lies outside the temporary directory, so the test removes it itself.
    std::filesystem::remove(there);
}
