#include "import/CourseHours.h"

#include "sice/SiceLayouts.h"
#include "sice/WholeFileReader.h"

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

CourseHours& SharedCourseHours::get() {
    std::unique_lock lock(mutex_);
    if (reading_) {
        read_.wait(lock, [&] { return done_; });
        return hours_;
    }
    reading_ = true;
    lock.unlock();
    hours_.load(carpetaSice_); // keeps its own failure
    lock.lock();
    done_ = true;
    read_.notify_all();
    return hours_;
}

} // namespace tts::import
