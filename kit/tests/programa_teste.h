// A whole program run in-process on scripted keys, on the headless screen,
// in a suite folder of the test's own: what a new process starts from, and
// the run with the status it ended with.
#pragma once
#include <filesystem>
#include <string>

#include "kit/janelas.h"
#include "kit/mess.h"
#include "kit/programa.h"
#include "kit/relogio.h"
#include "platform/keyboard.h"
#include "platform/progend.h"
#include "platform/screen.h"
#include "platform/tests/tempdir.h"
#include "platform/tick.h"

class ProgramaTeste : public TempDir {
protected:
    void TearDown() override
    {
        novo_processo();
        programa_set(programa::vesnado);
        TempDir::TearDown();
    }
    // No windows, no clock, no keys, the suite folder as working directory.
    void novo_processo()
    {
        relogio::prog_libertar();
        tick_detach();
        clock_mark_clear();
        screen_start_headless();
        key_queue_clear();
        wreset();
        init_CRT();
        MessWin = FuncWin = -1;
        std::filesystem::current_path(dir);
    }
    // Runs the program on keys: the status it ended with (2 when the keys ran
    // out in a wait), the screen and the working directory left as they stood.
    int corre(int (*programa)(int, char **), const std::string &teclas)
    {
        novo_processo();
        EXPECT_TRUE(key_push_notation(teclas));
        try {
            return programa(0, nullptr);
        } catch (const program_end &fim) {
            return fim.status;
        }
    }
};
