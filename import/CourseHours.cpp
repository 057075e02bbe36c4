#include "import/CourseHours.h"

#include "sice/SiceLayouts.h"
#include "sice/WholeFileReader.h"

#include <system_error>

namespace tts::import {

void CourseHours::load(const std::string& carpetaSice) {
    using sice::layout::Courses;
    file = sice::findFile(carpetaSice, Courses::file);
    if (!file.exists)
        return;
    try {
        sice::WholeFile::load(file.path, bytes);
        index.emplace(sice::WholeFileLines(bytes));
    } catch (...) {
        unread = std::current_exception();
    }
}

CourseHoursAhead::CourseHoursAhead(std::string carpetaSice) : carpetaSice_(std::move(carpetaSice)) {
    try {
        thread_ = std::thread([this] {
            loaded_ = true;
            hours_.load(carpetaSice_);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the file is read when the step takes it.
    }
}

CourseHoursAhead::~CourseHoursAhead() {
    if (thread_.joinable())
        thread_.join();
}

CourseHours& CourseHoursAhead::take() {
    if (thread_.joinable())
        thread_.join();
    if (!loaded_) {
        loaded_ = true;
        hours_.load(carpetaSice_);
    }
    return hours_;
}

} // namespace tts::import
