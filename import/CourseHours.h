#pragma once

#include "import/CourseHoursIndex.h"
#include "sice/FileFinder.h"

#include <exception>
#include <optional>
#include <string>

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

} // namespace tts::import
