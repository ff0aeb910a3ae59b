#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// How other threads get work done on the frame thread.
class Mailbox {
public:
    void post(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(work));
    }

    /// Does what was posted so far. What that posts in turn waits for the next frame.
    void deliver() {
        std::vector<std::function<void()>> due;
        {
            const std::scoped_lock lock(mutex_);
            due.swap(waiting_);
        }
        for (const auto& work : due) work();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

Mailbox& mailbox();

}  // namespace engine
