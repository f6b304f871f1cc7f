/*
 * Checks writeText() with a text of five bytes, whose last character takes two. Size 6 just fits
 * it with the terminator; size 5 would split that character, so it is dropped whole, and size 0
 * leaves the buffer untouched.
 */
#include "device_api/TextBuffer.h"

#include <gtest/gtest.h>

using namespace tonvale_io;

TEST(WriteText, TerminatesAndCutsBetweenCharacters)
{
    const struct
    {
        unsigned size;
        const char* written;
        EResult result;
    } cases[] = {{6, "caf\xC3\xA9", Result_kOk},
                 {5, "caf", Result_kBufferTooSmall},
                 {4, "caf", Result_kBufferTooSmall},
                 {1, "", Result_kBufferTooSmall},
                 {0, "xxxxxxx", Result_kBufferTooSmall}};

    for (const auto& [size, written, result] : cases)
    {
        char text[] = "xxxxxxx";
        EXPECT_EQ(writeText("caf\xC3\xA9", text, size), result) << size;
        EXPECT_STREQ(text, written);
    }
    EXPECT_EQ(writeText("text", nullptr, 16), Result_kParameterNull);
}
