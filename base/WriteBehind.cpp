#include "base/WriteBehind.h"

#include <system_error>

namespace tts {

WriteBehind::~WriteBehind() {
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WriteBehind::handOver(std::string& block, std::size_t size) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !handedOver_; });
        writing_.swap(block);
        size_ = size;
        handedOver_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        return;
    try {
        thread_ = std::thread([this] { writeBlocks(); });
    } catch (const std::system_error&) {
        // No thread to be had: the block is written here and now.
        write_(std::string_view(writing_.data(), size_));
        std::lock_guard lock(mutex_);
        handedOver_ = false;
    }
}

void WriteBehind::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !handedOver_; });
}

void WriteBehind::writeBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return handedOver_ || stopping_; });
        if (!handedOver_)
            return;
        lock.unlock();
        write_(std::string_view(writing_.data(), size_));
        lock.lock();
        handedOver_ = false;
        changed_.notify_all();
    }
}

} // namespace tts
