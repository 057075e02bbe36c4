#include "import/CourseHoursIndex.h"

#include "sice/SiceLayouts.h"

#include <bit>
#include <cstring>

namespace tts::import {

using sice::layout::Courses;

namespace {

// The bytes of a value of at most four, lowest first: loads of fixed sizes, which need no call.
uint64_t bytesOf(std::string_view value) {
    const auto byte = [&](size_t i) { return uint64_t{static_cast<unsigned char>(value[i])}; };
    switch (value.size()) {
    case 0:
        return 0;
    case 1:
        return byte(0);
    case 2:
        return byte(0) | byte(1) << 8;
    case 3:
        return byte(0) | byte(1) << 8 | byte(2) << 16;
    default: {
        uint32_t word;
        std::memcpy(&word, value.data(), sizeof word);
        return std::endian::native == std::endian::little
                   ? word
                   : byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    }
    }
}

} // namespace

CourseHoursIndex::CourseHoursIndex(sice::WholeFileLines lines) {
    // Counted first, so that neither table grows (and is copied) on the way.
    size_t count = 0;
    sice::WholeFileLines each = lines;
    for (std::string_view line; each.next(line);)
        ++count;
    size_t slots = 64;
    while (slots < 2 * count)
        slots *= 2;
    slots_.resize(slots);
    slotShift_ = 64 - std::countr_zero(slots);
    lines_.reserve(count);
    size_t i = 0;
    for (std::string_view line; lines.next(line); ++i) {
        if (!Courses::isData(line))
            continue;
        const Key key =
            keyOf(Courses::subject.in(line), Courses::level.in(line), Courses::course.in(line));
        if (!key.fits)
            continue; // no lookup could find it
        Slot& slot = slots_[slotOf(key)];
        if (slot.first != 0) // the first line of a key stays
            continue;
        lines_.push_back(CourseLine{Courses::hours.columns.in(line), i});
        slot.first = key.first;
        slot.second = key.second | uint64_t{lines_.size()} << kPlaceShift;
    }
    lineCount_ = i;
}

CourseHoursIndex::Key CourseHoursIndex::keyOf(std::string_view subject, std::string_view level,
                                              std::string_view course) {
    static_assert(Courses::subject.width() <= 4 && Courses::level.width() <= 3 &&
                  Courses::course.width() <= 3);
    Key key;
    if (subject.size() > Courses::subject.width() || level.size() > Courses::level.width() ||
        course.size() > Courses::course.width()) {
        key.fits = false;
        return key;
    }
    // The top byte holds the three lengths and a mark, so that no key is all zeros.
    const uint64_t lengths = 0x80 | subject.size() << 4 | level.size() << 2 | course.size();
    key.first = bytesOf(subject) | bytesOf(level) << 32 | lengths << 56;
    key.second = bytesOf(course);
    return key;
}

size_t CourseHoursIndex::slotOf(const Key& key) const {
    const uint64_t hash =
        (key.first ^ (key.second * 0xbf58476d1ce4e5b9ull)) * 0x9E3779B97F4A7C15ull;
    const size_t mask = slots_.size() - 1;
    for (size_t at = static_cast<size_t>(hash >> slotShift_);; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.first == 0 ||
            (slot.first == key.first && (slot.second & kCourseBytes) == key.second))
            return at;
    }
}

const CourseHoursIndex::CourseLine* CourseHoursIndex::find(std::string_view subject,
                                                           std::string_view level,
                                                           std::string_view course) const {
    const Key key = keyOf(subject, level, course);
    if (!key.fits)
        return nullptr;
    const Slot& slot = slots_[slotOf(key)];
    if (slot.first == 0)
        return nullptr;
    return &lines_[(slot.second >> kPlaceShift) - 1];
}

std::optional<size_t> CourseHoursIndex::lineIndex(std::string_view subject, std::string_view level,
                                                  std::string_view course) const {
    if (const CourseLine* line = find(subject, level, course))
        return line->index;
    return std::nullopt;
}

} // namespace tts::import
