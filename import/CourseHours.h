#pragma once

#include "import/CourseHoursIndex.h"
#include "sice/FileFinder.h"

#include <exception>
#include <optional>
#include <string>
#include <thread>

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

// The same read and indexed on a thread of its own from the start of the run, which reads
// nothing else of the folder's and changes nothing: the step takes it when it gets there.
class CourseHoursAhead {
public:
    explicit CourseHoursAhead(std::string carpetaSice);
    ~CourseHoursAhead(); // waits for the thread
    CourseHoursAhead(const CourseHoursAhead&) = delete;
    CourseHoursAhead& operator=(const CourseHoursAhead&) = delete;

    CourseHours& take(); // waits for the thread

private:
    std::string carpetaSice_;
    CourseHours hours_;
    bool loaded_ = false; // set by the thread before it reads, read once it is joined
    std::thread thread_;
};

} // namespace tts::import
