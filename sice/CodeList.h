#pragma once

#include "base/KeyIndex.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tts::sice {

// The codes a conversion has taken, in the order added, compared without regard to letter case
// (Windows-1252 case table): the first line with a code wins. O(1) through a hash of the folded
// code.
class CodeList {
public:
    // The position, in the order added, of the equal code already in (false), or of `code`, added
    // now (true). One hash, no copy.
    std::pair<size_t, bool> addOrFind(std::string_view code);

private:
    // A code of up to eight bytes, nearly all of them, is its folded bytes in one word beside its
    // length and position: one compare in one slot, no key list. A longer one goes to longer_.
    struct Slot {
        uint64_t folded = 0;
        uint32_t lengthAndOne = 0; // 0: an empty slot
        uint32_t position = 0;
    };
    static constexpr size_t kShortest = 8;
    void grow();

    std::vector<Slot> slots_; // a power of two, at most half full
    int shift_ = 64;          // 64 less the bits that number slots_
    size_t shortCodes_ = 0;
    KeyIndex longer_{KeyIndex::LetterCase::Ignored};
    size_t count_ = 0; // codes of both kinds
};

} // namespace tts::sice
