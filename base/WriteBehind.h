#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tts {

// Blocks written to a file on a thread of their own, one while the caller fills the next, so that
// a job's work and the system's copying of its output overlap. Blocks are written in the order
// handed over; the thread starts with the first block.
class WriteBehind {
public:
    // Writes `bytes` after the blocks before; called on the writing thread, one block at a
    // time. What goes wrong it keeps for the caller to see.
    using Write = std::function<void(std::string_view bytes)>;

    explicit WriteBehind(Write write) : write_(std::move(write)) {}
    ~WriteBehind(); // waits for the block being written
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Hands over the first `size` bytes of `block`, to be written once the block before is;
    // `block` comes back as that block's buffer, to be filled next.
    void handOver(std::string& block, std::size_t size);
    // Returns once every block handed over is written.
    void wait();

private:
    void writeBlocks();

    Write write_;
    std::thread thread_;
    std::mutex mutex_; // guards what follows
    std::condition_variable changed_;
    std::string writing_; // the block handed over, size_ bytes of it
    std::size_t size_ = 0;
    bool handedOver_ = false; // until the thread has written it
    bool stopping_ = false;
};

} // namespace tts
