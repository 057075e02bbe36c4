#include "sice/CodeList.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tts::sice {
namespace {

TEST(CodeList, ComparesWithWindows1252LetterCase) {
    const struct {
        const char* stored;
        const char* asked;
        bool repeat;
    } table[] = {
        {"AB", "AB", true},
        {"AB", "ab", true},
        {"AB", "Ab", true},
        {"\xD1", "\xF1", true}, // Ñ ñ
        {"\xF1", "\xD1", true},
        {"\xC1"
         "R",
         "\xE1"
         "r",
         true},               // ÁR ár
        {"\xE1", "a", false}, // á is not a
        {"a", "\xE1", false},
        {"\xD7", "\xF7", false}, // × is not ÷
        {"\x8A", "\x9A", true},  // Š š
        {"MAT", "MAT ", false},
        {"MAT", "MA", false},
        {"", "", true},
        {"", " ", false},
    };
    for (const auto& row : table) {
        CodeList list;
        EXPECT_TRUE(list.addOrFind(row.stored).second);
        EXPECT_EQ(!list.addOrFind(row.asked).second, row.repeat)
            << row.stored << " / " << row.asked;
    }
}

// A repeated code finds the position of its first spelling, whatever the letter case.
TEST(CodeList, FindsTheFirstEntryOfACode) {
    CodeList list;
    const struct {
        const char* code;
        size_t position;
        bool added;
    } steps[] = {{"mat", 0, true},   {"*GUA", 1, true}, {"Len", 2, true}, {"MAT", 0, false},
                 {"*gua", 1, false}, {"GUA", 3, true},  {"ING", 4, true}, {"len", 2, false}};
    for (const auto& step : steps)
        EXPECT_EQ(list.addOrFind(step.code), std::make_pair(step.position, step.added))
            << step.code;
}

// Codes of any length keep one numbering; those of up to eight bytes and longer ones alike find
// their first spelling, a NUL or a blank is part of a code, and growing keeps every code.
TEST(CodeList, CodesOfEveryLengthShareOnePositionCount) {
    using namespace std::string_view_literals;
    CodeList list;
    const struct {
        std::string_view code;
        size_t position;
        bool added;
    } steps[] = {
        {"ABCDEFGH"sv, 0, true},
        {"ABCDEFGHI"sv, 1, true},
        {"abcdefgh"sv, 0, false},
        {"abcdefghi"sv, 1, false},
        {"A\0"sv, 2, true},
        {"A"sv, 3, true},
        {"a\0"sv, 2, false},
        {"A "sv, 4, true},
        {"\xC1rbol largo"sv, 5, true},
        {"\xE1RBOL LARGO"sv, 5, false},
    };
    for (const auto& step : steps)
        EXPECT_EQ(list.addOrFind(step.code), std::make_pair(step.position, step.added))
            << step.code;
    for (int i = 0; i < 20000; ++i)
        ASSERT_TRUE(list.addOrFind("c" + std::to_string(i)).second) << i;
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(list.addOrFind("C" + std::to_string(i)), std::make_pair(size_t(6 + i), false));
    EXPECT_EQ(list.addOrFind("ABCDEFGH"), std::make_pair(size_t(0), false));
}

} // namespace
} // namespace tts::sice
