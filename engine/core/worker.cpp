#include "engine/core/worker.h"

#include <SDL_thread.h>

namespace engine {

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    news_.notify_one();
}

void Worker::run(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!news_.wait(lock, stop, [this] { return !jobs_.empty(); })) break;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }
    SDL_TLSCleanup();  // SDL keeps the last error of each thread, such as a broken picture's.
}

}  // namespace engine
