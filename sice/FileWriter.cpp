#include "sice/FileWriter.h"

#include "base/Error.h"
#include "base/platform/SystemError.h"

#include <cstring>

namespace tts::sice {

LineFileWriter::LineFileWriter(std::string path)
    : path_(std::move(path)), replacement_(path_), block_(kBlock, '\0') {}

LineFileWriter::~LineFileWriter() {
    finishWriting();
}

void LineFileWriter::add(std::string_view line) {
    char* at = addInPlace(line.size());
    if (!line.empty())
        std::memcpy(at, line.data(), line.size());
}

void LineFileWriter::flushBlock() {
    if (used_ == 0)
        return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !handedOver_; });
        writing_.swap(block_);
        writingSize_ = used_;
        handedOver_ = true;
    }
    changed_.notify_all();
    if (!writer_.joinable())
        writer_ = std::thread([this] { writeBlocks(); });
    used_ = 0;
    if (block_.size() < kBlock)
        block_.resize(kBlock);
}

void LineFileWriter::writeBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return handedOver_ || stopping_; });
        if (!handedOver_)
            return;
        lock.unlock();
        // Kept by the replacement when it fails: later blocks are ignored, commit() says why.
        replacement_.write(std::string_view(writing_.data(), writingSize_));
        replacement_.startWriteback();
        lock.lock();
        handedOver_ = false;
        changed_.notify_all();
    }
}

void LineFileWriter::finishWriting() {
    if (!writer_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void LineFileWriter::makeRoom(size_t size) {
    if (used_ > 0)
        flushBlock();
    if (size > block_.size())
        block_.resize(size);
}

void LineFileWriter::commit() {
    flushBlock();
    finishWriting();
    if (platform::SystemError error = replacement_.commit())
        throw Error("Cannot create file \"" + path_ + "\". " + platform::describe(error));
}

} // namespace tts::sice
