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

} // namespace tts::import
