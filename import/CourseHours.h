#pragma once

#include "import/CourseHoursIndex.h"
#include "sice/FileFinder.h"

#include <exception>
#include <optional>
#include <mutex>
#include <string>
#include <utility>

namespace tts::import {

// The course file as the assignments step uses it: the file found in the SICE folder, its
// bytes and their index, or why they could not be read (raised only when the step gets there).
struct CourseHours {
    sice::FoundFile file;
    std::string bytes; // the index's hours texts are views into them
    std::optional<CourseHoursIndex> index;
    std::exception_ptr unread;

    // `carpetaSice`: the SICE folder followed by its separator.
    void load(const std::string& carpetaSice);
};

// The course file read once for the run by whichever thread asks first: the thread of the last
// step reads it before that step, while the assignments are still at their groups, and the
// assignments take it, waiting if it is still being read.
class SharedCourseHours {
public:
    explicit SharedCourseHours(std::string carpetaSice) : carpetaSice_(std::move(carpetaSice)) {}
    CourseHours& get() {
        std::call_once(read_, [this] { hours_.load(carpetaSice_); }); // keeps its own failure
        return hours_;
    }

private:
    std::string carpetaSice_;
    std::once_flag read_;
    CourseHours hours_;
};

} // namespace tts::import
