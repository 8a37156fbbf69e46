/*
 * Checks the code page 437 conversions for single characters, UTF-8 and UTF-16, by round trips
 * over byte ranges and by literal samples. What has no byte gives 0 as a single character and '?'
 * within a string.
 */
#include "platform/os/codepage.h"

#include <gtest/gtest.h>

using namespace os;

TEST(CodePage437, EveryByteRoundTrips) {
    // Starts at 1 because unicode_to_cp437 uses 0 to say that there is no byte.
    for (int b = 1; b < 256; ++b) {
        char32_t u = cp437_to_unicode(static_cast<unsigned char>(b));
        EXPECT_EQ(unicode_to_cp437(u), b) << "byte " << b;
    }
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8_to_cp437(cp437_to_utf8(all)), all);
}

TEST(CodePage437, BoxAndFractionCharacters) {
    // Frames, blocks, fractions and the accents the program's screens use.
    EXPECT_EQ(cp437_to_utf8("\xC9\xCD\xBB\xB3\xC4\xDB\xB0"), "╔═╗│─█░");
    EXPECT_EQ(cp437_to_utf8("\xAB\xAC\xF8\xFD"), "½¼°²");
    EXPECT_EQ(cp437_to_utf8("Caf\x82"), "Café");
    EXPECT_EQ(utf8_to_cp437("£ 10 ± 2"), "\x9C 10 \xF1 2");
}

TEST(CodePage437, CharactersWithoutAByte) {
    EXPECT_EQ(unicode_to_cp437(U'€'), 0);  // cannot be typed into the program
    EXPECT_EQ(unicode_to_cp437(U'\U0001F600'), 0);
    EXPECT_EQ(utf8_to_cp437("a€b"), "a?b");
    // The literal is split because "\xFFb" would be read as one longer hex escape.
    EXPECT_EQ(utf8_to_cp437("a\xFF"
                            "b\xC3"),
              "a?b?");  // broken UTF-8
    // The length keeps the text after the NUL, which must pass through unchanged.
    EXPECT_EQ(utf8_to_cp437(std::string("x\0y", 3)), std::string("x\0y", 3));
}

TEST(CodePage437, Utf16BothWays) {
    EXPECT_EQ(cp437_to_utf16("Caf\x82 \xC9"), u"Café ╔");
    EXPECT_EQ(utf16_to_cp437(u"Café ╔"), "Caf\x82 \xC9");
    EXPECT_EQ(utf16_to_cp437(u"a€b\U0001F600c"), "a?b?c");          // a surrogate pair is one character
    EXPECT_EQ(utf16_to_cp437(std::u16string(u"x\xD800y")), "x?y");  // a lone surrogate
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf16_to_cp437(cp437_to_utf16(all)), all);
}
