#pragma once

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace draskel {

// Calls `job(index)` for each index below `count`, on that many threads. Once all are done, it
// throws the error of the lowest index, if any.
template <class Job>
void in_parallel(std::size_t count, std::size_t threads, Job job) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> others;
    for (std::size_t thread = 1; thread < threads && thread < count; ++thread)
        others.emplace_back(work);
    work();
    others.clear();
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

// The same on all cores.
template <class Job>
void in_parallel(std::size_t count, Job job) {
    in_parallel(count, std::thread::hardware_concurrency(), job);
}

}  // namespace draskel
