// The viewer's tests run in a private folder, on the headless screen, as a
// new process would start; the shipped example's listing is solved once by
// the solver itself.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "kit/relogio.h"
#include "kit/tests/ecra_teste.h"
#include "platform/progend.h"
#include "platform/tests/tempdir.h"
#include "platform/tick.h"
#include "solver/vesnado.h"

namespace fendal {

namespace fs = std::filesystem;

inline void novo_processo()
{
    relogio::prog_libertar();
    tick_detach();
    clock_mark_clear();
    fresh_screen(programa::fendal);
}

// Runs a program's body on keys: the status it ended with, 2 when the keys
// ran out in a wait (the screen is left as it stood then).
inline int corre(int (*programa)(int, char **), const std::string &keys)
{
    EXPECT_TRUE(key_push_notation(keys));
    try {
        return programa(0, nullptr);
    } catch (const program_end &fim) {
        return fim.status;
    }
}

// The listing the solver writes for the shipped example, as its bytes.
inline const std::string &example_listing()
{
    static const std::string listing = [] {
        fs::path examples = fs::path(__FILE__).parent_path().parent_path().parent_path() / "examples/DATA";
        fs::path previous = fs::current_path();
        char tmpl[] = "/tmp/korvan-exemplo-XXXXXX";
        fs::path suite = mkdtemp(tmpl);
        fs::create_directory(suite / "DATA");
        for (const char *f : {"EXEMPLO.dat", "EXEMPLO.SOL"}) fs::copy_file(examples / f, suite / "DATA" / f);
        fs::current_path(suite);
        novo_processo();
        EXPECT_EQ(corre(vesnado::vesnado, "EXEMPLO{Enter}{Enter}"), 0);
        novo_processo();
        std::string text = TempDir::read_file((suite / "DATA/EXEMPLO.RES").string());
        fs::current_path(previous);
        fs::remove_all(suite);
        return text;
    }();
    return listing;
}

inline std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> v;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        v.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return v;
}

class ViewerDir : public TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        novo_processo();
    }
    void TearDown() override
    {
        novo_processo();
        TempDir::TearDown();
    }
};

}  // namespace fendal
