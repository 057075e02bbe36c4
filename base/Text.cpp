#include "base/Text.h"

#include <cstring>

namespace tts {

std::string_view trimmedOfControlsWide(std::string_view text) {
    // Eight bytes at a time while a word holds nothing but controls. In each byte without its top
    // bit, adding 0x5F carries into the top bit from 0x21 on, and never into the next byte; a
    // byte with its top bit set is text already.
    const auto onlyControls = [&](size_t at) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        constexpr uint64_t lows = 0x7F7F7F7F7F7F7F7Full, tops = 0x8080808080808080ull;
        return ((((word & lows) + 0x5F5F5F5F5F5F5F5Full) | word) & tops) == 0;
    };
    size_t begin = 0;
    size_t end = text.size();
    while (end - begin >= 8 && onlyControls(begin))
        begin += 8;
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end - begin >= 8 && onlyControls(end - 8))
        end -= 8;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

} // namespace tts
