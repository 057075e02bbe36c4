#include "base/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tts {

TEST(Text, TrimmingTakesEveryCodeUpTo32OffBothEndsAndNothingInside) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"  ab c \t", "ab c"},
        {"\0\x1A"
         "ab\r\n"sv,
         "ab"},
        {"\x7F"
         "a\xA0",
         "\x7F"
         "a\xA0"}, // DEL and the no-break space are text
        {" \x01 \x20", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trimmedOfControls(c.text), c.trimmed);
}

// Wide columns are trimmed by whole words: one byte of text anywhere among controls, whatever
// its code and wherever the words fall, is all that stays, as a byte at a time would leave it.
TEST(Text, TrimmingWideValuesKeepsEveryTextByteWhereverItLies) {
    const auto byteAtATime = [](std::string_view text) {
        size_t begin = 0, end = text.size();
        while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
            ++begin;
        while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
            --end;
        return text.substr(begin, end - begin);
    };
    for (size_t size : {0, 7, 8, 9, 16, 23, 40}) {
        for (int code = 0; code < 256; ++code) {
            for (size_t at = 0; at < size; ++at) {
                std::string text(size, ' ');
                for (size_t i = 0; i < size; ++i)
                    text[i] = static_cast<char>(i % 33); // every control, blank included
                text[at] = static_cast<char>(code);
                const std::string_view trimmed = trimmedOfControls(text);
                ASSERT_EQ(trimmed, byteAtATime(text)) << size << " " << code << " " << at;
                ASSERT_EQ(trimmed.data(), byteAtATime(text).data());
            }
            // Text at both ends, controls between: nothing goes.
            if (size >= 2 && code > 32) {
                std::string text(size, '\t');
                text.front() = text.back() = static_cast<char>(code);
                ASSERT_EQ(trimmedOfControls(text), text);
            }
        }
    }
}

TEST(Text, KeyPartsCannotRunIntoEachOther) {
    const std::string longPart(300, 'x'); // past what one length byte holds
    struct Case {
        std::vector<std::string> one, other;
    };
    const Case cases[] = {
        {{"ab", "c"}, {"a", "bc"}},
        {{"1:a"}, {"1", "a"}},
        {{"", "a"}, {"a", ""}},
        {{std::string(1, '\x01'), ""}, {"", std::string(1, '\x01')}},
        {{longPart, "y"}, {longPart + "y"}},
        {{longPart, ""}, {longPart.substr(1), "x"}},
    };
    const auto keyOf = [](const std::vector<std::string>& parts) {
        std::string key;
        for (const std::string& part : parts)
            appendKeyPart(key, part);
        return key;
    };
    for (const Case& c : cases)
        EXPECT_NE(keyOf(c.one), keyOf(c.other));
}

} // namespace tts
