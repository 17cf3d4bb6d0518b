#pragma once

#include <string>

namespace draskel {

// The whole of a file. Throws std::runtime_error if it can't be read.
std::string text_of_file(const std::string& file);

}  // namespace draskel
