/*
 * Checks how key_decode() turns the bytes a terminal sends into PC key codes, with the scan code
 * in the high byte and the character in the low one. Input waits in a string that the caller owns,
 * and a successful call takes one key off its front. The second argument says whether the input
 * has settled: false keeps an unfinished sequence waiting, true forces a decision on it.
 * decode_all() applies both stages to a complete input, while the split and lone-escape cases call
 * key_decode() directly to see what stays pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/termkeys.h"

namespace {

// Scan code 59, for example, gives 0x3B00: the zero low byte marks a key without a character.
constexpr unsigned ext(int scan) { return (unsigned)scan << 8; }

// Every key the bytes make once nothing more is coming.
std::vector<unsigned> decode_all(std::string bytes)
{
    // The first loop takes the keys that are certain, the second settles the remainder. For
    // "a\x1b" the first yields 0x1E61 and stops at the escape, which the second turns into 0x011B.
    std::vector<unsigned> keys;
    unsigned code;
    while (key_decode(bytes, false, &code)) keys.push_back(code);
    while (key_decode(bytes, true, &code)) keys.push_back(code);
    return keys;
}

}  // namespace

TEST(KeyDecode, TerminalSequences)
{
    // Several terminals' spellings of one key must agree, and modifiers are dropped: "\x1b[1;5D"
    // is plain Left. The numbers have gaps, so 15~ is key 63 and 17~ already 64. Both 0x7F and
    // 0x08 count as Backspace.
    const struct {
        const char *bytes;
        unsigned code;
    } cases[] = {
        {"\x1b[A", ext(SCAN_UP)},
        {"\x1b[B", ext(SCAN_DOWN)},
        {"\x1b[C", ext(SCAN_RIGHT)},
        {"\x1b[D", ext(SCAN_LEFT)},
        {"\x1bOA", ext(SCAN_UP)},
        {"\x1bOD", ext(SCAN_LEFT)},
        {"\x1b[H", ext(SCAN_HOME)},
        {"\x1b[F", ext(SCAN_END)},
        {"\x1bOH", ext(SCAN_HOME)},
        {"\x1bOF", ext(SCAN_END)},
        {"\x1b[1~", ext(SCAN_HOME)},
        {"\x1b[7~", ext(SCAN_HOME)},
        {"\x1b[4~", ext(SCAN_END)},
        {"\x1b[8~", ext(SCAN_END)},
        {"\x1b[2~", ext(SCAN_INS)},
        {"\x1b[3~", ext(SCAN_DEL)},
        {"\x1b[5~", ext(SCAN_PGUP)},
        {"\x1b[6~", ext(SCAN_PGDN)},
        {"\x1b[1;2A", ext(SCAN_UP)},
        {"\x1b[1;5D", ext(SCAN_LEFT)},
        {"\x1b[3;5~", ext(SCAN_DEL)},
        {"\x1bOP", ext(59)},
        {"\x1bOQ", ext(60)},
        {"\x1bOR", ext(61)},
        {"\x1bOS", ext(62)},
        {"\x1b[1;2P", ext(59)},
        {"\x1b[11~", ext(59)},
        {"\x1b[12~", ext(60)},
        {"\x1b[13~", ext(61)},
        {"\x1b[14~", ext(62)},
        {"\x1b[15~", ext(63)},
        {"\x1b[17~", ext(64)},
        {"\x1b[18~", ext(65)},
        {"\x1b[19~", ext(66)},
        {"\x1b[20~", ext(67)},
        {"\x1b[21~", ext(68)},
        {"\x1b[[A", ext(59)},
        {"\x1b[[C", ext(61)},
        {"\x1b[[E", ext(63)},
        {"\r", 0x1C0D},
        {"\x7f", 0x0E08},
        {"\x08", 0x0E08},
        {"\t", 0x0F09},
        {" ", 0x3920},
        {"a", 0x1E61},
        {"Q", 0x1051},
        {"1", 0x0231},
        {"/", 0x352F},
        {"\x1b", 0x011B},
    };
    for (const auto &c : cases) {
        std::vector<unsigned> keys = decode_all(c.bytes);
        ASSERT_EQ(keys.size(), 1u) << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(keys[0], c.code) << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(keys[0] & 0xFF, (c.code & 0xFF)) << "the low byte is the character, 0 for extended keys";
    }
}

TEST(KeyDecode, AccentedLettersBecomeTheirCodePageBytes)
{
    // UTF-8 input; the expected bytes are the CP860 codes.
    const struct {
        const char *utf8;
        unsigned byte;
    } cases[] = {
        {"\xc3\xa3", 0x84}, {"\xc3\xa7", 0x87}, {"\xc3\x87", 0x80}, {"\xc3\xa9", 0x82},
        {"\xc3\xb5", 0x94}, {"\xc3\x83", 0x8E}, {"\xc2\xba", 0xA7}, {"\xe2\x95\x94", 0xC9},
    };
    for (const auto &c : cases) EXPECT_EQ(decode_all(c.utf8), std::vector<unsigned>{c.byte}) << c.byte;
    // Characters the code page lacks, and broken UTF-8, give no key and
    // leave the keys around them alone.
    EXPECT_EQ(decode_all("x\xe2\x82\xac"
                         "y"),
              (std::vector<unsigned>{0x2D78, 0x1579}));  // euro sign
    // 0xA3 is a continuation byte with no lead, and the final 0xC3 a lead byte whose continuation
    // does not come; the latter is dropped only once the input has settled.
    EXPECT_EQ(decode_all("x\xa3y\xc3"), (std::vector<unsigned>{0x2D78, 0x1579}));
}

TEST(KeyDecode, BytesReadTogetherAreAllKept)
{
    EXPECT_EQ(
        decode_all("ab\x1b[A\x1bOPc\r\x1b[6~"),
        (std::vector<unsigned>{0x1E61, 0x3062, ext(SCAN_UP), ext(SCAN_F1), 0x2E63, 0x1C0D, ext(SCAN_PGDN)}));
    // An escape followed by a plain key is Escape, then that key.
    EXPECT_EQ(decode_all("\x1bx"), (std::vector<unsigned>{0x011B, 0x2D78}));
    // The second escape cannot continue the first, so the first becomes the Escape key and the
    // second opens the sequence for Down.
    EXPECT_EQ(decode_all("\x1b\x1b[B"), (std::vector<unsigned>{0x011B, ext(SCAN_DOWN)}));
}

TEST(KeyDecode, SequencesSplitAcrossReadsWaitForTheRest)
{
    for (const std::string whole : {"\x1b[A", "\x1b[1;5A", "\x1b[21~", "\x1bOQ", "\x1b[[B", "\xc3\xa7"}) {
        // Each possible split is tried. A cut of 1 leaves just the escape byte or the UTF-8 lead
        // byte, which must not yet become a key.
        for (size_t cut = 1; cut < whole.size(); cut++) {
            std::string pending = whole.substr(0, cut);
            unsigned code = 0;
            EXPECT_FALSE(key_decode(pending, false, &code))
                << testing::PrintToString(whole) << " cut at " << cut;
            // The rest is appended to what the failed call left, so that call must not consume
            // anything: after a lost "\x1b[" the "A" would be typed as a letter.
            pending += whole.substr(cut);
            EXPECT_TRUE(key_decode(pending, false, &code));
            EXPECT_EQ(decode_all(whole), std::vector<unsigned>{code});
            EXPECT_TRUE(pending.empty());
        }
    }
}

TEST(KeyDecode, LoneEscapeIsDecidedOnlyWhenSettled)
{
    std::string pending = "\x1b";
    unsigned code = 0;
    EXPECT_FALSE(key_decode(pending, false, &code));
    // An undecided call leaves the bytes untouched for the next attempt.
    EXPECT_EQ(pending, "\x1b");
    EXPECT_TRUE(key_decode(pending, true, &code));
    EXPECT_EQ(code, 0x011Bu);
    EXPECT_TRUE(pending.empty());
    // An unfinished sequence that stays unfinished is dropped, not typed.
    pending = "\x1b[1;";
    // False has two outcomes: here the input is used up without giving a key, whereas above it was
    // kept to wait for more.
    EXPECT_FALSE(key_decode(pending, true, &code));
    EXPECT_TRUE(pending.empty());
}

TEST(KeyDecode, SequencesOfNoKeyAreDropped)
{
    // F11, a focus report and a cursor position report give no key; nor do
    // the device attributes and a graphics geometry report (whose final S
    // would otherwise read as F4).
    EXPECT_EQ(decode_all("\x1b[23~a\x1b[I\x1b[12;40Rb"), (std::vector<unsigned>{0x1E61, 0x3062}));
    // The '?' after the bracket marks these as reports, so their parameters and final letter are
    // swallowed whole and only the x between them is a key.
    EXPECT_EQ(decode_all("\x1b[?63;1;4cx\x1b[?2;0;640;480S\x1b[?1;2;0S"), (std::vector<unsigned>{0x2D78}));
}
