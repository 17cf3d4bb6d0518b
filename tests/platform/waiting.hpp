#pragma once

#include <chrono>
#include <thread>

namespace draskel {

// Polls until the condition holds. The patience is for a busy machine; only a failure uses it up.
bool eventually(const auto& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace draskel
