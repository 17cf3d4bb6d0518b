#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "engine/real.hpp"

namespace draskel {

// SplitMix64 with our own ranges: the standard library's differ from one compiler to the next.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // From `low` up to, but not including, `high`.
    Real real(Real low, Real high) {
        return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
    }
    // From `low` to `high`, both included.
    int whole(int low, int high) {
        if (high <= low) return low;
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool chance(int in, int out_of) { return whole(1, out_of) <= in; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return std::data(choices)[whole(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace draskel
