#include "sice/CodeList.h"

#include "base/CaseTable.h"

#include <bit>
#include <stdexcept>

namespace tts::sice {

namespace {

size_t slotOf(uint64_t folded, uint32_t lengthAndOne, int shift) {
    return static_cast<size_t>(((folded ^ lengthAndOne) * 0x9E3779B97F4A7C15ull) >> shift);
}

} // namespace

// The first-wins rule needs only "is any earlier entry equal ignoring case", and the entries
// numbered in the order added.
std::pair<size_t, bool> CodeList::addOrFind(std::string_view code) {
    if (count_ >= UINT32_MAX)
        throw std::length_error("CodeList: too many codes");
    if (code.size() > kShortest) {
        const auto [position, added] = longer_.add(code, count_);
        if (added)
            ++count_;
        return {position, added};
    }
    uint64_t folded = 0;
    for (size_t i = 0; i < code.size(); ++i)
        folded |= uint64_t{foldCase(static_cast<unsigned char>(code[i]))} << (8 * i);
    const auto lengthAndOne = static_cast<uint32_t>(code.size() + 1);
    if ((shortCodes_ + 1) * 2 > slots_.size())
        grow();
    const size_t mask = slots_.size() - 1;
    for (size_t at = slotOf(folded, lengthAndOne, shift_);; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.lengthAndOne == 0) {
            slot = Slot{folded, lengthAndOne, static_cast<uint32_t>(count_)};
            ++shortCodes_;
            return {count_++, true};
        }
        if (slot.folded == folded && slot.lengthAndOne == lengthAndOne)
            return {slot.position, false};
    }
}

void CodeList::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    shift_ = 64 - std::countr_zero(slots_.size());
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.lengthAndOne == 0)
            continue;
        size_t at = slotOf(slot.folded, slot.lengthAndOne, shift_);
        while (slots_[at].lengthAndOne != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

} // namespace tts::sice
