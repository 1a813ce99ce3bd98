#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/tests/tempdir.h"

namespace {

std::string read_all(FILE *f)
{
    std::string s;
    // c is an int so that a 0xFF byte stays distinct from EOF. Reading starts at the current
    // position, so callers can use this for the rest of a file, and the caller still closes it.
    for (int c; (c = std::fgetc(f)) != EOF;) s += (char)c;
    return s;
}

}  // namespace

using DosFiles = TempDir;

TEST_F(DosFiles, ReadingFindsANameInAnyCase)
{
    write_file("PORTICO.SOL", "1 2\n");
    for (const char *name : {"PORTICO.SOL", "portico.sol", "Portico.Sol", "PORTICO.sol"}) {
        FILE *f = dos_open(name, "r");
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(read_all(f), "1 2\n") << name;
        std::fclose(f);
        EXPECT_TRUE(dos_exists(name)) << name;
    }
    // No file has this name in any case, so the lookup must fail rather than settle for the other
    // name with the same stem.
    EXPECT_FALSE(dos_exists("PORTICO.DAT"));
    EXPECT_EQ(dos_open("PORTICO.DAT", "r"), nullptr);
    EXPECT_STRNE(dos_error_text(), "");
}

TEST_F(DosFiles, CreatingReusesTheExistingSpellingElseTakesTheGiven)
{
    write_file("x.Sol", "old\n");
    // Mode "w" under another spelling must empty x.Sol itself. Creating X.SOL beside it would
    // leave "old" in the first file, and later lookups would have two candidates.
    FILE *f = dos_open("X.SOL", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("new\n", f);
    std::fclose(f);
    EXPECT_EQ(read_file("x.Sol"), "new\n");
    EXPECT_FALSE(std::filesystem::exists("X.SOL")) << "one file, not two";

    // With nothing to match, "a" creates the file exactly as spelled here. The removal below then
    // finds it in lower case, and a second removal fails because the file is gone.
    f = dos_open("NOVO.DAT", "a");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists("NOVO.DAT"));

    EXPECT_EQ(dos_remove("novo.dat"), 0);
    EXPECT_FALSE(std::filesystem::exists("NOVO.DAT"));
    EXPECT_NE(dos_remove("novo.dat"), 0);
}

TEST_F(DosFiles, TheExactSpellingWinsOverOtherCases)
{
    // Both names fit a search that ignores case, so the result must not depend on the order in
    // which the directory lists them.
    write_file("a.res", "lower\n");
    write_file("A.RES", "upper\n");
    FILE *f = dos_open("A.RES", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f), "upper\n");
    std::fclose(f);
}

TEST_F(DosFiles, NamesInsideADirectoryAndDirectoryChanges)
{
    std::filesystem::create_directory("DATA");
    write_file("DATA/EXEMPLO.dat", "x\n");
    FILE *f = dos_open("DATA/exemplo.DAT", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    std::string top = dos_getcwd();
    ASSERT_EQ(dos_chdir("data"), 0);
    // The path comes back with the spelling on disk, "DATA", although "data" was asked for.
    EXPECT_EQ(dos_getcwd(), top + "/DATA");
    EXPECT_TRUE(dos_exists("exemplo.dat"));
    ASSERT_EQ(dos_chdir(".."), 0);
    EXPECT_EQ(dos_getcwd(), top);
    // A failed change leaves the current directory as it was. The successful dos_getcwd() in
    // between must not disturb the error text, which carries the name as given.
    EXPECT_NE(dos_chdir("FONTES"), 0);
    EXPECT_EQ(dos_getcwd(), top);
    EXPECT_STREQ(dos_error_text(), "FONTES: No such file or directory");
}

TEST_F(DosFiles, TextReadDropsTheCarriageReturnOfEachLineEnd)
{
    write_file("T.DAT", "12 3.500000\r\nABC_D\r\n\r\nlast\rx\r");
    FILE *f = dos_open("t.dat", "r");
    ASSERT_NE(f, nullptr);
    int n;
    float v;
    char word[16];
    ASSERT_EQ(std::fscanf(f, "%d %f", &n, &v), 2);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(v, 3.5f);
    // The scan stops right after the number, so the next character shows directly that the '\r'
    // before '\n' has gone.
    EXPECT_EQ(std::fgetc(f), '\n');
    // The width 15 leaves room in word[16] for the closing zero.
    ASSERT_EQ(std::fscanf(f, "%15s", word), 1);
    EXPECT_STREQ(word, "ABC_D");
    // A lone '\r' is data, not a line end.
    EXPECT_EQ(read_all(f), "\n\nlast\rx\r");
    // Telling and seeking agree with what is read: the size is that of the text as read.
    std::fseek(f, 0, SEEK_END);
    // The lines count 12 + 6 + 1 characters with their '\n', and "last\rx\r" adds 7, making 26. On
    // disk there are 29 bytes, since three line ends lose a '\r' each.
    EXPECT_EQ(std::ftell(f), 26);
    std::fseek(f, 3, SEEK_SET);
    EXPECT_EQ(std::fgetc(f), '3');
    std::fclose(f);

    // A binary read keeps every byte.
    f = dos_open("T.DAT", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f), "12 3.500000\r\nABC_D\r\n\r\nlast\rx\r");
    std::fclose(f);
}

// The programs spell names in code page 860 (the literals here compile to
// it); the file system holds them in UTF-8, written out in hex.
TEST_F(DosFiles, AccentedNamesAreUtf8OnDiskAndMatchIgnoringCase)
{
    FILE *f = dos_open("AÇÃO.RES", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("listagem\n", f);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists("A\xc3\x87\xc3\x83O.RES")) << "listed back in UTF-8";

    write_file("p\xc3\xb3rtico.dat", "do utilizador\n");  // made by the user: "pórtico.dat"
    write_file("A\x80\x8eX.SOL", "antigo\n");             // an older version's bytes: "AÇÃX.SOL"
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"AÇÃO.RES", "listagem\n"},         {"ação.res", "listagem\n"},
        {"AçãO.Res", "listagem\n"},         {"PÓRTICO.DAT", "do utilizador\n"},
        {"pórtico.dat", "do utilizador\n"}, {"Pórtico.Dat", "do utilizador\n"},
        {"AÇÃX.SOL", "antigo\n"},           {"açãx.sol", "antigo\n"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(dos_exists(c.name)) << c.name;
        FILE *r = dos_open(c.name, "r");
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(read_all(r), c.text) << c.name;
        std::fclose(r);
    }
    EXPECT_FALSE(dos_exists("ACAO.RES")) << "an accent is not dropped";

    // Writing reuses the existing spelling; removing finds it too.
    f = dos_open("AÇÃO.res", "a");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_FALSE(std::filesystem::exists("A\xc3\x87\xc3\x83O.res")) << "one file, not two";
    EXPECT_EQ(dos_remove("ação.RES"), 0);
    EXPECT_FALSE(std::filesystem::exists("A\xc3\x87\xc3\x83O.RES"));

    std::filesystem::create_directory("DADOS_\xc3\x89");  // "DADOS_É"
    write_file("DADOS_\xc3\x89/X.DAT", "x\n");
    EXPECT_TRUE(dos_exists("DADOS_É/x.dat"));
    ASSERT_EQ(dos_chdir("dados_é"), 0);
    EXPECT_TRUE(dos_exists("X.DAT"));
    ASSERT_EQ(dos_chdir(".."), 0);
}

TEST_F(DosFiles, RenameFindsTheSourceInAnyCaseAndReusesTheTargetSpelling)
{
    write_file("Exemplo.DAT", "new\n");
    write_file("exemplo.dat.BAK", "stale\n");
    // Both names are looked up: the source resolves to Exemplo.DAT and the target to
    // exemplo.dat.BAK, whose content is replaced while its spelling stays.
    ASSERT_EQ(dos_rename("EXEMPLO.dat", "EXEMPLO.dat.bak"), 0);
    EXPECT_FALSE(std::filesystem::exists("Exemplo.DAT"));
    EXPECT_EQ(read_file("exemplo.dat.BAK"), "new\n") << "the old spelling replaced, not a second file";
    EXPECT_FALSE(std::filesystem::exists("EXEMPLO.dat.bak"));

    // No spelling of exemplo.dat is left by now, so the target takes the name as given. That also
    // uses up the source, which makes the next rename fail.
    ASSERT_EQ(dos_rename("EXEMPLO.DAT.BAK", "EXEMPLO.dat"), 0);
    EXPECT_EQ(read_file("EXEMPLO.dat"), "new\n");
    EXPECT_NE(dos_rename("EXEMPLO.dat.bak", "x"), 0);
    EXPECT_STRNE(dos_error_text(), "");
}

TEST_F(DosFiles, TruncateCutsAnOpenFileAndWritesAfterTheKeptPart)
{
    write_file("T.SEC", "3 3 3\n30 30 30\n");
    FILE *f = dos_open("t.sec", "r+");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    // The kept part "3 3 3\n" is 6 bytes of 15. The stream stood at 15, so the cut must also bring
    // its position back to 6; otherwise the next write would leave a gap of nine zero bytes.
    ASSERT_EQ(dos_truncate(f, 6), 0);
    EXPECT_EQ(std::ftell(f), 6);
    std::fputs("3 3\n", f);
    std::fclose(f);
    EXPECT_EQ(read_file("T.SEC"), "3 3 3\n3 3\n");

    f = dos_open("T.SEC", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_NE(dos_truncate(f, 0), 0) << "a file open for reading only is not cut";
    std::fclose(f);
    EXPECT_EQ(read_file("T.SEC"), "3 3 3\n3 3\n");
}

TEST(DosNameSafe, RefusesNamesThatCouldLeaveTheDirectory)
{
    const struct {
        const char *name;
        bool safe;
    } cases[] = {
        {"PORTICO", true}, {"a.b", true},   {"Pórtico", true},  {"x y", true},      {"", false},
        {".", false},      {"..", false},   {".oculto", false}, {"../x", false},    {"a/b", false},
        {"a\\b", false},   {"a\tb", false}, {"a\x7f", false},   {"\x1b[2J", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dos_name_safe(c.name), c.safe) << testing::PrintToString(std::string(c.name));
    EXPECT_FALSE(dos_name_safe(nullptr));
}
TEST_F(DosFiles, OnlyRegularFilesAreDataFiles)
{
    // A pipe, a folder and a device (also behind a link) in place of data
    // files: none exists, none opens, and nothing waits for a writer.
    ASSERT_EQ(mkfifo("CANO.dat", 0600), 0);
    std::filesystem::create_directory("PASTA.SOL");
    std::filesystem::create_symlink("/dev/zero", "ZERO.SOL");
    std::filesystem::create_symlink("/dev/null", "NULO.RES");
    write_file("REAL.dat", "1\n");
    std::filesystem::create_symlink("REAL.dat", "LIGA.dat");
    const struct {
        const char *name, *mode;
        bool opens;
    } cases[] = {
        {"cano.dat", "r", false},  {"CANO.dat", "w", false},  {"CANO.dat", "a", false},
        {"CANO.dat", "rb", false}, {"pasta.sol", "r", false}, {"PASTA.SOL", "w", false},
        {"zero.sol", "r", false},  {"NULO.RES", "w", false},  {"real.dat", "r", true},
        {"liga.DAT", "r", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.mode);
        FILE *f = dos_open(c.name, c.mode);
        EXPECT_EQ(f != nullptr, c.opens);
        if (f) std::fclose(f);
        else EXPECT_STRNE(dos_error_text(), "Success");
        EXPECT_EQ(dos_exists(c.name), c.opens);
    }
    EXPECT_STREQ((dos_open("PASTA.SOL", "r"), dos_error_text()), "Is a directory");
    EXPECT_STREQ((dos_open("CANO.dat", "r"), dos_error_text()), "Not a regular file");
    // The refused pipe is left as it was.
    struct stat st;
    ASSERT_EQ(stat("CANO.dat", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(DosFiles, AHugeFileIsNotReadWholeToOpenIt)
{
    // A sparse file of 8 GiB: opening it and reading its first and last
    // bytes neither reads it whole nor holds it in memory.
    {
        FILE *f = std::fopen("GRANDE.RES", "w");
        ASSERT_NE(f, nullptr);
        std::fputs("ab\r\n", f);
        // The text is still in the stream's buffer when the size is set; closing then writes it at
        // offset 0, in front of the hole. 8LL keeps the shift in 64 bits.
        ASSERT_EQ(ftruncate(fileno(f), 8LL << 30), 0);
        std::fclose(f);
    }
    FILE *f = dos_open("GRANDE.RES", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), 'a');
    EXPECT_EQ(std::fgetc(f), 'b');
    EXPECT_EQ(std::fgetc(f), '\n');
    // The fourth character is the first zero byte of the hole, not EOF: "\r\n" was read as one
    // character.
    EXPECT_EQ(std::fgetc(f), 0);
    std::fclose(f);
}

TEST_F(DosFiles, ALineEndAtTheEdgeOfWhatIsReadAtOnceIsStillOneLineEnd)
{
    // "\r\n" and lone '\r's every few bytes, shifted byte by byte: one of
    // them meets the edge of every piece the stream reads, whatever its size.
    for (int desvio = 0; desvio < 7; desvio++) {
        std::string raw(size_t(desvio), 'a'), text = raw;
        for (int n = 0; n < 6000; n++) {
            raw += "x\r\ny\rz";
            text += "x\ny\rz";
        }
        write_file("BORDA.RES", raw);
        FILE *f = dos_open("BORDA.RES", "r");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(read_all(f), text) << desvio;
        for (long at : {4095L, 4096L, 8191L, 8192L, 8193L, 29999L}) {
            ASSERT_EQ(std::fseek(f, at, SEEK_SET), 0);
            EXPECT_EQ(std::fgetc(f), (unsigned char)text[size_t(at)]) << desvio << " at " << at;
        }
        std::fclose(f);
    }
}

TEST_F(DosFiles, SeekingAConvertedTextGoesWhereTellingSaid)
{
    // Lines of varied lengths with "\r\n" ends (a few lone '\r' among them),
    // long enough to span many marks of the converted stream: the start of
    // every line as ftell gave it while reading forward, then visited in a
    // shuffled order with fseek, reads that line again.
    std::mt19937 random(12);
    std::string raw, text;
    std::vector<std::string> lines;
    for (int n = 0; n < 6000; n++) {
        // A line is its number and 0 to 89 equal letters, so with "\rz" and the line end it stays
        // below 100 characters and one fgets into buf takes it whole.
        std::string l = std::to_string(n) + std::string(random() % 90, 'a' + n % 26);
        if (n % 97 == 0) l += "\rz";
        lines.push_back(l + "\n");
        raw += l + "\r\n";
        text += l + "\n";
    }
    write_file("LISTA.RES", raw);
    FILE *f = dos_open("LISTA.RES", "r");
    ASSERT_NE(f, nullptr);
    std::vector<long> starts;
    char buf[256];
    // The position is taken before each read, so starts[n] is where line n begins in the text as
    // read, not in the raw file.
    for (long at = std::ftell(f); std::fgets(buf, sizeof buf, f); at = std::ftell(f)) {
        starts.push_back(at);
        ASSERT_EQ(buf, lines[starts.size() - 1]);
    }
    ASSERT_EQ(starts.size(), lines.size());
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (size_t i : order) {
        ASSERT_EQ(std::fseek(f, starts[i], SEEK_SET), 0);
        ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
        ASSERT_EQ(buf, lines[i]) << i;
        ASSERT_EQ(std::ftell(f), starts[i] + long(lines[i].size()));
    }
    // From the current position, and from the end: the size is the text's.
    ASSERT_EQ(std::fseek(f, starts[10], SEEK_SET), 0);
    ASSERT_EQ(std::fseek(f, long(lines[10].size()), SEEK_CUR), 0);
    EXPECT_EQ(std::ftell(f), starts[11]);
    ASSERT_EQ(std::fseek(f, 0, SEEK_END), 0);
    EXPECT_EQ(std::ftell(f), long(text.size()));
    // Reading at the end sets the end-of-file mark; the seek that follows has to clear it before a
    // character can be read again.
    EXPECT_EQ(std::fgetc(f), EOF);
    ASSERT_EQ(std::fseek(f, -2, SEEK_END), 0);
    EXPECT_EQ(std::fgetc(f), text[text.size() - 2]);
    // A position before the start must be refused, and the rewind and full read after it show that
    // the stream still works.
    EXPECT_NE(std::fseek(f, -1, SEEK_SET), 0);
    std::rewind(f);
    std::string all;
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) all.append(buf, n);
    EXPECT_EQ(all, text);
    std::fclose(f);
}
