#include <gtest/gtest.h>

#include "keyboard.h"
#include "progend.h"
#include "screen.h"

TEST(KeyNotation, NamedKeysAndBraces)
{
    screen_start_headless();
    ASSERT_TRUE(key_push_notation("a{Enter}{Up}{{{F10}"));
    EXPECT_EQ(key_read(), 'a');
    EXPECT_EQ(key_read(), 13);
    EXPECT_EQ(key_read(), 0);
    EXPECT_EQ(key_read(), SCAN_UP);
    EXPECT_EQ(key_read_code(), (unsigned)'{');
    EXPECT_EQ(key_read_code(), (unsigned)SCAN_F10 << 8);
    EXPECT_EQ(key_queued(), 0);
}

TEST(KeyNotation, MalformedQueuesNothing)
{
    screen_start_headless();
    for (const char *bad : {"{Nope}", "{Enter", "{F11}", "{F0}"}) {
        EXPECT_FALSE(key_push_notation(bad)) << bad;
        EXPECT_EQ(key_queued(), 0) << bad;
    }
}

TEST(KeyNotation, RunningOutEndsTheProgram)
{
    screen_start_headless();
    EXPECT_THROW(key_read(), program_end);
}
