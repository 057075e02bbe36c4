#include "sice/FileWriter.h"

#include "base/Error.h"
#include "base/platform/SystemError.h"

#include <cstring>

namespace tts::sice {

LineFileWriter::LineFileWriter(std::string path)
    : path_(std::move(path)), replacement_(path_), block_(kBlock, '\0'),
      writing_([this](std::string_view bytes) {
          // Kept by the replacement when it fails: later blocks are ignored, commit() says why.
          replacement_.write(bytes);
          replacement_.startWriteback();
      }) {}

void LineFileWriter::add(std::string_view line) {
    char* at = addInPlace(line.size());
    if (!line.empty())
        std::memcpy(at, line.data(), line.size());
}

void LineFileWriter::flushBlock() {
    if (used_ == 0)
        return;
    writing_.handOver(block_, used_);
    used_ = 0;
    if (block_.size() < kBlock)
        block_.resize(kBlock);
}

void LineFileWriter::makeRoom(size_t size) {
    if (used_ > 0)
        flushBlock();
    if (size > block_.size())
        block_.resize(size);
}

void LineFileWriter::commit() {
    flushBlock();
    writing_.wait();
    if (platform::SystemError error = replacement_.commit())
        throw Error("Cannot create file \"" + path_ + "\". " + platform::describe(error));
}

} // namespace tts::sice
