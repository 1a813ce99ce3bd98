// A private temporary directory in which the graphics open in memory only:
// no picture files, the default way of showing, a screen without terminal.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/tests/tempdir.h"

class GraphicsDir : public TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        unsetenv("KORVAN_PNG");
        unsetenv("KORVAN_GRAPHICS");
        screen_start_headless();
    }
    void TearDown() override
    {
        gfx_close();
        key_queue_clear();
        TempDir::TearDown();
    }
    // Opens the graphics with the font in the current directory, its error
    // state left clear.
    static void open_graphics()
    {
        ASSERT_TRUE(gfx_open()) << gfx_error_text(gfx_error_take());
        gfx_error_take();
    }
};
