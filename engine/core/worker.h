#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread for work that would stall a frame. Jobs run one at a time in the order given, so each
/// finds the files that the last one wrote. Those that wait are still done before it ends.
class Worker {
public:
    void post(std::function<void()> job);

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any news_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

/// Started when it is first asked for.
Worker& worker();

}  // namespace engine
