#pragma once

#include <stdexcept>
#include <string>

namespace draskel {

// Where something was written, so that a fault can point at it.
struct SourceLine {
    std::string file;
    int line = 1;

    std::string describe(const std::string& cause) const {
        return file + ":" + std::to_string(line) + ": " + cause;
    }
    [[noreturn]] void refuse(const std::string& cause) const {
        throw std::runtime_error(describe(cause));
    }
};

}  // namespace draskel
