#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace draskel::route {

// Calls `job(index)` for each index below `count`, on that many threads. Jobs must not throw.
template <class Job>
void in_parallel(std::size_t count, int threads, Job job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::jthread> others;
    for (int thread = 1; thread < threads; ++thread) others.emplace_back(work);
    work();
}

}  // namespace draskel::route
