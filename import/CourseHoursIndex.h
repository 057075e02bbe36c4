#pragma once

#include "sice/WholeFileReader.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tts::import {

// The lines of the course file (sice::layout::Courses) by subject, level and course: the hours text
// of the first data line with those three values. Looking a row up is O(1) and finds the same line
// as walking the file from its start would. The hours texts are views into the lines' bytes, which
// outlive the index.
class CourseHoursIndex {
public:
    explicit CourseHoursIndex(sice::WholeFileLines lines);

    // The line's index in `lines` (0-based), to say where a bad hours text lies.
    std::optional<size_t> lineIndex(std::string_view subject, std::string_view level,
                                    std::string_view course) const;

    struct CourseLine {
        std::string_view hours;
        size_t index; // in `lines`, 0-based
    };
    // Both at once; null when no line has the three values.
    const CourseLine* find(std::string_view subject, std::string_view level,
                           std::string_view course) const;

    size_t lineCount() const { return lineCount_; } // every line of the file, data or not

private:
    // The three values as the file's columns can hold them, in two words: each value's bytes, no
    // wider than its columns, and their lengths. So a lookup is a few loads and one compare of
    // two words in one slot, where a key in a buffer of its own costs a call and another read.
    struct Key {
        uint64_t first = 0;  // subject's bytes, level's bytes, the lengths
        uint64_t second = 0; // course's bytes
        bool fits = true;    // false when a value is wider than its columns: on no line
    };
    static Key keyOf(std::string_view subject, std::string_view level, std::string_view course);

    // The key's words, and the line's place in lines_ counted from 1 above the course's bytes;
    // 0 is an empty slot.
    struct Slot {
        uint64_t first = 0;
        uint64_t second = 0;
    };
    static constexpr int kPlaceShift = 24;
    static constexpr uint64_t kCourseBytes = (uint64_t{1} << kPlaceShift) - 1;

    size_t slotOf(const Key& key) const; // holding the key, or the empty one where it goes

    std::vector<Slot> slots_; // a power of two, at most half full
    int slotShift_ = 64;      // a hash's top bits pick the slot
    std::vector<CourseLine> lines_;
    size_t lineCount_ = 0;
};

} // namespace tts::import
