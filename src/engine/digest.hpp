#pragma once

#include <cstdint>

#include "engine/output.hpp"

namespace draskel {

// A fingerprint of all that a run has drawn and sounded, for telling whether two runs were alike.
class Digest {
public:
    void add(const Output& output);

    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace draskel
